/*
 * Builds the league window with four tabbed pages: signing up, the rules with a map, match
 * information with three sub-pages, and the ranking. All pages are built once, lie on the same
 * spot and are switched by visibility alone. Each opening through setIsPop sets the sign-up page's
 * buttons by the league state and sends a batch of requests. What comes back enters by separate
 * ways: the REGIST_TYPE event drives showStatus, and setRemain takes the prestige text from its
 * caller.
 */
#include "game/crossserver/view/ServerGymkView.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/LeaguePanels.hpp"
#include "game/crossserver/view/leagueRules.hpp"
#include "net/send.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/Alert.hpp"

#include <string_view>

namespace korivan {
namespace {

constexpr double kWidth = 660;
constexpr double kHeight = 420;
constexpr double kPageY = 44;
constexpr double kRulesWidth = 270;
constexpr double kRulesHeight = 352;
// Measured in the window, while the pages start at x 10. Inside a page the right-hand panels
// therefore stand at 290, just where the rules panel (270 + 20) ends. Their width is 660 - 300 -
// 12 = 348.
constexpr double kRightX = 300;
constexpr double kRightWidth = kWidth - kRightX - 12;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kGreen = 0x00FF00;

// Matches the values of a_result in SCMD45013, so the numbers cannot be changed on this side
// alone.
enum Status : std::int8_t { kSignUp = 0, kRoundOn = 1, kOver = 2 };

// The round counts only for kRoundOn, where 3 gives 第3轮. A result outside the enum gives an empty
// text, so an old status does not stay on show.
std::string statusText(int result, int round) {
    switch (result) {
    case kSignUp: return "报名";
    case kRoundOn: return StringTool::changeTxt("第{0}轮", round);
    case kOver: return "比赛结束";
    default: return "";
    }
}

std::string inGreen(std::string_view text) {
    return "<font color='#00FF00'>" + std::string(text) + "</font>";
}

// The panel goes in first so that the text lies over it. It is 290 x 364 around a text of 270 x
// 352.
Ref<CustomUIScrollBar> placeRules(Sprite& page, std::string_view html) {
    placeSymbol(page, "commonBg1", 0, 0, kRulesWidth + 20, kRulesHeight + 12);
    Ref<CustomUIScrollBar> rules = place<CustomUIScrollBar>(page, 6, 6, kRulesWidth, kRulesHeight,
                                                            CustomUIScrollBar::BarSide::RIGHT, true, 14.0);
    rules->setTxtSelectable(false);
    rules->setHtmlText(html);
    return rules;
}

} // namespace

ServerGymkView::ServerGymkView() {
    setName("serverGymkView");
    setSize(kWidth, kHeight);
    setImageTitle("gymk_title");
    tabs_ = place<CustomTabBar>(*this, 0, 8);
    tabs_->setTab({{"报名", 90}, {"活动介绍", 90}, {"比赛信息", 90}, {"排行", 90}});
    // The build functions dereference these pages, so they have to exist first.
    for (Ref<Sprite>& page : pages_) {
        page = place<Sprite>(*this, 10, kPageY);
    }
    buildSignUpPage();
    buildRulesPage();
    buildInfoPage();
    placeSymbol(*pages_[3], "commonBg1", 0, 0, kWidth - 20, kRulesHeight + 12);
    place<GymkRankView>(*pages_[3], 6, 6, kWidth - 32, kRulesHeight);
    // showPage(0) is also called directly, so the other three pages are hidden even if setting the
    // index sends no event.
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &ServerGymkView::showPage);
    tabs_->setIndex(0);
    showPage(0);
    // Comes after buildInfoPage, because showStatus writes to the label made there. The listener
    // stays on while the window is closed.
    ServerGymkManager::getInstance().addWeakEventListener(GymkEvent::REGIST_TYPE, this,
                                                          &ServerGymkView::showStatus);
}

ServerGymkView::~ServerGymkView() = default;

void ServerGymkView::buildSignUpPage() {
    Sprite& page = *pages_[0];
    placeRules(page, leagueRules::kSignUp);
    const double x = kRightX - 10;
    placeSymbol(page, "commonBg1", x, 0, kRightWidth, 300);
    double column = x + 4;
    // The widths add up to 318, so the titles run from x 294 to 612 in a panel that spans 290 to
    // 638. Each title starts where the one before it ends.
    const std::array<std::pair<std::string_view, double>, 6> titles{
        {{"编号", 40}, {"名字", 84}, {"等级", 40}, {"阵营", 40}, {"职业", 50}, {"战斗力", 64}}};
    for (const auto& [title, width] : titles) {
        addLabel(
            page, title,
            {.x = column, .y = 4, .width = width, .size = 14, .color = kYellow, .align = TextAlign::Center});
        column += width;
    }
    place<CheckTeamPanel>(page, x + 4, 28, 266.0);
    // Signing up and entering only raise events and leave the work to their listeners. Cancelling
    // asks the player first.
    regist_ = addButton(page, "报名", {.x = x, .y = 316, .width = 80, .name = "index1"},
                        {this, [](const MouseEvent&) { bus().dispatchEvent(GymkEvent::OPEN_REGIST_VIEW); }});
    cancel_ = addButton(page, "取消报名", {.x = x + 90, .y = 316, .width = 80, .name = "index7"},
                        {this, [this](const MouseEvent&) { askToCancel(); }});
    enter_ = addButton(page, "进入大会", {.x = x + 180, .y = 316, .width = 80, .name = "index5"},
                       {this, [](const MouseEvent&) { bus().dispatchEvent(GymkEvent::GO_ASSEMBLY); }});
    addLabel(page, "跨服声望", {.x = x + 4, .y = 282, .size = 14});
    placeSymbol(page, "commonTxtBg1", x + 72, 280, 100, 24);
    // Shows 0 until setRemain is called.
    prestige_ = addLabel(page, "0",
                         {.x = x + 74,
                          .y = 282,
                          .width = 94,
                          .size = 14,
                          .color = kYellow,
                          .align = TextAlign::Right,
                          .name = "prestige"});
    placeSymbol(page, "prestige_icon", x + 176, 280);
}

void ServerGymkView::buildRulesPage() {
    Sprite& page = *pages_[1];
    placeRules(page, leagueRules::kContest);
    placeSymbol(page, "commonBg1", kRightX - 10, 0, kRightWidth, kRulesHeight + 12);
    placeSymbol(page, "gymk_map", kRightX, 10, kRightWidth - 20, 300);
    addLabel(page, "比赛区缩略图",
             {.x = kRightX - 10,
              .y = 320,
              .width = kRightWidth,
              .size = 14,
              .color = kYellow,
              .align = TextAlign::Center});
}

void ServerGymkView::buildInfoPage() {
    Sprite& page = *pages_[2];
    constexpr double kColumn = 130;
    placeSymbol(page, "commonBg1", 0, 0, kColumn, kRulesHeight + 12);
    subTabs_ = place<TabBar>(page, 10, 10, 110.0, 40.0, 6.0);
    subTabs_->setDirection(TabBarDirection::VERTICAL);
    subTabs_->setDataProvider({"参赛队伍", "对阵表", "积分榜"});
    addLabel(page, "当前状态",
             {.x = 0, .y = 200, .width = kColumn, .size = 14, .color = kYellow, .align = TextAlign::Center});
    placeSymbol(page, "commonTxtBg1", 10, 226, kColumn - 20, 28);
    // Reads as finished until the first SCMD45013 arrives.
    status_ = addHtmlLabel(
        page, inGreen("比赛结束"),
        {.x = 10, .y = 229, .width = kColumn - 20, .size = 14, .align = TextAlign::Center, .name = "status"});
    // 660 - 20 - 130 - 10 leaves 500 beside the status column. The sub-pages are inset by 6 on
    // both sides, which makes them 488 wide.
    const double width = kWidth - 20 - kColumn - 10;
    placeSymbol(page, "commonBg1", kColumn + 10, 0, width, kRulesHeight + 12);
    subPages_[0] = place<MacthTeamPanel>(page, kColumn + 16, 6, width - 12, kRulesHeight);
    subPages_[1] = place<AgainstPanel>(page, kColumn + 16, 6, width - 12, kRulesHeight);
    subPages_[2] = place<IntegralPanel>(page, kColumn + 16, 6, width - 12, kRulesHeight);
    // Attached before setIndex, so a TAB_CHANGE sent by that call already reaches showSubPage.
    subTabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, &ServerGymkView::showSubPage);
    subTabs_->setIndex(0);
}

// Exactly one page shows for an index from 0 to 3; any other index hides them all.
void ServerGymkView::showPage(int index) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_.at(i)->setVisible(static_cast<int>(i) == index);
    }
}

void ServerGymkView::showSubPage(const TabBarEvent& event) {
    for (std::size_t i = 0; i < subPages_.size(); ++i) {
        // Lets the event arrive before all the sub-pages have been placed.
        if (subPages_.at(i)) {
            subPages_.at(i)->setVisible(static_cast<int>(i) == event.index);
        }
    }
}

// The base class does the showing and hiding; closing ends there and sends nothing.
void ServerGymkView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (!shown) {
        return;
    }
    // Read at each opening and not followed afterwards. Inside the league the player can neither
    // sign up, cancel nor enter, so the three buttons share one condition.
    const bool outside = ServerGymkManager::getInstance().state != ServerGymkManager::kInLeague;
    regist_->setEnabled(outside);
    cancel_->setEnabled(outside);
    enter_->setEnabled(outside);
    send(45001, CCMD45001{0});
    // Commands without a body, sent on every opening, so the pages do not rely on data from an
    // earlier one.
    for (const int command : {45010, 45011, 45012, 45013, 45007, 45025}) {
        send(command);
    }
}

// Writes the text as given, so any formatting of the number is up to the caller.
void ServerGymkView::setRemain(const std::string& text) {
    prestige_->setText(text);
}

// Goes in as HTML because inGreen wraps the text in a font colour.
void ServerGymkView::showStatus(const SCMD45013& reply) {
    status_->setHtmlText(inGreen(statusText(reply.a_result, reply.b_round)));
}

// Request 45023 is sent only from the confirming button's callback. The question warns that
// signing up again is not possible, so the request must not go out without it.
void ServerGymkView::askToCancel() {
    Alert::show("您确定要取消报名吗？取消之后将不能再次报名。", "", Alert::kYesNo,
                {this, [] { send(45023); }}, {}, "确定", "取消");
}

} // namespace korivan
