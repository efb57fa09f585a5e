/*
 * Shows the battlefield window, whose content exists only while it is open. Showing it builds the
 * widgets, listens for LASTBATTLE_CHANGER and then asks the server for the last battle; the answer
 * fills the list and the own rank. Hiding stops the listening and drops every widget, and the null
 * references left behind are what the other methods test before they act. The buttons lead out in
 * different ways: over the bus, as an event of the window itself, or as a message to the server.
 */
#include "game/battlefield/view/SportView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "game/battlefield/records.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "net/send.hpp"
#include "ui/controls/List.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr int kAskLastBattle = 23024;
constexpr int kClaimPrize = 23026;
constexpr double kWidth = 800;
constexpr double kHeight = 430;
constexpr double kRowHeight = 37;
constexpr double kPrizeScale = 0.8;
// Only the look of a disabled prize button; isPrizeEnabled_ is what stops the claim.
constexpr double kDisabledAlpha = 0.45;
constexpr double kBoxStep = 90;
constexpr int kLowestHeroLevel = 30;
constexpr std::uint32_t kGreen = 0x00FF00;

// The widths must equal those in SportOrderCellRender, or the heads drift off their columns.
// Together they take 370 of the list's 380.
constexpr std::pair<std::string_view, double> kColumns[] = {
    {"排名", 60}, {"角色", 130}, {"等级", 50}, {"所在方", 70}, {"击杀数", 60}};

struct PrizeBox {
    std::string_view picture;
    std::string_view first;
    std::string_view second;
};

constexpr PrizeBox kPrizeBoxes[] = {
    {"demonTowerOrder7", "第一名可获得：", "8个战场礼包"},
    {"demonTowerOrder8", "第二名可获得：", "6个战场礼包"},
    {"demonTowerOrder9", "第三名可获得：", "4个战场礼包"},
    {"demonTowerOrder10", "第四~十名可获得：", "3~1个战场礼包"},
};

/// Place, name, level, side and kills.
class SportOrderCellRender : public ListRow<LastBattleEntry> {
public:
    SportOrderCellRender() { setColumns({60, 130, 50, 70, 60}, 14); }

    void show(const LastBattleEntry& entry) override {
        showColumns({number::toText(entry.ranks), text::escapeMarkup(entry.name), number::toText(entry.level),
                     entry.camp, number::toText(entry.winNum)});
    }
};

// Tests from the top down: 39 gives 0, 40 gives 1, and 50 or more gives 2. The caller lets no
// level under 30 through, so bracket 0 stands for 30 to 39.
int bracketOf(int level) {
    constexpr int kMiddle = 40;
    constexpr int kSenior = 50;
    return level >= kSenior ? 2 : level >= kMiddle ? 1 : 0;
}

} // namespace

SportView::SportView() {
    setName("sportWindow");
    setSize(kWidth, kHeight);
    setTextTitle("战场");
    setCenter();
}

SportView::~SportView() = default;

void SportView::setIsPop(bool shown) {
    // A repeated call ends here, since a second showing would build the content twice and a second
    // hiding would tear down nothing.
    if (shown == isPop()) {
        return;
    }
    if (shown) {
        PopManage::getInstance().removeAllContainer();
        // The window counts as popped and has its widgets before the request goes out, because
        // onLastBattle() ignores an answer that finds either missing.
        PopContainer::setIsPop(true);
        build();
        GymkhanaManager::getInstance().addEventListener(GymkhanaManager::LASTBATTLE_CHANGER, this,
                                                        &SportView::onLastBattle);
        setCenter();
        send(kAskLastBattle);
    } else {
        PopContainer::setIsPop(false);
        tearDown();
    }
}

void SportView::build() {
    content_ = place<Sprite>(*this, 0, 0);
    Sprite& left = *content_;
    placeSymbol(left, "demonTowerOrderTitle", 150, 36);
    placeSymbol(left, "task_dailyTitle_bg2", 14, 76, 380, 30);
    placeSymbol(left, "zhenyaoOrderBg", 14, 108, 380, 310);
    // The column heads stand over the columns of the rows.
    double headX = 14;
    // Starting from the list's own x of 14, the heads land at 14, 74, 204, 254 and 324.
    for (const auto& [head, width] : kColumns) {
        addLabel(left, head,
                 {.x = headX, .y = 80, .width = width, .color = kGreen, .align = TextAlign::Center});
        headX += width;
    }
    list_ = place<CustomList>(left, 14, 110);
    list_->setName("lastBattleList");
    // Room for eight rows at once: 8 times 37 is 296.
    list_->setSize(380, kRowHeight * 8);
    list_->setRowHeight(kRowHeight);
    list_->setCellRenderer<SportOrderCellRender>();

    placeSymbol(left, "zhenyaoKuang", 404, 36, 382, 384);
    placeSymbol(left, "prizeGymkBg", 412, 44, 366, 368);
    addHtmlLabel(left, "<b>当前排名：</b>", {.x = 430, .y = 56, .color = kGreen});
    ownRank_ = place<CustomNumber>(left, 530, 52, 0, 1, 4);
    ownRank_->setName("ownRank");
    addHtmlLabel(left,
                 "<font size='16' color='#00FF00'><b>每日战场击杀数排行前10，将可获得排名奖励。</b></font>",
                 {.x = 420, .y = 92, .width = 350, .wrap = true});
    placeSymbol(left, "demonTowerOrder", 430, 140);
    boxTips_.clear();
    // The boxes' middles are evenly spaced, whatever the widths of their pictures.
    double middle = 470;
    for (const PrizeBox& box : kPrizeBoxes) {
        // Placed at 0 first, as the width is known only once the picture exists. With middles at
        // 470, 560, 650 and 740, a picture 60 wide in the first place gets x 440.
        const auto picture = placeSymbol(left, box.picture, 0, 176);
        picture->setX(middle - picture->width() / 2);
        middle += kBoxStep;
        if (const auto target = picture.as<InteractiveObject>()) {
            const auto tip = make<TipHelps>();
            tip->setToolTips(target, std::string(box.first) + "\n" + std::string(box.second));
            // Keeps the tip alive until tearDown().
            boxTips_.push_back(tip);
        }
    }
    addHtmlLabel(left,
                 "<font size='13'><font color='#e8ef38'><b>注意：</b></font>\n<font color='#cce8cf'>"
                 "1、每次战场可领一次奖励；\n2、请在当天24点前并且在下一场战场开启前领取；\n"
                 "3、击杀数排行前十即可领取奖励；</font></font>",
                 {.x = 420, .y = 256, .width = 350, .wrap = true});

    // Makes one button of the bottom row; the symbol also serves as its name, and a tap calls the
    // given method on this window.
    const auto button = [&](std::string_view symbol, double x, void (SportView::*action)()) {
        const auto made = placeSymbol(left, symbol, x, 356);
        made->setName(std::string(symbol));
        onTap(made, {this, action});
        return made;
    };
    button("enterGymkBtn", 420, &SportView::IntoLevel1);
    button("registGymkBtn", 508, &SportView::IntoLevel15);
    button("checkGymkBtn", 596, &SportView::IntoLevel25);
    prizeButton_ = button("prizeGymkBtn", 684, &SportView::IntoLevel35);
    prizeButton_->setScale(kPrizeScale);
    // Each showing starts with the claim disabled, whatever the last one ended with. It has to
    // follow the assignment of prizeButton_, without which the call does nothing.
    hidePrizeBtn();
}

// Resetting the references matters as much as removing the content: a kept notRanked_ would stop
// onLastBattle() from making a new sign in the next content, and a kept prizeButton_ would be
// altered after its disposal.
void SportView::tearDown() {
    GymkhanaManager::getInstance().removeEventListener(GymkhanaManager::LASTBATTLE_CHANGER, this,
                                                       &SportView::onLastBattle);
    boxTips_.clear();
    if (content_) {
        removeChild(content_);
        content_->dispose();
    }
    content_.reset();
    list_.reset();
    ownRank_.reset();
    notRanked_.reset();
    prizeButton_.reset();
}

void SportView::onLastBattle(const LastBattleChange& change) {
    if (!isPop() || !list_) {
        return;
    }
    list_->setRows(change.data);
    // The rows come with the event but the own rank is read from the manager, so playerRank must
    // be set before the event is raised. A rank of 0 means no place: the number gives way to a
    // sign.
    const int rank = GymkhanaManager::getInstance().playerRank;
    if (rank == 0) {
        ownRank_->resetNumber(0);
        ownRank_->setVisible(false);
        // Made once and reused, so that a second answer without a rank does not stack another
        // sign.
        if (!notRanked_) {
            notRanked_ = placeSymbol(*content_, "demonTowerNoOrder", 530, 50);
            notRanked_->setName("notRanked");
        }
    } else {
        ownRank_->resetNumber(rank);
        ownRank_->setVisible(true);
        if (notRanked_) {
            content_->removeChild(notRanked_);
            notRanked_.reset();
        }
    }
}

void SportView::showPrizeBtn() {
    if (prizeButton_) {
        isPrizeEnabled_ = true;
        prizeButton_->setAlpha(1);
    }
}

void SportView::hidePrizeBtn() {
    if (prizeButton_) {
        isPrizeEnabled_ = false;
        prizeButton_->setAlpha(kDisabledAlpha);
    }
}

void SportView::IntoLevel1() {
    bus().dispatchEvent(EventName::REQUEST_ENTER_JINGJICHANG);
}

void SportView::IntoLevel15() {
    // Raised on the window and not on the bus, so whoever handles the sign-up must listen to this
    // object.
    dispatchEvent(ENTER_FOR_SPROT);
}

void SportView::IntoLevel25() {
    const int level = ownRole().lev();
    // Under level 30 the tap has no effect. Level 45 asks for bracket 1 of the own zone.
    if (level >= kLowestHeroLevel) {
        bus().dispatchEvent(EventName::SELECT_HERO_RANK_PREV,
                            {.level = bracketOf(level), .area = CCMD23020::kOwnZone});
    }
}

void SportView::IntoLevel35() {
    // The faded button still takes taps, so the flag is checked here. Sending does not clear it;
    // only hidePrizeBtn() does.
    if (isPrizeEnabled_) {
        send(kClaimPrize);
    }
}

} // namespace korivan
