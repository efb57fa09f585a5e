/*
 * Runs the daily hub's window: the menu buttons, the pages they switch between and the detail area
 * that the list pages share. Opening through setIsPop builds the pages and closing tears them
 * down, so built_ or a null list tells the other methods whether there is anything to fill.
 * Entries from setData outlive a closing, and fillLists turns them into rows, while liveness and
 * boss rows wait for their replies. SetIndex marks the button, swaps the sprites and sends the
 * request of a page that has one. Selecting a list row brings its entry to the detail area through
 * showEntryOf.
 */
#include "game/daily/view/DailyTaskView.hpp"

#include "game/chat/itemTokens.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/daily/DailyTaskVo.hpp"
#include "game/daily/view/ActivityPanel.hpp"
#include "game/daily/view/DailyActivityInfoItem.hpp"
#include "game/daily/view/DailyBossInfoItem.hpp"
#include "game/daily/view/DailyDetailInfoView.hpp"
#include "game/daily/view/DailyListView.hpp"
#include "game/daily/view/DailySimpleInfoItem.hpp"
#include "game/daily/view/DailyTabBar.hpp"
#include "game/daily/view/NeedActivityItem.hpp"
#include "game/daily/view/NewDailyListView.hpp"
#include "game/daily/view/welfare/DailyRewardView.hpp"
#include "game/daily/view/welfare/DailyVipRewordView.hpp"
#include "game/daily/view/welfare/FindExperimentView.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/items/InfoGoodsController.hpp"
#include "game/items/events.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "ui/Reflection.hpp"
#include "ui/events.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/scrolling/UIScrollerView.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 800;
constexpr double kHeight = 430;
constexpr double kListX = 74;
constexpr double kListY = 40;
constexpr double kDetailX = 601;
constexpr double kDetailWidth = 193;
constexpr double kWelfareX = 76;
constexpr double kWelfareY = 6;
constexpr double kWelfarePageY = 40;
constexpr double kIconPitch = 50;
constexpr int kIconsPerRow = 4;
constexpr int kLivenessEntry = 60001;
constexpr const char* kSelectionSkin = "Button_OverSkin25";

constexpr int kAnnouncements = 0;
constexpr int kLiveness = 1;
constexpr int kDungeons = 2;
constexpr int kActivities = 3;
constexpr int kBosses = 4;
constexpr int kWelfare = 5;

/// Where the liveness entry walks for each band of levels: the lowest level of the band, NPC and scene.
struct Band {
    int from;
    int npcId;
    int sceneId;
};
// The order runs from the highest band down because livenessTarget takes the first one whose
// lowest level is reached: level 60 misses 70 and 65 and gets the band from 55, in scene 104.
constexpr Band kLivenessBands[] = {
    {70, 20352, 106}, {65, 20304, 105}, {55, 20245, 104}, {45, 20220, 102}, {35, 20108, 102}, {0, 10302, 330},
};

FindVo livenessTarget(int level) {
    for (const Band& band : kLivenessBands) {
        if (level >= band.from) {
            return {.type = FindVo::kNpc, .sceneId = band.sceneId, .npcId = band.npcId};
        }
    }
    // Reached just for a level below 0, as the last band starts at 0.
    return {};
}

int ownLevel() {
    return ownRole().lev();
}

} // namespace

DailyTaskView::DailyTaskView() {
    setName("dailyTaskWindow");
    setSize(kWidth, kHeight);
    // These two pages are made once, outside build, and survive teardown. Their replies are passed
    // on without asking whether the hub is open, so they must exist from the start.
    dailyRewardView = make<DailyRewardView>();
    dailyvipRewardView = make<DailyVipRewordView>();
}

DailyTaskView::~DailyTaskView() = default;

void DailyTaskView::setIsPop(bool shown) {
    if (shown) {
        PopManage::getInstance().removeAllContainer();
        PopContainer::setIsPop(true);
        build();
        setCenter();
        InfoGoodsController::getInstance().hideInfoView();
        // Sent after build, because SetIndex does nothing until the pages exist. A listener can
        // choose a page here; build itself selects none.
        dispatchEvent(PAGES_BUILT);
        return;
    }
    if (!isPop()) {
        return;
    }
    // Closing runs in the order hide, arrow, teardown, and a hub that is not shown has already
    // returned above.
    PopContainer::setIsPop(false);
    if (TaskController::getInstance().isFightingGuide) {
        TaskArrowStatic::getInstance().removeArrow();
    }
    teardown();
}

// Creates the pages without attaching them to the window; showPage does that later. The steps have
// an order: fillLists comes last because it writes to the dungeon, activity and gift lists made
// before it.
void DailyTaskView::build() {
    if (built_) {
        return;
    }
    built_ = true;
    // Each opening may ask for the entry counts once more, since the rows are new and show times
    // again.
    enterCountsAsked_ = false;
    initPopUI();
    buildMenu();
    setSize(kWidth, kHeight);
    buildDetailArea();
    spriteCopyTask =
        buildListPage("dungeonPage", {{"副本名称", 158}, {"所在地", 82}, {"进入次数", 112}, {"操作", 176}},
                      copyTaskListView_);
    spritePartyTask =
        buildListPage("activityPage", {{"每日活动", 153}, {"进入等级", 92}, {"活动时间", 112}, {"操作", 176}},
                      partyTaskListView_);
    spriteBoss = buildListPage(
        "bossPage", {{"BOSS名称", 158}, {"所在地", 82}, {"刷新时间", 112}, {"操作", 176}}, bossListView_);
    buildWelfare();
    buildActivityPage();
    spriteAffiche = make<Sprite>();
    spriteAffiche->setName("affichePage");
    // The panel is kept from one opening to the next, so later builds just put it on the new page.
    if (!activityPanel) {
        activityPanel = make<ActivityPanel>();
    }
    activityPanel->move(kListX, 10);
    spriteAffiche->addChild(activityPanel);
    setImageTitle("task_daily_title");
    fillLists();
}

void DailyTaskView::buildMenu() {
    placeSymbol(*this, "base_title_bg", 6, 6);
    for (int i = 0; i < kPages; ++i) {
        const auto button =
            place<CustomButton>(*this, 10, 13 + i * 65, 25, "menuBar" + std::to_string(i + 1), 60, 57);
        button->setName("page" + std::to_string(i + 1));
        button->setLabel("");
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, i](const MouseEvent& press) {
            press.stopPropagation();
            // Pages are numbered from 1 for SetIndex, while _btnArr and currentIndex_ count from
            // 0.
            SetIndex(i + 1);
        });
        _btnArr.push_back(button);
    }
}

void DailyTaskView::buildDetailArea() {
    spriteCommon = make<Sprite>();
    spriteCommon->setName("detailArea");
    placeSymbol(*spriteCommon, "commonBg4", kDetailX, 8, kDetailWidth, 150);
    placeSymbol(*spriteCommon, "task_dialy_introduceImg", kDetailX + 6, 12);
    introduceTextField = addHtmlLabel(*spriteCommon, "",
                                      {.x = kDetailX + 4,
                                       .y = 40,
                                       .width = kDetailWidth - 8,
                                       .size = 14,
                                       .wrap = true,
                                       .name = "introduce"});
    placeSymbol(*spriteCommon, "commonBg4", kDetailX, 164, kDetailWidth, 258);
    // The two titles share one spot. Both stay hidden until showEntryOf shows the one that suits
    // the entry.
    ruleTitle = placeSymbol(*spriteCommon, "task_daily_ruleTitle", kDetailX + 6, 168);
    rewardTitle = placeSymbol(*spriteCommon, "task_dialy_rewardsImg", kDetailX + 6, 168);
    ruleTitle->setVisible(false);
    rewardTitle->setVisible(false);
    rulesTextField = addHtmlLabel(
        *spriteCommon, "",
        {.x = kDetailX + 4, .y = 196, .width = kDetailWidth - 8, .size = 14, .wrap = true, .name = "rules"});
    goodsSprite = make<ScrollPaneContent>();
    goodScrollPane = place<UIScrollerView>(*spriteCommon, kDetailX + 2, 200, 205.0, 200.0);
    goodScrollPane->setContent(goodsSprite);
    goodScrollPane->initScroller(this);
}

// Builds a page with column heads and a list of fixed 510 by 55 rows, and hands the list back
// through the reference. The reference must be one of the view's members, as the other methods
// reach the list there.
Ref<Sprite> DailyTaskView::buildListPage(const char* name,
                                         const std::vector<std::pair<const char*, double>>& heads,
                                         Ref<DailyListView>& list) {
    const auto page = make<Sprite>();
    page->setName(name);
    placeSymbol(*page, "task_dailyTitle_bg1", kListX, 8, 525, 28);
    const auto bar = place<DailyTabBar>(*page, kListX, 8);
    for (const auto& [label, width] : heads) {
        bar->addItem(label, width);
    }
    list = place<DailyListView>(*page, kListX, kListY, 525.0, 354.0, 3.0, 0.0, 510.0, 55.0);
    list->setName(std::string(name) + "List");
    // The listener belongs to the list itself, so a strong reference in it would keep the list
    // alive for good. The weak one gives null once the list is gone, and showEntryOf returns on
    // that.
    list->addEventListener(EventName::LIST_CLICK, this, [this, view = Weak<DailyListView>(list)](int index) {
        showEntryOf(view.lock(), index);
    });
    return page;
}

void DailyTaskView::buildActivityPage() {
    spriteActivity = make<Sprite>();
    spriteActivity->setName("livenessPage");
    placeSymbol(*spriteActivity, "task_dailyTitle_bg1", kListX, 8, 525, 28);
    const auto bar = place<DailyTabBar>(*spriteActivity, kListX, 8);
    for (const auto& [label, width] :
         {std::pair{"活动内容", 170}, {"时间", 93}, {"次数", 95}, {"操作", 180}}) {
        bar->addItem(label, width);
    }
    activityListView_ =
        place<DailyListView>(*spriteActivity, kListX, kListY, 525.0, 354.0, 3.0, 0.0, 510.0, 55.0);
    activityListView_->setName("livenessList");
    placeSymbol(*spriteActivity, "task_daily_activityImg", kDetailX + 4, 8);
    // Box types start at 1, so type 3 stands at 44 + 2 * 75 = 194 and has index 2 in the array.
    // setActivityData pairs states with boxes by that index.
    for (int boxType = 1; boxType <= 4; ++boxType) {
        activityBoxInfoArr_.push_back(
            place<NeedActivityItem>(*spriteActivity, kDetailX + 14, 44 + (boxType - 1) * 75, boxType));
    }
    activityValueTxt =
        addHtmlLabel(*spriteActivity, "当前活跃度：", {.x = kDetailX + 8, .y = 346, .name = "liveness"});
    mostActivityValueTxt =
        addHtmlLabel(*spriteActivity, "每天活跃度上限：<font color='#00FF00'><b>160<b></font>",
                     {.x = kDetailX + 8, .y = 372});
}

void DailyTaskView::buildWelfare() {
    spriteWelfare = make<Sprite>();
    spriteWelfare->setName("welfarePage");
    spriteWelfare->move(kWelfareX, kWelfareY);
    _tab = place<CustomTabBar>(*spriteWelfare, 0, 0, 0.0, 2, 10, false);
    _tab->setNewTab({{"每日奖励", 120, 36}, {"VIP福利", 120, 36}, {"首充/礼包", 120, 36}});
    _tab->addEventListener(CustomTabBar::TAB_CHANGE, this, &DailyTaskView::onWelfareTab);
    for (const Ref<Sprite>& page : {Ref<Sprite>(dailyRewardView), Ref<Sprite>(dailyvipRewardView)}) {
        page->move(0, kWelfarePageY);
    }
    // The first build creates this page here; later ones find the kept one and place it again.
    getExperimentView()->move(0, kWelfarePageY);
    presentListView = make<NewDailyListView>(712.0, 372.0, 5.0);
    presentListView->setName("presentList");
    giftScroller_ = make<UIScrollerView>(712.0, 372.0);
    giftScroller_->setContent(presentListView);
    giftScroller_->initScroller(this);
    giftScroller_->move(0, kWelfarePageY);
    // Puts the daily rewards on the page in advance, which also sends their request at each
    // opening, before the welfare page itself is shown.
    setWelfareSprte("index1");
}

void DailyTaskView::teardown() {
    if (!built_) {
        return;
    }
    // Cleared before anything is disposed of, so a call to SetIndex or setData that arrives
    // meanwhile finds the hub closed.
    built_ = false;
    for (const Ref<CustomButton>& button : std::exchange(_btnArr, {})) {
        button->dispose();
    }
    currentBtn = nullptr;
    // With no page current, a gift reply that comes late is dropped by setPresentBtnState.
    currentIndex_ = -1;
    for (const Ref<DailyListView>& list :
         {activityListView_, copyTaskListView_, partyTaskListView_, bossListView_}) {
        list->dispose();
    }
    // The reply handlers test these for null to learn that the hub is closed, so disposing alone
    // would not be enough.
    activityListView_ = copyTaskListView_ = partyTaskListView_ = bossListView_ = nullptr;
    for (const Ref<NeedActivityItem>& box : std::exchange(activityBoxInfoArr_, {})) {
        box->dispose();
    }
    activityValueTxt->dispose();
    mostActivityValueTxt->dispose();
    goodsSprite->clear();
    goodScrollPane->dispose();
    _tab->dispose();
    presentListView->dispose();
    giftScroller_->dispose();
    giftRows_.clear();
    // These pages are used again at the next opening, so they are taken off their parents rather
    // than disposed of. The experiment page and the panel may not have been made yet.
    for (const Ref<DisplayObject>& kept :
         {Ref<DisplayObject>(dailyRewardView), Ref<DisplayObject>(dailyvipRewardView),
          Ref<DisplayObject>(findExperimentView_), Ref<DisplayObject>(activityPanel)}) {
        if (kept) {
            kept->removeFromParent();
        }
    }
    // Dropping the sprites comes after the kept pages have left them.
    spriteAffiche = spriteActivity = spriteCopyTask = spritePartyTask = spriteBoss = spriteWelfare =
        spriteCommon = nullptr;
    popdispose();
}

void DailyTaskView::setData(const std::vector<Ref<DailyTaskVo>>& entries) {
    // While the hub is closed the entries are just stored, and the fillLists call at the end of
    // build picks them up.
    _dailyTaskVoDic = entries;
    if (built_) {
        fillLists();
    }
}

// Sorts the entries into rows: dungeons and activities by bigType, gifts by type, in the order the
// entries came. Liveness and boss entries need figures from the server, so setActivityData and
// setBossData make their rows. Calling this again replaces the rows and clears the selection.
void DailyTaskView::fillLists() {
    std::vector<Ref<DisplayObject>> dungeons;
    std::vector<Ref<DisplayObject>> activities;
    giftRows_.clear();
    for (const Ref<DailyTaskVo>& entry : _dailyTaskVoDic) {
        if (entry->bigType == DailyTaskVo::kDungeon) {
            dungeons.push_back(make<DailySimpleInfoItem>(entry));
        } else if (entry->bigType == DailyTaskVo::kActivity) {
            activities.push_back(make<DailySimpleInfoItem>(entry));
        } else if (entry->type == DailyTaskVo::kWelfareGift) {
            const auto row = make<DailyDetailInfoView>(entry);
            row->addEventListener(DailyDetailInfoView::TxtLinkClick, this, &DailyTaskView::showItemLink);
            // Kept with their own type besides the list's plain display objects, so that
            // setPresentBtnState can reach setBtnState without a cast.
            giftRows_.push_back(row);
        }
    }
    copyTaskListView_->setSource(std::move(dungeons));
    partyTaskListView_->setSource(std::move(activities));
    presentListView->setSource({giftRows_.begin(), giftRows_.end()});
}

void DailyTaskView::selectButton(int index) {
    const Ref<CustomButton>& button = _btnArr[static_cast<std::size_t>(index)];
    if (button == currentBtn) {
        return;
    }
    if (currentBtn) {
        currentBtn->setSelected(kSelectionSkin, false);
    }
    button->setSelected(kSelectionSkin, true);
    currentBtn = button;
}

// Takes the other pages off the window and puts this one on. Going from dungeons to activities
// leaves the detail area in place, whereas a page without details removes it. The seven sprites
// must exist, so callers come here only while the hub is built.
void DailyTaskView::showPage(const Ref<Sprite>& page, bool withDetails) {
    for (const Ref<Sprite>& each : {spriteAffiche, spriteActivity, spriteCopyTask, spritePartyTask,
                                    spriteBoss, spriteWelfare, spriteCommon}) {
        if (each != page && (each != spriteCommon || !withDetails)) {
            each->removeFromParent();
        }
    }
    if (withDetails) {
        // Added before the page, so that the page lies over the detail area.
        addChild(spriteCommon);
    }
    addChild(page);
}

void DailyTaskView::SetIndex(int page) {
    if (!built_) {
        return;
    }
    // A page of no number is the liveness, which the festival panels' link asks for.
    const int index = page >= 1 && page <= kPages ? page - 1 : kLiveness;
    // The button is marked even if its page is already open. Choosing the current page again still
    // runs its branch below, with its request or its selection of the first row.
    selectButton(index);
    currentIndex_ = index;
    const bool guiding = TaskController::getInstance().isFightingGuide;
    switch (index) {
    case kAnnouncements:
        showPage(spriteAffiche, false);
        if (guiding) {
            TaskArrowStatic::getInstance().addArrowGuider(160, 300, TaskArrowStatic::kPointsLeft,
                                                          Ref<Sprite>(this));
        }
        break;
    case kLiveness:
        send(38012);
        showPage(spriteActivity, false);
        break;
    case kDungeons:
        showPage(spriteCopyTask, true);
        // Selecting a row raises LIST_CLICK, and that fills the detail area; without it the area
        // would still show an entry of the previous page.
        copyTaskListView_->setSelectIndex(0);
        askEnterCounts();
        break;
    case kActivities:
        showPage(spritePartyTask, true);
        if (guiding) {
            TaskArrowStatic::getInstance().addArrowGuider(320, 125, TaskArrowStatic::kPointsRight,
                                                          Ref<Sprite>(this));
        }
        partyTaskListView_->setSelectIndex(0);
        break;
    case kBosses:
        showPage(spriteBoss, true);
        // The boss rows and their first selection come with the reply, in setBossData.
        send(30902);
        break;
    default: showWelfare(); break;
    }
    setHasCloseBtn(true);
}

void DailyTaskView::showEntryOf(const Ref<DailyListView>& list, int index) {
    // An empty list still reports index 0 when its page opens; the details then stay as they were.
    if (!list || index < 0 || index >= std::ssize(list->source())) {
        return;
    }
    const auto row = list->source()[static_cast<std::size_t>(index)].as<DailySimpleInfoItem>();
    if (!row) {
        return;
    }
    const DailyTaskVo& entry = *row->dailyTaskVo();
    introduceTextField->setHtmlText(entry.intruceInfo);
    // An entry with rules gets the rules title, and one without gets the reward title over its
    // icons alone.
    const bool hasRules = !entry.rulesInfo.empty();
    ruleTitle->setVisible(hasRules);
    rewardTitle->setVisible(!hasRules);
    rulesTextField->setHtmlText(hasRules ? entry.rulesInfo : "");

    goodsSprite->clear();
    int k = 0;
    for (const std::string& id : entry.rewardsGoodsList) {
        const int typeId = std::atoi(id.c_str());
        // An id that does not start with a number reads as 0 and is passed over. Since k counts
        // the icons placed, such an id leaves no hole in the grid.
        if (typeId <= 0) {
            continue;
        }
        const auto icon = make<AwardItem>();
        icon->setData(typeId, AwardItem::kNoCount, true);
        // The sixth icon has k = 5 and lands at x 50, y 50, second in the second row.
        icon->move((k % kIconsPerRow) * kIconPitch, (k / kIconsPerRow) * kIconPitch);
        goodsSprite->addChildAt(icon, goodsSprite->numChildren());
        // The height grows at the first icon of a row, so five icons extend it twice.
        if (k % kIconsPerRow == 0) {
            goodsSprite->setHeight(goodsSprite->height() + icon->height() + 9);
        }
        ++k;
    }
    // Rules 60 high push the icons down to 196 + 60 + 6 = 262; without rules they start at 200,
    // below the title.
    goodScrollPane->setY(hasRules ? rulesTextField->y() + rulesTextField->textHeight() + 6 : 200);
}

void DailyTaskView::askEnterCounts() {
    if (built_ && !enterCountsAsked_ && !ServerGymkManager::getInstance().shielded()) {
        // Set just when the request really goes out, so an attempt while shielded does not use up
        // this opening's one request.
        enterCountsAsked_ = true;
        send(12100);
    }
}

void DailyTaskView::changeDailyTaskViewEnterMapNum(const std::vector<SCMDCopyMapUseNode>& nodes) {
    // An empty reply leaves the rows untouched, their colours included.
    if (!copyTaskListView_ || nodes.empty()) {
        return;
    }
    for (const Ref<DisplayObject>& item : copyTaskListView_->source()) {
        // The cast needs no check, because fillLists puts nothing but DailySimpleInfoItem rows in
        // this list.
        const auto row = item.as<DailySimpleInfoItem>();
        for (const SCMDCopyMapUseNode& node : nodes) {
            // Counts and rows are matched by scene; a dungeon the reply leaves out keeps its
            // times.
            if (node.a_sceneId == row->dailyTaskVo()->mapId) {
                row->setEnterMapNum(node);
            }
        }
        // After the counts, whose new text would otherwise take the field's first colour again.
        row->setAllTextColor();
    }
}

void DailyTaskView::setActivityData(const SCMD38012& reply) {
    if (!activityListView_) {
        return;
    }
    std::vector<Ref<DailyTaskVo>> liveness;
    for (const Ref<DailyTaskVo>& entry : _dailyTaskVoDic) {
        if (entry->type == DailyTaskVo::kLiveness) {
            if (entry->id == kLivenessEntry) {
                // The target depends on the role's level, so it is worked out afresh at each reply
                // and written into the stored entry.
                entry->findvo = livenessTarget(ownLevel());
            }
            liveness.push_back(entry);
        }
    }
    std::vector<Ref<DailyActivityInfoItem>> rows;
    // Times have no ids here and belong to entries by position, so the pairing must come before
    // the sort. The shorter side sets the count: 12 entries and 10 times make 10 rows.
    for (std::size_t k = 0; k < std::min(liveness.size(), reply.b_activities_times.size()); ++k) {
        rows.push_back(make<DailyActivityInfoItem>(liveness[k], reply.b_activities_times[k].a_time.value));
    }
    // Lowest score first; rows of equal score keep the order of their entries.
    std::ranges::stable_sort(rows, {}, &DailyActivityInfoItem::score);
    activityListView_->setSource({rows.begin(), rows.end()});
    activityListView_->setSelectIndex(0);
    activityValueTxt->setHtmlText("当前活跃度：<font color='#00FF00'>" +
                                  std::to_string(reply.a_activity_value.value) + "</font>");
    // The hub has four boxes; states past them have nowhere to show.
    for (std::size_t j = 0; j < std::min(reply.c_activities_state.size(), activityBoxInfoArr_.size()); ++j) {
        activityBoxInfoArr_[j]->updateBoxState(reply.c_activities_state[j].a_state);
    }
}

void DailyTaskView::setBossData(const SCMD30902& reply) {
    _bossDataList = reply.a_bossDataList;
    if (!bossListView_) {
        return;
    }
    std::vector<Ref<DisplayObject>> rows;
    for (const Ref<DailyTaskVo>& entry : _dailyTaskVoDic) {
        if (entry->bigType != DailyTaskVo::kBoss) {
            continue;
        }
        const auto node = std::ranges::find(_bossDataList, entry->bossTypeId,
                                            [](const SCMD30902Node& each) { return each.a_bossId.value; });
        // A boss the reply does not mention still gets its row, with a refresh time of 0.
        rows.push_back(
            make<DailyBossInfoItem>(entry, node == _bossDataList.end() ? 0 : int{node->b_refreshTime}));
    }
    bossListView_->setSource(std::move(rows));
    bossListView_->setSelectIndex(0);
}

void DailyTaskView::setAffiches(const SCMD34002& reply) {
    affiches_ = reply;
    if (activityPanel) {
        activityPanel->setAffiches(reply);
    }
}

void DailyTaskView::showWelfare() {
    // If the page is already open, the tab the player is on stays and no request is sent again.
    if (spriteWelfare->parent()) {
        return;
    }
    showPage(spriteWelfare, false);
    setWelfareSprte("index1");
    _tab->setIndex(0);
}

void DailyTaskView::onWelfareTab(int index) {
    setWelfareSprte("index" + std::to_string(index + 1));
}

void DailyTaskView::openLoginReward() {
    // The page comes before the tab, here and in the two methods below, because opening the
    // welfare page goes back to its first tab. The hub must be built, as _tab is made with the
    // pages.
    SetIndex(kPages);
    _tab->setIndex(0);
}

void DailyTaskView::openGifts() {
    SetIndex(kPages);
    _tab->setIndex(2);
}

void DailyTaskView::openVip() {
    SetIndex(kPages);
    _tab->setIndex(1);
}

// Swaps the page under the tabs and asks the server for its data. The tabs yield index1 to index3,
// and index5 is the experiment page. An unknown key leaves the space empty.
void DailyTaskView::setWelfareSprte(const std::string& key) {
    if (!spriteWelfare) {
        return;
    }
    for (const Ref<DisplayObject>& page :
         {Ref<DisplayObject>(dailyRewardView), Ref<DisplayObject>(dailyvipRewardView),
          Ref<DisplayObject>(giftScroller_), Ref<DisplayObject>(getExperimentView())}) {
        // At most one of the four is attached here, and the others must not be passed to
        // removeChild.
        if (page->parent() == spriteWelfare.get()) {
            spriteWelfare->removeChild(page);
        }
    }
    // Stored before the request goes out, since setPresentBtnState reads it to decide whether the
    // gifts may appear.
    welfareKey_ = key;
    if (key == "index1") {
        spriteWelfare->addChild(dailyRewardView);
        send(13024);
    } else if (key == "index2") {
        spriteWelfare->addChild(dailyvipRewardView);
        send(13063);
    } else if (key == "index3") {
        // Nothing is added yet: setPresentBtnState shows the gifts when the reply comes, so they
        // appear with their buttons already in the right state.
        send(15091);
    } else if (key == "index5") {
        spriteWelfare->addChild(findExperimentView_);
        send(33006);
    }
}

void DailyTaskView::setWelfareTimeData(const SCMD13024& reply) {
    dailyRewardView->setOnlineRewardData(reply);
}

void DailyTaskView::setVipReword(const SCMD13063& reply) {
    dailyvipRewardView->setData(reply);
}

void DailyTaskView::setPresentBtnState(const SCMD15091& reply) {
    // Off the welfare page the reply is dropped; opening the gift tab asks for the states again.
    if (currentIndex_ != kWelfare) {
        return;
    }
    for (auto row = giftRows_.rbegin(); row != giftRows_.rend(); ++row) {
        (*row)->setBtnState(reply);
    }
    // A reply that the gold or a gift card brought shows nothing over the page that the player is reading.
    if (welfareKey_ == "index3") {
        giftScroller_->moveContent(0, 0);
        spriteWelfare->addChild(giftScroller_);
    }
}

const Ref<FindExperimentView>& DailyTaskView::getExperimentView() {
    // Made at the first call and kept through closings. setWelfareSprte calls this on its way, so
    // its index5 branch can use the member directly.
    if (!findExperimentView_) {
        findExperimentView_ = make<FindExperimentView>();
    }
    return findExperimentView_;
}

// The gift row reports just the item and where it was tapped; this turns it into a VIEW_GOOD event
// on the bus, so the row need not know who shows items.
void DailyTaskView::showItemLink(const GiftItemLink& link) {
    bus().dispatchEvent(EventName::VIEW_GOOD,
                        {.goodsID = link.typeId, .type = ItemTokenType::kItem, .sitPoint = link.stagePoint});
}

} // namespace korivan
