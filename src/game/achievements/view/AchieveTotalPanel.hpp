/// The overview tab of the achievement window: the points and counts of all achievements, a summary for each
/// of the six categories and the recent achievements, or one category's achievements ten to a page.
#pragma once

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class AchieveBar;
class AchieveButton;
class AchieveTotalItem;
class CustomList;
class CustomTextfield;
class PagingListComponent;

class AchieveTotalPanel : public Sprite {
public:
    static constexpr int kButtonCount = 7;
    static constexpr int kPageSize = 10;

    AchieveTotalPanel();
    ~AchieveTotalPanel() override;

    /// Back to the summary page, with the first button chosen.
    void resetPanel();
    /// Opens the category page of that achievement on the page that holds it, with its row chosen.
    void findSpecialAchieve(int id);

    /// 0 for the summary page, 1 to 6 for a category's page; -1 when no button is chosen.
    int chosenButton() const { return chosen_; }

private:
    void placeSummaryPage();
    void placeListPage();
    void choose(int button);
    void showCategory(int category);
    void onProgress();
    void onRecent();

    std::vector<Ref<AchieveButton>> buttons_;
    Ref<Sprite> summaryPage_;
    Ref<Sprite> listPage_;
    Ref<CustomTextfield> summaryText_;
    Ref<AchieveBar> totalBar_;
    std::vector<Ref<AchieveTotalItem>> items_;
    Ref<CustomList> recentList_;
    Ref<CustomList> detailList_;
    Ref<PagingListComponent> pager_;
    int chosen_ = 0;
};

} // namespace korivan
