/// A stronghold of the guild war, where flags are handed in, with the name of its holder.
#pragma once

#include "game/actors/BattlegroundSite.hpp"

namespace korivan {

class TextField;

class BattlegroundFlagReceiver : public BattlegroundSite {
public:
    BattlegroundFlagReceiver(int color, const std::string& holder);
    void dispose() override;

    std::string guildName() const;
    std::string_view type() const override { return ElementType::kFlagReceiver; }

private:
    Ref<TextField> nameTxt_;
};

} // namespace korivan
