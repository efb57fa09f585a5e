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

    /// How far its name stands raised over its own place, as over the name of a player who stands before it.
    double nameLift() const { return nameLift_; }
    void setNameLift(double lift);
    /// Where its name would stand unraised, in its own space.
    Rect unliftedNameBox() const;

protected:
    void layout() override;

private:
    Ref<TextField> nameTxt_;
    double nameLift_ = 0;
};

} // namespace korivan
