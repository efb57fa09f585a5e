/*
 * Draws the championship window in layers: a backdrop stretched to the screen, a 1000 x 580 frame
 * with bracket, tabs, schedule and buttons, and a top strip with title and edition number. Opening
 * the window or switching tabs sends request 45102 for one class; onDataChange takes an SCMD45102,
 * stores part of it in SerGymkSingleManager and refreshes labels, glows, champion and panel. The
 * selected class lives in that shared manager, not in the window. The buttons along the bottom
 * share their handlers and are told apart by name.
 */
#include "game/crossserver/view/SerGymkSingleView.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/championship.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/MacthGoPanel.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/effects/FlashEffect.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "net/send.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FriendHead.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

// Levels 55 to 64 sign up as 地煞 and 65 upward as 天罡; below 55 askToSignUp shows a notice in place
// of the question.
constexpr int kSignUpLevel = 55;
constexpr int kTianGangLevel = 65;
constexpr std::uint32_t kSelected = 0xFFFF00;
constexpr std::uint32_t kUnselected = 0x808080;
// On a stage lower than this the title strip moves up from y 20 to 0.
constexpr double kLowScreen = 660;
/// The edition's picture digits stand close together between 第 and 届.
constexpr double kFirstDigitX = -9;
// Puts the three digit places at x -9, 6 and 21, measured from the middle of the screen, where
// layout places top_.
constexpr double kDigitPitch = 15;
constexpr double kBoxX = 380;
constexpr double kBoxY = 430;
constexpr double kBoxWidth = 240;
// 500 is the middle of the 1000 wide frame, so taking off half the head's size centres it.
constexpr double kChampionX = 500 - FriendHead::kSize / 2;
constexpr double kChampionY = 250;

// One day's entry in the schedule box: the text on top, and whether the three match times show
// under it.
struct Schedule {
    const char* heading;
    bool bouts;
};
constexpr const char* kSignUpRow = "周日9:00~周一15:00进行报名\n周一16:00~16:30进行选拔赛";
// Indexed by the day number in the reply. Days 0, 1 and 7 share the sign-up text; days 2 to 6 are
// the knock-out rounds, from 32 players down to the final, and show the match times.
constexpr std::array<Schedule, 8> timeArr{{{kSignUpRow, false},
                                           {kSignUpRow, false},
                                           {"今天16:00~16:20进行32进16比赛", true},
                                           {"今天16:00~16:20进行16进8比赛", true},
                                           {"今天16:00~16:20进行8进4比赛", true},
                                           {"今天16:00~16:20进行半决赛", true},
                                           {"今天16:00~16:45进行总决赛", true},
                                           {kSignUpRow, false}}};
// Read with the same index as bouts_. The access is checked, so a fourth entry in bouts_ without a
// fourth label here would throw.
constexpr std::array kBoutLabels{"第一场\n16:00", "第二场\n16:05", "第三场\n16:10"};

std::string pictureUrl(std::string_view name) {
    return ConfigManager::getInstance().root + "assets/mapAssets/serGymkSingle/" + std::string(name);
}

// One shared object: what selectClass and onDataChange write is seen by its other users too.
SerGymkSingleManager& model() {
    return SerGymkSingleManager::getInstance();
}

} // namespace

// Later children lie over earlier ones, so the order of the calls below is the stacking order.
// hidePrizeBtn, selectClass and layout work on members and may run only after those have been
// made.
SerGymkSingleView::SerGymkSingleView() {
    setName("serGymkSingleView");
    background_ = add<Sprite>();
    background_->setMouseEnabled(false);
    background_->setMouseChildren(false);
    background_->add<PicLoadingContent>(pictureUrl("BG.jpg"), Callback<>{}, static_cast<int>(kFrameWidth),
                                        static_cast<int>(kFrameHeight));
    frame_ = add<Sprite>();
    frame_->setName("frame");
    frame_->add<PicLoadingContent>(pictureUrl("Line.png"))->setMouseEnabled(false);

    // The bracket layer.
    placeSymbol(*frame_, "chamPic_bg", kChampionX - 12, kChampionY - 12);
    placeSymbol(*frame_, "chamName_bg", 420, kChampionY + FriendHead::kSize + 8, 160, 44);
    champion_ = place<FriendHead>(*frame_, kChampionX, kChampionY, 0, 0);
    champion_->setName("champion");
    championName_ = addLabel(*frame_, "",
                             {.x = 420,
                              .y = kChampionY + FriendHead::kSize + 10,
                              .width = 160,
                              .size = 14,
                              .color = 0xFFFF00,
                              .align = TextAlign::Center,
                              .name = "championName"});
    championServer_ = addLabel(*frame_, "",
                               {.x = 420,
                                .y = kChampionY + FriendHead::kSize + 30,
                                .width = 160,
                                .size = 13,
                                .color = 0xFFFF00,
                                .align = TextAlign::Center,
                                .name = "championServer"});
    // Added before the front layer, so that the schedule, tabs and buttons lie over the panel.
    panel_ = frame_->add<MacthGoPanel>();

    // The front layer.
    placeSymbol(*frame_, "lastCham_bg", 400, 110, 200, 56);
    placeSymbol(*frame_, "lastCham_title", 450, 98);
    lastServer_ = addLabel(
        *frame_, "",
        {.x = 400, .y = 118, .width = 200, .size = 13, .align = TextAlign::Center, .name = "lastServer"});
    lastName_ = addLabel(
        *frame_, "",
        {.x = 400, .y = 138, .width = 200, .size = 14, .align = TextAlign::Center, .name = "lastName"});
    tianBg_ = placeSymbol(*frame_, "tian_firstBg", kChampionX - 40, kChampionY - 30);
    diBg_ = placeSymbol(*frame_, "di_firstBg", kChampionX - 40, kChampionY - 30);
    // Index 0 is the line picture. Both backdrops go to index 1, just above it and under the
    // champion's head and labels, which were placed earlier. selectClass decides which of the two
    // is visible.
    for (const Ref<DisplayObject>& backdrop : {tianBg_, diBg_}) {
        frame_->setChildIndex(backdrop, 1);
    }
    // Holds the champion's place until a name arrives; showChampion switches it.
    whoFirst_ = placeSymbol(*frame_, "whoFirst_bg", kChampionX, kChampionY);
    whoFirst_->setName("whoFirst");
    placeSymbol(*frame_, "serGymk_timeBg", kBoxX, kBoxY, kBoxWidth, 90);
    heading_ = addLabel(*frame_, "",
                        {.x = kBoxX + 6,
                         .y = kBoxY + 4,
                         .width = kBoxWidth - 12,
                         .size = 12,
                         .color = 0xFFFF00,
                         .align = TextAlign::Center,
                         .wrap = true,
                         .name = "schedule"});
    // Three columns of 76 at x 386, 462 and 538; the last ends at 614, inside the box's edge at
    // 620.
    for (std::size_t i = 0; i < bouts_.size(); ++i) {
        bouts_[i] = addLabel(*frame_, "",
                             {.x = kBoxX + 6 + static_cast<double>(i) * 76,
                              .y = kBoxY + 46,
                              .width = 76,
                              .size = 12,
                              .align = TextAlign::Center,
                              .wrap = true,
                              .name = fmt::format("bout{}", i + 1)});
    }
    const std::array<const char*, 2> tabTexts{"天罡", "地煞"};
    const std::array<const char*, 2> tabTips{"点击查看天罡级别对阵表", "点击查看地煞级别对阵表"};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i] = Reflection::createInstance("serGymk_state").as<MovieClip>();
        tabs_[i]->setName(i == 0 ? "tabTianGang" : "tabDiSha");
        tabs_[i]->move(410 + static_cast<double>(i) * 92, 176);
        tabs_[i]->setButtonMode(true);
        // Keeps the label inside the tab from becoming the target of a click meant for the tab.
        tabs_[i]->setMouseChildren(false);
        frame_->addChild(tabs_[i]);
        tabLabels_[i] =
            addLabel(*tabs_[i], tabTexts.at(i),
                     {.x = 0, .y = 6, .width = 88, .size = 15, .align = TextAlign::Center, .bold = true});
        // The class number is the tab's index plus one, and selectClass relies on the same rule.
        // It is captured by value because the loop is long over when the tap comes.
        const int viewClass = static_cast<int>(i) + 1;
        onTap(tabs_[i], {this, [this, viewClass] { onTab(viewClass); }});
        ToolTipManager::getInstance().setToolTip(tabs_[i], tabTips.at(i));
    }
    // The second argument is the name that onButtonTap compares, so the two have to change
    // together. Members keep just the buttons whose look changes later.
    makeButton("serGymk_ruleBtn", "index1", 390, 530);
    prizeBtn_ = makeButton("serGymk_prizeBtn", "index3", 460, 530);
    registBtn_ = makeButton("serGymk_registBtn", "index4", 530, 530);
    makeButton("serGymk_myScoreBtn", "index5", 600, 530);
    enterBtn = makeButton("serGymk_goMacthBtn", "index6", 670, 530);
    ToolTipManager::getInstance().setToolTip(
        registBtn_,
        "当前等级：" + std::to_string(ownRole().lev()) +
            "\n\n报名要求：\n天罡：65级或以上；战力15000或竞技场前5\n地煞：55级~64级；战力8000或竞技场前10");
    // The prize stays locked until a reply brings k_isPrize 1. Class 1 is marked here without a
    // request; the data is asked for on opening.
    hidePrizeBtn();
    selectClass(1);

    // On top.
    top_ = add<Sprite>();
    top_->setName("top");
    placeSymbol(*top_, "serGymk_title", -130, 0)->setName("title");
    placeSymbol(*top_, "session1_bg", -60, 52);
    placeSymbol(*top_, "session2_bg", 40, 52);
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        digits_[i] = place<Sprite>(*top_, kFirstDigitX + static_cast<double>(i) * kDigitPitch, 54);
        digits_[i]->setName(fmt::format("digit{}", i));
    }
    // A child of the window itself and not of frame_, so the frame's scaling leaves its size alone
    // and layout can hold it at the screen's right edge.
    closeBtn_ = placeSymbol(*this, "pop_btnClose");
    closeBtn_->setName("close");
    setCloseButton(closeBtn_);
    // The tap does not call setIsPop here. It announces the wish to close and takes down the
    // betting display.
    onTap(closeBtn_, {this, [this] {
                          bus().dispatchEvent(EventName::CLOSE_VIEW_SERGYMKSINGLE);
                          panel_->hide_bet();
                      }});

    GameDispatcher& dispatcher = bus();
    // The listeners are set once, not on each opening, so new data and size changes reach a hidden
    // window too. onRegistSuccess is the one handler that looks at isPop_.
    dispatcher.addWeakEventListener(EventName::VIEW_CHANGE_SERGYMKSINGLE, this,
                                    &SerGymkSingleView::onDataChange);
    dispatcher.addWeakEventListener(EventName::SHOW_ENTERGLOW_SERGYMKSINGLE, this,
                                    [this] { glowEnterBtn(true); });
    dispatcher.addWeakEventListener(EventName::HIDE_ENTERGLOW_SERGYMKSINGLE, this,
                                    [this] { glowEnterBtn(false); });
    dispatcher.addWeakEventListener(EventName::SCREENSIZE_CHANGE, this, &SerGymkSingleView::layout);
    dispatcher.addWeakEventListener(EventName::REGIST_SUCCESS_SERGYMKSINGLE, this,
                                    &SerGymkSingleView::onRegistSuccess);
    layout();
}

// Defaulted here because destroying the unique_ptr members needs the full FlashEffect, which the
// header only declares.
SerGymkSingleView::~SerGymkSingleView() = default;

// Makes a button that rests on frame 1 and shows frame 2 under the pointer. The shared handlers
// use currentTarget, the object the listener was added to, to find out which button was hit.
Ref<MovieClip> SerGymkSingleView::makeButton(const char* symbol, const char* name, double x, double y) {
    Ref<MovieClip> button = Reflection::createInstance(symbol).as<MovieClip>();
    button->setName(name);
    button->gotoAndStop(1);
    button->move(x, y);
    button->setButtonMode(true);
    button->setMouseChildren(false);
    button->addEventListener(MouseEvent::CLICK, this, &SerGymkSingleView::onButtonTap);
    button->addEventListener(MouseEvent::MOUSE_OVER, this, &SerGymkSingleView::onButtonOver);
    button->addEventListener(MouseEvent::MOUSE_OUT, this, &SerGymkSingleView::onButtonOut);
    frame_->addChild(button);
    return button;
}

// A missing target gives an empty name, which matches no branch. The prize button still receives
// clicks while locked, so its branch tests prizeEnabled_ itself. Entering works just from the
// outside state; in any other the player gets a message.
void SerGymkSingleView::onButtonTap(const MouseEvent& event) {
    const auto* target = event.currentTargetAs<DisplayObject>();
    const std::string name = target ? target->name() : std::string{};
    if (name == "index1") {
        bus().dispatchEvent(EventName::SHOW_RULE_SERGYMKSINGLE);
    } else if (name == "index3") {
        if (prizeEnabled_) {
            bus().dispatchEvent(EventName::SHOW_PRIZE_SERGYMKSINGLE);
        }
    } else if (name == "index4") {
        askToSignUp();
    } else if (name == "index5") {
        send(45107);
    } else if (name == "index6") {
        if (model().state == SerGymkSingleManager::kOutside) {
            bus().dispatchEvent(EventName::ENTER_SERGYMKSINGLE);
        } else {
            Message::show("您已经在比赛中");
        }
    }
}

// The locked prize button rests on frame 3. Without the test here and in onButtonOut, moving the
// pointer across it would leave it on frame 1, looking enabled.
void SerGymkSingleView::onButtonOver(const MouseEvent& event) {
    if (auto* button = event.currentTargetAs<MovieClip>();
        button && (button != prizeBtn_.get() || prizeEnabled_)) {
        button->gotoAndStop(2);
    }
}

void SerGymkSingleView::onButtonOut(const MouseEvent& event) {
    if (auto* button = event.currentTargetAs<MovieClip>();
        button && (button != prizeBtn_.get() || prizeEnabled_)) {
        button->gotoAndStop(1);
    }
}

// Flag, frame and button mode have to change together, here and in enablePrizeBtn. The listeners
// stay attached, so the flag is what stops a click.
void SerGymkSingleView::hidePrizeBtn() {
    prizeEnabled_ = false;
    prizeBtn_->gotoAndStop(3);
    prizeBtn_->setButtonMode(false);
}

void SerGymkSingleView::enablePrizeBtn() {
    prizeEnabled_ = true;
    prizeBtn_->gotoAndStop(1);
    prizeBtn_->setButtonMode(true);
}

// The effect exists just while the glow is on. Turning it on twice reuses the one effect, and
// turning it off when there is none does nothing. endGlow runs before the effect is destroyed.
void SerGymkSingleView::glowRegistBtn(bool on) {
    if (on) {
        if (!registGlow_) {
            registGlow_ = std::make_unique<FlashEffect>();
        }
        registGlow_->beginGlow(registBtn_);
    } else if (registGlow_) {
        registGlow_->endGlow();
        registGlow_.reset();
    }
}

// Same life cycle as glowRegistBtn. Besides the calls in this class, the two ENTERGLOW events on
// the bus switch it.
void SerGymkSingleView::glowEnterBtn(bool on) {
    if (on) {
        if (!enterGlow_) {
            enterGlow_ = std::make_unique<FlashEffect>();
        }
        enterGlow_->beginGlow(enterBtn);
    } else if (enterGlow_) {
        enterGlow_->endGlow();
        enterGlow_.reset();
    }
}

// While the window is hidden the glow is left as it is; a later reply sets it again from
// q_isRegist.
void SerGymkSingleView::onRegistSuccess() {
    if (isPop_) {
        glowRegistBtn(false);
    }
}

// Opening starts on 天罡 whatever class was shown before, and asks for fresh data each time.
void SerGymkSingleView::setIsPop(bool shown) {
    isPop_ = shown;
    // Hiding also takes down the panel's betting, battle and watching parts, and returns before
    // any request is sent.
    if (!shown) {
        removeFromParent();
        panel_->hide_bet();
        panel_->hide_battle();
        panel_->hide_watch();
        return;
    }
    // Showing a window that is already up refreshes it without adding it to the layer again.
    if (!parent()) {
        LayerManager::windowLayer()->addChild(this);
    }
    layout();
    send(45102, CCMD45102{kTianGang});
    selectClass(kTianGang);
    const SerGymkSingleManager& state = model();
    // When iconState is 2 and the player is already inside, the glow is left unchanged.
    if (state.iconState == 2) {
        if (state.state == SerGymkSingleManager::kOutside) {
            glowEnterBtn(true);
        }
    } else {
        glowEnterBtn(false);
    }
    // Betting and watching exclude each other: betting belongs to the outside state, watching to
    // the others.
    if (state.state == SerGymkSingleManager::kOutside) {
        panel_->show_bet();
        panel_->hide_watch();
    } else {
        panel_->hide_bet();
        panel_->show_watch();
    }
    panel_->show_battle();
}

// Marks the tab, stores the class and swaps the backdrop, but requests nothing; callers send 45102
// themselves. With class 2, the tab at index 1 goes to frame 2 in yellow and the one at index 0
// back to frame 1 in grey.
void SerGymkSingleView::selectClass(int viewClass) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool selected = static_cast<int>(i) + 1 == viewClass;
        tabs_[i]->gotoAndStop(selected ? 2 : 1);
        tabLabels_[i]->setTextColor(selected ? kSelected : kUnselected);
    }
    model().viewState = viewClass;
    tianBg_->setVisible(viewClass == kTianGang);
    diBg_->setVisible(viewClass == kDiSha);
}

// A tap on the class already shown sends nothing. The comparison has to come before selectClass,
// which overwrites viewState; after it, each tap would look like a repeat.
void SerGymkSingleView::onTab(int viewClass) {
    if (viewClass == model().viewState) {
        return;
    }
    selectClass(viewClass);
    send(45102, CCMD45102{static_cast<std::int16_t>(viewClass)});
}

// Level 54 gets the notice, 64 the 地煞 question and 65 the 天罡 one. Fighting strength and arena rank
// are named in the text but not tested here. Request 45101 goes out only from the callback of the
// yes button.
void SerGymkSingleView::askToSignUp() {
    const int level = ownRole().lev();
    if (level < kSignUpLevel) {
        Alert::show(kSignUpConditions, "报名", Alert::kNotice, {}, {}, "确定");
        return;
    }
    // Starts with spaces because it is appended straight to the level number, on the same line.
    const char* classPart =
        level >= kTianGangLevel
            ? "   对应级别：<font color='#FFFF00'>天罡</font>\n报名条件：战斗力15000  或 竞技场 5名内"
            : "   对应级别：<font color='#FFFF00'>地煞</font>\n报名条件：战斗力8000  或 竞技场 10名内";
    Alert::show("当前等级：" + std::to_string(level) + classPart, "报名", Alert::kYesNo,
                {this, [] { send(45101); }}, {}, "是", "否");
}

// Some values leave the display as it was: an empty c_lastChamName keeps the last champion's
// labels, and a k_isPrize other than 0 or 1 keeps the prize button's state.
void SerGymkSingleView::onDataChange(const SCMD45102& reply) {
    SerGymkSingleManager& state = model();
    showEdition(reply.a_historyNum);
    state.historyNum = reply.a_historyNum;
    state.week = reply.b_week;
    // The schedule has rows for the days 0 to 7; any other day leaves the box empty.
    constexpr Schedule kNoDay{"", false};
    // The lower bound matters because a negative day cast to size_t would become a huge index. Day
    // 3 gives the round from 16 to 8 with its three times; day 8 gives kNoDay.
    const Schedule& row = reply.b_week >= 0 && reply.b_week < static_cast<int>(timeArr.size())
                              ? timeArr.at(static_cast<std::size_t>(static_cast<int>(reply.b_week)))
                              : kNoDay;
    heading_->setText(row.heading);
    for (std::size_t i = 0; i < bouts_.size(); ++i) {
        bouts_[i]->setText(row.bouts ? kBoutLabels.at(i) : "");
    }
    if (!reply.c_lastChamName.empty()) {
        lastServer_->setText(fmt::format("{}-{}服", platformName(reply.d_lastChamPlat),
                                         static_cast<int>(reply.e_lastChamSer)));
        lastName_->setText(reply.c_lastChamName);
    }
    if (reply.k_isPrize == 1) {
        enablePrizeBtn();
    } else if (reply.k_isPrize == 0) {
        hidePrizeBtn();
    }
    state.playerState = reply.n_playerState;
    state.betState = reply.o_betState;
    state.betGold = reply.p_betGold;
    state.isRegist = reply.q_isRegist;
    // With 1 the sign-up button glows and the enter button does not. With 2 the sign-up glow ends
    // and the enter glow is left alone. With 0 both end, and any other value changes neither.
    switch (state.isRegist) {
    case 1:
        glowRegistBtn(true);
        glowEnterBtn(false);
        break;
    case 2: glowRegistBtn(false); break;
    case 0:
        glowRegistBtn(false);
        glowEnterBtn(false);
        break;
    default: break;
    }
    // Comes after the manager's fields are set, so whatever it reads from there already belongs to
    // this reply.
    panel_->updata(reply.r_playerSingleSerList, reply.m_playerBetId);
    showChampion(reply);
}

// The name decides everything. Clearing the labels when it is empty matters after a tab switch, as
// they could otherwise still show the other class's champion.
void SerGymkSingleView::showChampion(const SCMD45102& reply) {
    if (reply.f_chamName.empty()) {
        champion_->show(0, 0);
        championName_->setText("");
        championServer_->setText("");
        whoFirst_->setVisible(true);
        return;
    }
    whoFirst_->setVisible(false);
    championName_->setText(reply.f_chamName);
    championServer_->setText(
        fmt::format("{} - {}", platformName(reply.i_chamPlat), static_cast<int>(reply.j_chamSer)));
    champion_->show(reply.g_chamCareer, reply.h_chamSex);
}

// Fills the places so that the units stand in the last one: 123 takes all three, 45 the last two,
// 7 appears as 07 and 0 as a single 0. Below 0 or from 1000 up nothing changes.
void SerGymkSingleView::showEdition(int number) {
    // Empties the place first; otherwise each reply would stack another digit on the old one.
    const auto showDigit = [this](std::size_t place, int digit) {
        digits_.at(place)->removeChildren();
        placeSymbol(*digits_.at(place), fmt::format("serGymkNum{}", digit));
    };
    if (number >= 1000 || number < 0) {
        return;
    }
    if (number >= 100) {
        // For 456 this gives 4, then 45 % 10 = 5, then 6.
        showDigit(0, number / 100);
        showDigit(1, number / 10 % 10);
        showDigit(2, number % 10);
    } else if (number >= 10) {
        showDigit(1, number / 10);
        showDigit(2, number % 10);
    } else if (number >= 1) {
        showDigit(1, 0);
        showDigit(2, number);
    } else {
        showDigit(2, 0);
    }
}

// On an 800 x 580 stage the backdrop scales by 0.8 and 1, while the frame takes the smallest of 1,
// 0.8 and 1 for both axes and moves to (0, 58). On 1200 x 700 the frame keeps its full size and
// sits at (100, 60).
void SerGymkSingleView::layout() {
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    // The bracket's frame shrinks to fit a small screen, so the backdrop need not outgrow it.
    background_->setScaleX(width / kFrameWidth);
    background_->setScaleY(height / kFrameHeight);
    // A screen smaller than the frame shows the whole bracket a little smaller.
    const double scale = std::min({1.0, width / kFrameWidth, height / kFrameHeight});
    frame_->setScaleX(scale);
    frame_->setScaleY(scale);
    frame_->move((width - kFrameWidth * scale) / 2, (height - kFrameHeight * scale) / 2);
    const double top = height < kLowScreen ? 0 : 20;
    top_->move(width / 2, top);
    // Measured from the button's own width, so its right edge stays 10 from the screen's.
    closeBtn_->move(width - closeBtn_->width() - 10, top + 4);
}

} // namespace korivan
