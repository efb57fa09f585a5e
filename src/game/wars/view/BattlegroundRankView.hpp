/// The guild war's three rankings: the last battle by guild, the guilds' merit of the week and the players'
/// merit of the day. At the end of a battle it is modal, and inside the battle closing it leaves.
#pragma once

#include "game/wars/guildWarRecords.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>
#include <vector>

namespace korivan {

class CustomButton;
class CustomList;
class CustomTabBar;

class BattlegroundRankView : public PopContainer, public Single<BattlegroundRankView> {
public:
    BattlegroundRankView();

    void flush(const std::vector<LastBattlegroundResult>& last, const std::vector<WeeklyRank>& weekly,
               const std::vector<DailyPersonalRank>& daily);
    void flushLastResult(const std::vector<LastBattlegroundResult>& rows);
    void flushWeekly(const std::vector<WeeklyRank>& rows);
    void flushDaily(const std::vector<DailyPersonalRank>& rows);

    void setIsPop(bool shown) override;
    /// Hides the window; inside the battle `leaving` asks to leave it.
    void setIsPop(bool shown, bool leaving);
    bool atBattleground() const { return _battleground; }
    void setAtBattleground(bool value);
    /// A transparent shade over the whole screen under the window takes every other tap.
    void fixed();
    void unfixed();
    bool modeWindow() const { return modeSprite_ != nullptr; }
    void clearUp() {}

    int selectedTab() const;

protected:
    void onDraging(const MouseEvent& event) override;

private:
    void showPage(int index);
    void putShade();

    Ref<CustomTabBar> tabs_;
    std::array<Ref<Sprite>, 3> pages_;
    Ref<CustomList> last_;
    Ref<CustomList> weekly_;
    Ref<CustomList> daily_;
    Ref<CustomButton> leave_;
    Ref<Sprite> modeSprite_;
    bool _battleground = false;
};

} // namespace korivan
