/// The merit of every guild and every player in this guild war, on two tabs, at the left edge of the HUD.
#pragma once

#include "base/Callback.hpp"
#include "base/Instances.hpp"
#include "display/Sprite.hpp"
#include "game/wars/guildWarRecords.hpp"

#include <utility>
#include <vector>

namespace korivan {

class CustomList;
class CustomTextfield;
class TabBar;

class BattlegroundRecordsPanel : public Sprite, public Single<BattlegroundRecordsPanel> {
public:
    BattlegroundRecordsPanel();

    void updateInfos(const std::vector<SCMDUpdateInfo>& records);
    /// Every stored record of the same kind and name takes the new merit; a new one is appended.
    void updateInfo(const SCMDUpdateInfo& record);
    void hideButton();
    /// Puts the show button beside the panel on the HUD, shown only while the panel is folded.
    void showUp();
    void onScreenSize();
    double panelHeight() const;
    /// Steps aside to its show button while the bottom bar stands unfolded and the bosses' or strongholds'
    /// panel takes its place, and comes back when the bar folds, unless the player opened it meanwhile.
    void standAside(bool aside);
    /// Opened again by the player while it stood aside: it stays until the bar folds, and `then` runs, so
    /// that the panel in its place makes room.
    bool keptOpenOverTheBar() const { return keptOpen_; }
    void whenKeptOpen(Callback<> then) { keptOpenThen_ = std::move(then); }

    const std::vector<SCMDUpdateInfo>& records() const { return _data; }
    int selectedTab() const { return _selectedTab; }
    const Ref<Sprite>& showButton() const { return show_; }

private:
    void redraw();
    void onTab(int index);
    void fold();
    void unfold();

    std::vector<SCMDUpdateInfo> _data;
    int _selectedTab = 0;
    Ref<TabBar> tabs_;
    Ref<CustomTextfield> header_;
    Ref<CustomList> list_;
    Ref<Sprite> show_;
    /// Put away for the bottom bar, not by the player.
    bool asideForTheBar_ = false;
    bool keptOpen_ = false;
    Callback<> keptOpenThen_;
};

} // namespace korivan
