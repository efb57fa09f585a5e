/*
 * Draws a small HUD panel whose lines are rewritten from each state handed to changeInfo. Both
 * overloads first take the watch group off and note in face_ which kind of state is shown; a
 * knock-out state with progress 0 puts the group back over the lines and stops there. Otherwise
 * the lines are filled and the main countdown is restarted, and its ticks rewrite the second line
 * according to face_. When that countdown ends on the knock-out face, a delayed check may show an
 * outcome by itself. The check and the ticks work from fields copied out of the last state, so
 * these must be kept current.
 */
#include "game/crossserver/view/SingleFightingView.hpp"

#include "core/CHNUM.hpp"
#include "core/Countdown.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/events.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/festivals/coverPresentsCounter.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/panelRoom.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/shell/effects/FlashEffect.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>

namespace korivan {
namespace {

constexpr double kHeight = 178;
constexpr double kTextX = 10;
constexpr double kTextWidth = SingleFightingView::kWidth - 20;
constexpr double kLinePitch = 21;
constexpr double kBackgroundAlpha = 0.4;
constexpr int kZeroCheckDelay = 4000;
// The line with the number promoted spells out the same 8 in its text, so the two have to change
// together.
constexpr int kFullZone = 8;
constexpr int kThirdPlace = 7;
constexpr int kFinal = 8;
constexpr int kRunning = 1;

constexpr const char* kEndPrefix = "离比赛结束还有：";
constexpr const char* kStartPrefix = "离比赛开始还有：";
constexpr const char* kNextPrefix = "离下一场还有：";
constexpr const char* kAdvanced = "<font color='#00FF33'>已晋级</font>";
constexpr const char* kOut = "<font color='#FF0000'>已淘汰</font>";
constexpr const char* kMayLeave = "<font color='#00FF33'>（可离开比赛场景）</font>";
constexpr const char* kWaitForFinal = "<font color='#00FF33'>（请决赛选手耐心等待决赛开始）</font>";
// One title for each progress from kFirstRound to kFinal, in that order: progress 3 takes index 0,
// progress 7 index 4 and progress 8 index 5.
constexpr std::array kRoundTitles{"淘汰赛（32强淘汰赛）", "淘汰赛（16强淘汰赛）", "淘汰赛（8强淘汰赛）",
                                  "淘汰赛（半决赛）",     "淘汰赛（季军赛）",     "淘汰赛（决赛）"};
constexpr int kFirstRound = 3;

std::string time(int seconds) {
    return DateUtil::getBiaoString(seconds);
}

bool inArena() {
    return baseSceneId(SceneManager::getInstance().currentId) == SerGymkSingleManager::kArenaScene;
}

// Zones are counted from 1 and the numerals from 0, so zone 1 asks for index 0.
std::string zoneNumeral(int space) {
    return chineseNumeralAt(space - 1);
}

} // namespace

SingleFightingView::SingleFightingView()
    : main_(make<Countdown>()), watch_(make<Countdown>()), glow_(std::make_unique<FlashEffect>()) {
    setName("singleFightingView");
    const Ref<InteractiveObject> bg =
        placeSymbol<InteractiveObject>(*this, "TaskFollowBg", 0, 0, kWidth, kHeight);
    bg->setAlpha(kBackgroundAlpha);
    // The background and the texts take no mouse input; only the two buttons do.
    bg->setMouseEnabled(false);
    // Places a text on the row with the given index, counted from 0: row 0 is at y 8, row 4 at 8 +
    // 21 * 4 = 92.
    const auto line = [this](int index, const char* name) {
        Ref<CustomTextfield> text = addHtmlLabel(
            *this, "",
            {.x = kTextX, .y = 8 + kLinePitch * index, .width = kTextWidth, .size = 13, .name = name});
        text->setMouseEnabled(false);
        return text;
    };
    title_ = line(0, "title");
    countdownLine_ = line(1, "countdown");
    line3_ = line(2, "line3");
    line4_ = line(3, "line4");
    line5_ = line(4, "line5");
    // Shares row 4 with line5_, so only one of the two may be visible at a time; showOutcome hides
    // the other one.
    outcome_ = line(4, "outcome");
    outcome_->setVisible(false);
    note_ = line(5, "note");
    note_->setVisible(false);
    // Sits below the six text rows, at y 8 + 126 + 4 = 138, and ends at 166, inside the panel's
    // 178. A click only sends the request; the button's look changes with the next state.
    matchBtn = addButton(
        *this, "开始匹配",
        {.x = (kWidth - 90) / 2, .y = 8 + kLinePitch * 6 + 4, .width = 90, .height = 28, .name = "matchBtn"},
        {this, [] { send(45103); }});
    matchBtn->setVisible(false);

    // Has a background as large as the panel and is added after the lines, so it lies over them.
    // It is on from the start and stays until the first changeInfo takes it off.
    watchGroup_ = make<Sprite>();
    watchGroup_->setName("watchGroup");
    const Ref<InteractiveObject> watchBg =
        placeSymbol<InteractiveObject>(*watchGroup_, "TaskFollowBg", 0, 0, kWidth, kHeight);
    watchBg->setMouseEnabled(false);
    addLabel(
        *watchGroup_, "观战模式",
        {.x = kTextX, .y = 8, .width = kTextWidth, .size = 14, .color = 0xFFFF00, .align = TextAlign::Center})
        ->setMouseEnabled(false);
    addHtmlLabel(*watchGroup_,
                 "点击<font color='#00FF33'>比赛面板</font>上的<font color='#00FF33'>观战按钮</font>选择需\n"
                 "要观看的比赛，比赛开始时将<font color='#00FF33'>自动</font>\n传送到比赛场景。",
                 {.x = kTextX, .y = 32, .width = kTextWidth, .size = 12, .wrap = true})
        ->setMouseEnabled(false);
    watchCountdown_ = addLabel(*watchGroup_, "",
                               {.x = kTextX,
                                .y = 100,
                                .width = kTextWidth,
                                .size = 13,
                                .color = 0xFFFF00,
                                .name = "watchCountdown"});
    watchCountdown_->setMouseEnabled(false);
    watchBtn = addButton(*watchGroup_, "查看面板",
                         {.x = (kWidth - 90) / 2, .y = 132, .width = 90, .height = 28, .name = "watchBtn"},
                         {this, [] { bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE); }});
    addChild(watchGroup_);
    bus().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this, &SingleFightingView::onScreenSize);
    // The online presents' counter stands where the panel does, and waits while it shows; the strip's
    // lines keep out of its place.
    addEventListener(DisplayObject::ADDED, this, [this](const HierarchyEvent& event) {
        // Only the panel's own arrival counts. The watch group is also added and removed below
        // this panel, and that must not move the counter or the strip.
        if (event.target() == this) {
            coverPresentsCounter(true);
            ActivityController::keepClearOf(this, true);
        }
    });
    addEventListener(DisplayObject::REMOVED, this, [this](const HierarchyEvent& event) {
        if (event.target() == this) {
            coverPresentsCounter(false);
            ActivityController::keepClearOf(this, false);
        }
    });
    // Places the panel once now, since the listener acts only when the screen size changes.
    onScreenSize();
}

// Defined here, where FlashEffect is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
SingleFightingView::~SingleFightingView() = default;

void SingleFightingView::onScreenSize() {
    // As large as the HUD's parts around it, which a screen of the middle size enlarges.
    const double scale = AssetManagement::getWidth(kWidth, 1, false, AssetManagement::SHOW_ALL) / kWidth;
    // The position below has to count the scaled width: at a scale of 1.5 the panel takes 321 of
    // the stage's width, not 214.
    setScale(scale);
    // Beside the column of round skill buttons down the right edge and below the icons at the top right:
    // flush with the edge, the buttons stood over its lines and its match button.
    move(StageProxy::width() - panelRoom::rightColumnWidth() - kWidth * scale,
         panelRoom::belowTopRightIcons());
}

// Stops the watch countdown as well, so that it does not go on writing into a group that is no
// longer shown.
void SingleFightingView::takeWatchGroupOff() {
    watchGroup_->removeFromParent();
    watch_->stop();
}

void SingleFightingView::changeInfo(const SelectionState& data) {
    takeWatchGroupOff();
    face_ = 1;
    title_->setHtmlText(StringTool::changeTxt(data.state == 1 ? "选拔赛（天罡{0}区）" : "选拔赛（地煞{0}区）",
                                              zoneNumeral(data.space)));
    prefix_ = data.isStart == kRunning ? kEndPrefix : kStartPrefix;
    countdownLine_->setHtmlText(prefix_ + time(data.lessTime));
    startMain(data.lessTime);
    const std::string promoted = StringTool::changeTxt("已晋级人数：{0}  / 8 人", data.hadLevelUp);
    // Once the player is promoted, the wins and the need no longer matter: the number promoted
    // moves up to the fourth line and the fifth is hidden.
    if (data.isUp == 1) {
        line3_->setHtmlText("<font color='#00FF33'>已晋级淘汰赛</font>");
        line4_->setHtmlText(promoted);
        line5_->setVisible(false);
    } else {
        line3_->setHtmlText(StringTool::changeTxt("胜利场数：{0}场", data.winScreen));
        line4_->setHtmlText(StringTool::changeTxt("晋级需求：{0}场", data.needScreen));
        line5_->setHtmlText(promoted);
        line5_->setVisible(true);
    }
    matchBtn->setLabel("开始匹配");
    outcome_->setVisible(false);
    note_->setVisible(false);
    isStart_ = data.isStart;
    // Matching is offered only while the selection runs and the player is outside the arena scene.
    if (data.isStart == kRunning && !inArena()) {
        showMatchBtn();
        matchBtn->setEnabled(true);
        glowMatchBtn(true);
    } else {
        hideMatchBtn();
    }
    // Comes after the choice above because it overrules it: with 8 promoted the button goes, even
    // if the selection is still running.
    if (data.hadLevelUp >= kFullZone) {
        hideMatchBtn();
    }
}

void SingleFightingView::changeInfo(const KnockoutState& data) {
    takeWatchGroupOff();
    face_ = 2;
    if (data.progress == 0) {
        addChild(watchGroup_);
        watchCountdown_->setText(kStartPrefix + time(data.nextTime));
        // The end callback writes a zero itself, so the line finishes at zero whatever the last
        // tick showed.
        watch_->start(data.nextTime, {this, &SingleFightingView::onWatchTick},
                      {this, [this] { onWatchTick(0); }});
        return;
    }
    lessScreen_ = data.lessScreen;
    myWinScreen_ = data.myWinScreen;
    otherWinScreen_ = data.otherWinScreen;
    progress_ = data.progress;
    // A fresh state makes a delayed check left over from the previous countdown pointless; with
    // the flag down it returns without doing anything.
    zeroCheckPending_ = false;
    // The range check keeps the index valid, since at() throws outside the array. Any other
    // progress leaves the title as it was.
    if (data.progress >= kFirstRound && data.progress <= kFinal) {
        title_->setHtmlText(kRoundTitles.at(static_cast<std::size_t>(data.progress - kFirstRound)));
    }
    prefix_ = kNextPrefix;
    countdownLine_->setHtmlText("离下一场还有 " + time(data.nextTime));
    startMain(data.nextTime);
    line3_->setHtmlText(StringTool::changeTxt("您的胜场：{0}场", data.myWinScreen));
    line4_->setHtmlText(StringTool::changeTxt("对方胜场：{0}场", data.otherWinScreen));
    line5_->setHtmlText(StringTool::changeTxt("剩余场数：{0}场", data.lessScreen));
    line5_->setVisible(true);
    hideMatchBtn();
    outcome_->setVisible(false);
    note_->setVisible(false);

    std::string label;
    bool note = false;
    // Two wins decide the series when at most one bout is left, as at 2:0 with one to go or 2:1
    // with none. The cases below run in order and the last one that applies sets the label and the
    // note.
    const bool lastBouts = data.lessScreen == 0 || data.lessScreen == 1;
    if (data.isUp == 1) {
        label = kAdvanced;
        note = data.progress != kThirdPlace;
    }
    if (lastBouts && data.myWinScreen >= 2) {
        label = data.progress == kThirdPlace ? "<font color='#00FF33'>获得季军</font>"
                : data.progress == kFinal    ? "<font color='#00FF33'>获得冠军</font>"
                                             : kAdvanced;
        note = data.progress != kThirdPlace;
    }
    if (lastBouts && data.otherWinScreen >= 2) {
        label = data.progress == kThirdPlace ? "<font color='#00FF33'>获得殿军</font>"
                : data.progress == kFinal    ? "<font color='#00FF33'>获得亚军</font>"
                                             : kOut;
        note = true;
    }
    // No bouts left and no win on either side counts as being out.
    if (data.lessScreen == 0 && data.myWinScreen == 0 && data.otherWinScreen == 0) {
        label = kOut;
        note = true;
    }
    // Has to follow startMain, because showOutcome stops that countdown and gives its line to the
    // score. An undecided series has an empty label and goes on counting down.
    if (!label.empty()) {
        showOutcome(label, note);
    }
    // Has to come last: showOutcome writes the text about leaving into the same note and sets its
    // visibility. In the match for third place the note asks the finalists to wait instead,
    // whether or not the match is decided.
    if (data.progress == kThirdPlace) {
        note_->setHtmlText(kWaitForFinal);
        note_->setVisible(true);
    }
}

// Turns the panel into its final form. The countdown stops and its line is given to the score,
// which frees row 4 for the outcome; the match button goes too.
void SingleFightingView::showOutcome(const std::string& label, bool note) {
    outcome_->setHtmlText(label);
    outcome_->setVisible(true);
    note_->setHtmlText(kMayLeave);
    note_->setVisible(note);
    removTime();
    moveScoreUp();
    hideMatchBtn();
    line5_->setVisible(false);
}

// Writes the three score lines one row higher than changeInfo does. It reads the stored fields
// because the delayed check calls it too, when no state is at hand.
void SingleFightingView::moveScoreUp() {
    countdownLine_->setHtmlText(StringTool::changeTxt("您的胜场：{0}场", myWinScreen_));
    line3_->setHtmlText(StringTool::changeTxt("对方胜场：{0}场", otherWinScreen_));
    line4_->setHtmlText(StringTool::changeTxt("剩余场数：{0}场", lessScreen_));
}

void SingleFightingView::startMain(int seconds) {
    main_->start(seconds, {this, &SingleFightingView::onMainTick}, {this, &SingleFightingView::onMainEnd});
}

// Works out the prefix anew at each tick: the selection counts to its end while isStart_ is 1 and
// otherwise to its start, and the series counts to the next bout.
void SingleFightingView::writeCountdown(int seconds) {
    if (face_ == 1) {
        prefix_ = isStart_ == kRunning ? kEndPrefix : kStartPrefix;
    } else {
        prefix_ = kNextPrefix;
    }
    countdownLine_->setHtmlText(prefix_ + time(seconds));
}

void SingleFightingView::onMainTick(int left) {
    writeCountdown(left);
}

void SingleFightingView::onMainEnd() {
    writeCountdown(0);
    // Only the knock-out face goes on from zero. The flag stays up until the delayed check has run
    // or a new knock-out state with a progress other than 0 has come.
    if (face_ == 2) {
        zeroCheckPending_ = true;
        zeroCheck_.start(kZeroCheckDelay, {this, &SingleFightingView::onZeroTimeCheck});
    }
}

// Runs some time after the countdown reached zero. If no new series state has come and the player
// is outside the arena, it shows the player as advanced, with the stored score. The match for
// third place is left out.
void SingleFightingView::onZeroTimeCheck() {
    if (inArena() || !zeroCheckPending_ || progress_ == kThirdPlace) {
        return;
    }
    showOutcome(kAdvanced, true);
    zeroCheckPending_ = false;
}

void SingleFightingView::onWatchTick(int left) {
    watchCountdown_->setText(kStartPrefix + time(left));
}

void SingleFightingView::glowMatchBtn(bool on) {
    if (on) {
        glow_->beginGlow(matchBtn);
    } else {
        glow_->endGlow();
    }
    glowing_ = on;
}

void SingleFightingView::removTime() {
    main_->stop();
}

void SingleFightingView::showMatchBtn() {
    matchBtn->setVisible(true);
}

// Ends the glow along with the button. showMatchBtn does not start one, so the caller switches it
// on.
void SingleFightingView::hideMatchBtn() {
    matchBtn->setVisible(false);
    glowMatchBtn(false);
}

} // namespace korivan
