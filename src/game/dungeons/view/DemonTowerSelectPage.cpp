/*
 * Lets the player start the solo demon tower from one of four waves, and shows the ranking, the
 * countdown to the next settlement and any reward waiting to be claimed. build creates the widgets
 * empty and resetData fills them from a ranking record. The widgets live from build to tearDown,
 * with built_ telling whether they exist, while the timer, the claim icon, the deadline and the
 * last record belong to the page object and outlast them. Once a second tick rewrites the
 * countdown from deadline_. Claiming and starting each send a message, and starting also closes
 * the page.
 */
#include "game/dungeons/view/DemonTowerSelectPage.hpp"

#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/MovieClip.hpp"
#include "display/events.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/dungeons/DemonTowerRewards.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/hud/events.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "net/send.hpp"
#include "platform/Clock.hpp"
#include "platform/Timer.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <cmath>

namespace korivan {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 430;
constexpr int kRowHeight = 37;
constexpr double kListX = 20;
constexpr double kListY = 90;
constexpr double kListWidth = 380;
constexpr int kRows = 8;
constexpr double kRightX = 420;
// Added to the box number for the frame of the box to be claimed: box 3 of the current rank stops
// on frame 3, the same box of the previous settlement on frame 13.
constexpr int kLastSettlementBox = 10;
constexpr int kTierGap = 15;
constexpr int kTierWidth = 70;
// Shared by the headings and the rows, so both line up. The widths add up to kListWidth: 60 + 110
// + 60 + 80 + 70 = 380.
constexpr std::array<double, 5> kColumns{60, 110, 60, 80, 70};
// Paired by index with kWaveButtons, so both must keep the same order and length: index 2 is
// thirtyBoBtn and starts wave 30.
constexpr std::array<int, 4> kWaves{1, 20, 30, 40};
constexpr std::array<const char*, 4> kWaveButtons{"oneBoBtn", "twentyBoBtn", "thirtyBoBtn", "fortyBoBtn"};
constexpr Point kArrowAt{240, 310};

class OrderRow : public ListRow<DemonTowerOrderData> {
public:
    OrderRow() { setColumns(std::vector<double>(kColumns.begin(), kColumns.end()), 14); }

protected:
    void show(const DemonTowerOrderData& row) override {
        // The cells follow the order of kColumns and of the headings in build. The role name is
        // escaped so that markup characters in it show as plain text.
        showColumns({number::toText(row.a_order), text::escapeMarkup(row.b_roleName),
                     number::toText(row.c_total), number::toText(row.d_point), number::toText(row.e_mana)});
    }
};

Ref<MovieClip> boxClip(DisplayObjectContainer& parent, double x, double y) {
    const Ref<MovieClip> box = Reflection::createInstance("zhenyaoBox").as<MovieClip>();
    box->move(x, y);
    parent.addChild(box);
    return box;
}

// The rewards are worked out for the player's present level, so the same tier can read differently
// after a level-up.
std::string tierTip(int tier) {
    const int level = ownRole().lev();
    const int first = demonTower::firstRankOfTier(tier);
    const int last = demonTower::lastRankOfTier(tier);
    const DemonTowerReward top = demonTower::rewardOfRank(first, level);
    const DemonTowerReward bottom = demonTower::rewardOfRank(last, level);
    // A tier of a single rank has one reward, so it gets plain amounts. A wider tier shows a range
    // from its first rank to its last.
    if (first == last) {
        return fmt::format("灵力：{}<br/>绑定铜：{}", top.lingli, top.copper);
    }
    return fmt::format("灵力：{} - {}<br/>绑定铜：{} - {}", top.lingli, bottom.lingli, top.copper,
                       bottom.copper);
}

// Clock time in seconds, the unit that deadline_ and b_timeToGet use.
double now() {
    return static_cast<double>(Clock::getInstance().now()) / 1000.0;
}

} // namespace

DemonTowerSelectPage::DemonTowerSelectPage() : PopContainer(1, true, false), timer_(make<Timer>(1000)) {
    setName("demonTowerSelectPage");
    setSize(kWidth, kHeight);
    setImageTitle("demonTowerSigleTitle");
    timer_->onTick({this, &DemonTowerSelectPage::tick});
    // Made once here rather than in build, because the icon is handed to the activity display
    // through events and must stay the same object when the page closes: claim passes it again to
    // have it cleared.
    claimIcon_ = AssetManagement::scaleDisPlay(Reflection::createInstance("demonTowerGetBoxBtn"));
    claimIcon_->setName("demonTowerGetBoxBtn");
    ToolTipManager::getInstance().setToolTip(claimIcon_.as<InteractiveObject>(), "点击领取诛魔排名奖励");
    onTap(claimIcon_, {this, &DemonTowerSelectPage::claimFromIcon});
}

DemonTowerSelectPage::~DemonTowerSelectPage() {
    timer_->stop();
}

void DemonTowerSelectPage::setIsPop(bool shown) {
    if (shown) {
        // The other windows go before this one is shown, and the content is built before the page
        // is centred.
        PopManage::getInstance().removeAllContainer();
        PopContainer::setIsPop(true);
        build();
        setCenter();
        return;
    }
    PopContainer::setIsPop(false);
    TaskController& quests = TaskController::getInstance();
    // The first closing ends the guide: with the flag cleared, later builds add no arrow.
    if (quests.isFirstDemonTower) {
        quests.isFirstDemonTower = false;
        TaskArrowStatic::getInstance().removeArrow();
    }
    tearDown();
}

void DemonTowerSelectPage::build() {
    // Both setIsPop and resetData call this, in either order, so a second call must not add a
    // second set of widgets.
    if (built_) {
        return;
    }
    built_ = true;
    content_ = place<Sprite>(*this, 0, 0);
    Sprite& page = *content_;
    placeSymbol(page, "demonTowerOrderTitle", kListX, 40);
    placeSymbol(page, "task_dailyTitle_bg2", kListX, 62, kListWidth, 26);
    double x = kListX;
    constexpr std::array<const char*, 5> kHeads{"排名", "角色", "波数", "诛魔功勋", "剩余魔力"};
    for (std::size_t i = 0; i < kHeads.size(); ++i) {
        addLabel(page, kHeads.at(i),
                 {.x = x,
                  .y = 65,
                  .width = kColumns.at(i),
                  .size = 14,
                  .color = 0xFFCC00,
                  .align = TextAlign::Center});
        // Each heading starts where the previous column ends: x runs 20, 80, 190, 250, 330.
        x += kColumns.at(i);
    }
    list_ = place<CustomList>(page, kListX, kListY);
    list_->setName("orderList");
    list_->setSize(kListWidth, kRowHeight * kRows);
    list_->setRowHeight(kRowHeight);
    list_->setCellRenderer<OrderRow>();

    placeSymbol(page, "zhenyaoKuang", kRightX, 40, 360, 180);
    addLabel(page, "当前排名：", {.x = kRightX + 15, .y = 55, .color = 0xFFCC00});
    rank_ = addLabel(
        page, "",
        {.x = kRightX + 100, .y = 52, .size = 20, .color = 0xFFFF00, .bold = true, .name = "curOrder"});
    noRank_ = placeSymbol(page, "demonTowerNoOrder", kRightX + 100, 52);
    addLabel(page, "领取时间：", {.x = kRightX + 15, .y = 85, .color = 0xFFCC00});
    countdown_ = addLabel(page, "", {.x = kRightX + 100, .y = 85, .name = "timeToGet"});
    box_ = boxClip(page, kRightX + 250, 50);
    box_->setName("curBox");
    box_->setButtonMode(true);

    claimBlock_ = place<Sprite>(page, kRightX + 15, 120);
    claimBlock_->setName("claimBlock");
    claimBox_ = boxClip(*claimBlock_, 0, 0);
    claimBox_->setName("preBox");
    claimBox_->setButtonMode(true);
    ToolTipManager::getInstance().setToolTip(claimBox_, "点击领取镇妖排名奖励");
    onTap(claimBox_, {this, &DemonTowerSelectPage::claim});
    claimText_ = addLabel(*claimBlock_, "", {.x = 90, .y = 4, .width = 240, .size = 14, .wrap = true});
    explanation_ =
        addLabel(page,
                 "每天22点，结算宝箱奖励，排名越高拥有的宝箱品质越高，获得的绑定铜和灵力奖励就越高。"
                 "同时等级越高，灵力奖励越高!",
                 {.x = kRightX + 15,
                  .y = 120,
                  .width = 330,
                  .size = 16,
                  .color = 0x00FF00,
                  .bold = true,
                  .wrap = true,
                  .name = "explanation"});
    // The claim block and the explanation occupy the same place, so one of them is hidden from the
    // start.
    showClaimBlock(false);

    placeSymbol(page, "demonTowerOrderTitle", kRightX, 225);
    tiers_ = place<Sprite>(page, kRightX + 10, 250);
    tiers_->setName("tiers");

    addLabel(page, "注意：", {.x = kRightX, .y = 300, .size = 13, .color = 0xFFFF00, .bold = true});
    addLabel(page, "1、选择波数后之前波数怪物的经验、灵力、魔力、功勋等值依旧可以获得；",
             {.x = kRightX, .y = 318, .width = 370, .size = 12, .wrap = true});
    addLabel(page, "2、跳波后只有顺利击杀一波怪物才能登入排行榜；", {.x = kRightX, .y = 346, .size = 12});
    addLabel(page, "请选择从第几波怪物开始",
             {.x = kRightX, .y = 362, .size = 13, .color = 0x00FF00, .bold = true});
    for (std::size_t i = 0; i < kWaveButtons.size(); ++i) {
        const Ref<DisplayObject> button =
            placeSymbol(page, kWaveButtons.at(i), kRightX + (static_cast<double>(i) * 90), 382);
        button->setName(kWaveButtons.at(i));
        // Copied into the callback by value, since the tap comes long after the loop has ended.
        const int wave = kWaves.at(i);
        onTap(button, {this, [this, wave] { start(wave); }});
    }
    // The arrow is attached to content_, so this comes after content_ is created, and tearDown
    // takes the arrow's parent away with the rest.
    if (TaskController::getInstance().isFirstDemonTower) {
        TaskArrowStatic::getInstance().addArrowGuider(kArrowAt.x, kArrowAt.y, TaskArrowStatic::kPointsRight,
                                                      content_);
    }
}

void DemonTowerSelectPage::tearDown() {
    // Stopped before the widgets go, as tick writes to countdown_.
    timer_->stop();
    if (!built_) {
        return;
    }
    built_ = false;
    content_->removeFromParent();
    // Every widget reference set in build is dropped here, so a new one needs a line here too.
    // last_ stays, which lets congratulate work after the page has closed.
    content_ = nullptr;
    list_ = nullptr;
    rank_ = nullptr;
    noRank_ = nullptr;
    countdown_ = nullptr;
    box_ = nullptr;
    claimBlock_ = nullptr;
    claimBox_ = nullptr;
    claimText_ = nullptr;
    explanation_ = nullptr;
    tiers_ = nullptr;
}

void DemonTowerSelectPage::showClaimBlock(bool claim) {
    claimBlock_->setVisible(claim);
    explanation_->setVisible(!claim);
}

void DemonTowerSelectPage::resetData(const SCMD22018& record) {
    // Must come first: a record can arrive while the page is closed, and the lines below use the
    // widgets.
    build();
    last_ = record;
    list_->setRows(record.f_orderList);
    // The remaining seconds become a fixed moment, so late or skipped ticks don't make the
    // countdown drift. With 90 seconds left at 1000, the deadline is 1090, and a tick at 1030
    // shows 60.
    deadline_ = now() + record.b_timeToGet;
    // The previous settlement's lingli decides whether a reward is waiting; zero shows the
    // explanation instead of the claim block and sends no icon.
    const bool waiting = record.d_preLingli > 0;
    if (waiting) {
        bus().dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, claimIcon_);
    }
    showClaimBlock(waiting);
    timer_->start();
    claimText_->setText(
        fmt::format("灵力奖励：{}\n\n铜币奖励：{}", record.d_preLingli, record.e_preLockCopper));
    box_->gotoAndStop(demonTower::boxOfRank(record.a_curOrder));
    claimBox_->gotoAndStop(kLastSettlementBox + demonTower::boxOfRank(record.c_preOrder));
    // Rank 0 means unranked: the number is hidden and the no-rank picture takes its place.
    const bool ranked = record.a_curOrder != 0;
    rank_->setVisible(ranked);
    rank_->setText(number::toText(record.a_curOrder));
    noRank_->setVisible(!ranked);
    const DemonTowerReward reward = demonTower::rewardOfRank(record.a_curOrder, ownRole().lev());
    ToolTipManager::getInstance().setToolTip(
        box_, StringTool::changeTxt("打开宝箱可以获得：<br/>灵力 + {0}<br/>绑定铜 + {1}", reward.lingli,
                                    reward.copper));
    fillTiers(record.a_curOrder);
}

void DemonTowerSelectPage::fillTiers(int rank) {
    // Each record fills the row anew, so the pictures of the previous one go first.
    tiers_->removeChildren();
    const int tier = demonTower::tierOfRank(rank);
    // Four tiers in a row are shown, starting with the player's own up to tier 3 and with tier 4
    // beyond it. Tier 2 shows 2 to 5; tier 6 shows 4 to 7. The pictures stand 85 apart.
    const int first = tier <= 3 ? tier : 4;
    for (int k = first; k < first + 4; ++k) {
        const Ref<DisplayObject> picture = placeSymbol(*tiers_, fmt::format("demonTowerOrder{}", k),
                                                       (k - first) * (kTierWidth + kTierGap), 0);
        picture->setName(fmt::format("tier{}", k));
        ToolTipManager::getInstance().setToolTip(picture.as<InteractiveObject>(), tierTip(k));
    }
}

void DemonTowerSelectPage::tick() {
    if (!built_) {
        timer_->stop();
        return;
    }
    // Fractions are cut off, so 5.9 seconds show as 5, and anything under one second already
    // counts as finished.
    const auto left = static_cast<std::int64_t>(std::trunc(deadline_ - now()));
    if (left <= 0) {
        countdown_->setText("00:00:00");
        timer_->stop();
        // At the deadline the block gives way to the explanation until another record with a
        // waiting reward arrives.
        showClaimBlock(false);
        return;
    }
    countdown_->setText(DateUtil::getBiaoString(static_cast<double>(left)));
}

void DemonTowerSelectPage::claim() {
    send(22019);
    // The icon goes as soon as the request is sent. The block on the page stays until the next
    // record or the end of the countdown.
    bus().dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, claimIcon_);
}

void DemonTowerSelectPage::claimFromIcon() {
    // When the shield refuses, nothing is sent and the icon stays for a later tap.
    if (refusedByCrossServerShield()) {
        return;
    }
    claim();
}

void DemonTowerSelectPage::congratulate() const {
    // The text comes from the last record's previous-settlement fields, so without a record there
    // is nothing to report.
    if (!last_) {
        return;
    }
    Alert::show(
        StringTool::changeTxt("恭喜您在诛魔阵（单人）排行上获得{0}名，获得了灵力奖励:{1}，绑定铜奖励:{2}",
                              last_->c_preOrder, last_->d_preLingli, last_->e_preLockCopper),
        "", Alert::kNotice, {}, {}, "确定");
}

void DemonTowerSelectPage::start(int wave) {
    // The wave travels as an Int8, which holds at most 127; the largest entry of kWaves is 40.
    send(43009, CCMD43009{static_cast<Int8>(wave)});
    setIsPop(false);
}

} // namespace korivan
