/// The siege's live records at the right of the screen: guild merit, damage score and personal merit, asked
/// for again every 5 seconds while the panel is up.
#pragma once

#include "display/Sprite.hpp"
#include "game/wars/siegeRecords.hpp"

#include <vector>

namespace korivan {

class CustomList;
class CustomTextfield;
class TabBar;
struct TabBarEvent;

struct SiegeRecordVO {
    int ranking = 0;
    std::string a_name;
    int b_score = 0;
};

class SiegeBattleRecordView : public Sprite {
public:
    SiegeBattleRecordView();
    ~SiegeBattleRecordView() override;

    void initTimerHandler();
    void disposeTimerHandler();
    /// A records reply; one for another tab than the one shown empties the list.
    void update(int type, const std::vector<SCMDBattleNode>& rows);
    /// Steps aside to its show button while the bottom bar stands unfolded and the rage bar rises into its
    /// place, and comes back when the bar folds, unless the player put it away.
    void standAside(bool aside);
    /// Its background ends above `bottom` on the stage, where the rage bar stands below it, as far as the
    /// list's rows allow.
    void endAbove(double bottom);
    void dispose() override;

    int currentIndex() const { return _currentIndex; }
    const std::vector<SiegeRecordVO>& rows() const { return rows_; }

private:
    void ask();
    void onTab(const TabBarEvent& event);
    void hidePanel();
    void showPanel();
    void placeShowButton();

    Ref<DisplayObject> background_;
    Ref<TabBar> tabs_;
    Ref<CustomTextfield> header_;
    Ref<CustomList> list_;
    Ref<Sprite> showButton_;
    std::vector<SiegeRecordVO> rows_;
    int _currentIndex = 0;
    /// Put away for the bottom bar, not by the player.
    bool asideForTheBar_ = false;
    Callback<> poll_;
};

} // namespace korivan
