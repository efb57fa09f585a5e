/// The daily hub: announcements, liveness, dungeons, activities, field bosses and welfare, one page at a time
/// by the buttons down its left edge.
#pragma once

#include "game/daily/records.hpp"
#include "ui/windows/PopContainer.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

class ActivityPanel;
class CustomButton;
class CustomTabBar;
class CustomTextfield;
class DailyDetailInfoView;
class DailyListView;
class DailyRewardView;
class DailyTaskVo;
class DailyVipRewordView;
class FindExperimentView;
class NeedActivityItem;
class NewDailyListView;
class ScrollPaneContent;
class UIScrollerView;
struct GiftItemLink;

/// Made once by the controller and kept; it builds its pages at each opening and lets them go at closing.
class DailyTaskView : public PopContainer {
public:
    static constexpr int kPages = 6;
    /// Raised as the window opens, once its pages are built and one of them may be shown.
    static constexpr Event<> PAGES_BUILT{"pagesBuilt"};

    DailyTaskView();
    ~DailyTaskView() override;

    void setIsPop(bool shown) override;
    void setData(const std::vector<Ref<DailyTaskVo>>& entries);
    /// Page 1 to 6; any other number shows the announcements.
    void SetIndex(int page);
    void setDafaultIndex(int page) { SetIndex(page); }
    /// 0 to 5; -1 before a page is shown.
    int currentIndex() const { return currentIndex_; }

    /// Asks for today's dungeon entries, once an opening: the rows are made afresh at each opening, and
    /// the shortcuts to the welfare page open the hub without asking.
    void askEnterCounts();
    void changeDailyTaskViewEnterMapNum(const std::vector<SCMDCopyMapUseNode>& nodes);
    void setActivityData(const SCMD38012& reply);
    void setBossData(const SCMD30902& reply);
    void setAffiches(const SCMD34002& reply);

    // The welfare page.
    void openVip();
    void openLoginReward();
    void openGifts();
    /// "index1" daily rewards, "index2" VIP, "index3" gifts, "index5" missed experience.
    void setWelfareSprte(const std::string& key);
    const std::string& welfareKey() const { return welfareKey_; }
    void setWelfareTimeData(const SCMD13024& reply);
    void setVipReword(const SCMD13063& reply);
    void setPresentBtnState(const SCMD15091& reply);
    const Ref<FindExperimentView>& getExperimentView();

    Ref<DailyRewardView> dailyRewardView;
    Ref<DailyVipRewordView> dailyvipRewardView;

    const Ref<DailyListView>& activityListView() const { return activityListView_; }
    const Ref<DailyListView>& copyTaskListView() const { return copyTaskListView_; }
    const Ref<DailyListView>& partyTaskListView() const { return partyTaskListView_; }
    const Ref<DailyListView>& bossListView() const { return bossListView_; }
    const Ref<NeedActivityItem>& box(int boxType) const { return activityBoxInfoArr_.at(boxType - 1); }

private:
    void build();
    void buildMenu();
    void buildDetailArea();
    Ref<Sprite> buildListPage(const char* name, const std::vector<std::pair<const char*, double>>& heads,
                              Ref<DailyListView>& list);
    void buildActivityPage();
    void buildWelfare();
    void teardown();
    void fillLists();
    void showPage(const Ref<Sprite>& page, bool withDetails);
    void selectButton(int index);
    void showEntryOf(const Ref<DailyListView>& list, int index);
    void showWelfare();
    void onWelfareTab(int index);
    void showItemLink(const GiftItemLink& link);

    std::vector<Ref<DailyTaskVo>> _dailyTaskVoDic;
    int currentIndex_ = -1;
    Ref<CustomButton> currentBtn;
    std::vector<Ref<CustomButton>> _btnArr;
    bool built_ = false;
    bool enterCountsAsked_ = false;

    Ref<Sprite> spriteAffiche;
    Ref<Sprite> spriteActivity;
    Ref<Sprite> spriteCopyTask;
    Ref<Sprite> spritePartyTask;
    Ref<Sprite> spriteBoss;
    Ref<Sprite> spriteWelfare;
    Ref<Sprite> spriteCommon;
    Ref<DailyListView> activityListView_;
    Ref<DailyListView> copyTaskListView_;
    Ref<DailyListView> partyTaskListView_;
    Ref<DailyListView> bossListView_;
    std::vector<Ref<NeedActivityItem>> activityBoxInfoArr_;
    Ref<CustomTextfield> activityValueTxt;
    Ref<CustomTextfield> mostActivityValueTxt;

    Ref<CustomTextfield> introduceTextField;
    Ref<CustomTextfield> rulesTextField;
    Ref<DisplayObject> ruleTitle;
    Ref<DisplayObject> rewardTitle;
    Ref<ScrollPaneContent> goodsSprite;
    Ref<UIScrollerView> goodScrollPane;

    Ref<ActivityPanel> activityPanel;
    std::optional<SCMD34002> affiches_;
    std::vector<SCMD30902Node> _bossDataList;

    Ref<CustomTabBar> _tab;
    Ref<NewDailyListView> presentListView;
    /// The gift list is longer than the page.
    Ref<UIScrollerView> giftScroller_;
    std::vector<Ref<DailyDetailInfoView>> giftRows_;
    Ref<FindExperimentView> findExperimentView_;
    std::string welfareKey_;
};

} // namespace korivan
