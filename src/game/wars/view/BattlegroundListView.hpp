/// The guilds signed up for the coming guild war.
#pragma once

#include "game/wars/guildWarRecords.hpp"
#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomList;

class BattlegroundListView : public PopContainer, public Single<BattlegroundListView> {
public:
    BattlegroundListView();

    /// In the order given; the previous rows go.
    void update(const std::vector<s39::SCMDGuildInfo>& records);
    void setIsPop(bool shown) override;

private:
    Ref<CustomList> list_;
};

} // namespace korivan
