/*
 * Plays the dialogue that opens or ends a story chapter, one line at a time, with the speaker's
 * portrait and text typed out by a timer. updateStart and updateEnd choose the list and showLine
 * sets up a line. A tap first completes a line still being typed, and the next tap moves on. After
 * the last line the dialogue closes, and an ending passes the stored score to the result view.
 * lev_, step_ and the two flags remember the position between taps, while charList_ holds what is
 * still to be typed.
 */
#include "game/dungeons/view/SingleCopyDialog.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "game/dungeons/SingleCopyModel.hpp"
#include "game/dungeons/view/SingleCopyHelper.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "platform/Timer.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>
#include <string>

namespace korivan {
namespace {

constexpr double kShade = 0.4;
constexpr double kBandAlpha = 0.65;
constexpr double kBandHeight = 150;
constexpr double kPortraitX = 100;
constexpr double kPortraitTop = 400;
constexpr double kPortraitTopOnResize = 350;
constexpr double kTextWidth = 500;
constexpr double kButtonRight = 330;
constexpr double kButtonWidth = 60;
constexpr int kButtonStyle = 17;
/// This speaker's narrow portrait leaves its text further right.
constexpr int kNarrowSpeaker = 21065;
constexpr double kNarrowWidth = 300;
constexpr double kNarrowTextX = 465;
constexpr const char* kPortraits = "assets/mapAssets/taskDialog/";
constexpr const char* kGoOn = "继续";
constexpr const char* kDone = "完成";
/// A player taps on through the lines at her own pace: the next tap after the last line, meant for the
/// dialogue, goes to nothing that its lower band covered, such as a potion of the bottom bar under its
/// button.
constexpr std::int64_t kPaceMilliseconds = 800;

void paint(Sprite& sprite, double alpha, double width, double height) {
    // The same sprite is painted again on each resize, so the old rectangle must go or the
    // translucent layers would add up.
    sprite.graphics().clear();
    sprite.graphics().beginFill(0x000000, alpha).drawRect(0, 0, width, height);
}

} // namespace

SingleCopyDialog::SingleCopyDialog() {
    setName("singleCopyDialog");
    totalBG_ = add<Sprite>();
    upBG_ = add<Sprite>();
    downBG_ = add<Sprite>();
    upBG_->setMouseEnabled(false);
    downBG_->setMouseEnabled(false);
    txt_ = addLabel(*this, "", {.size = 15, .wrap = true, .leading = 4, .name = "singleCopyDialogText"});
    txt_->setMouseEnabled(false);
    btn_ = make<CustomButton>(kButtonStyle, "", kButtonWidth);
    btn_->setName("singleCopyDialogButton");
    btn_->setLabel(kGoOn);
    addChild(btn_);
    // The two bands and the text ignore the mouse, so a tap on them reaches this full-screen
    // shade. The shade and the button share one handler.
    totalBG_->addEventListener(MouseEvent::CLICK, this, &SingleCopyDialog::onTap);
    btn_->addEventListener(MouseEvent::CLICK, this, &SingleCopyDialog::onTap);
    GameDispatcher::getInstance().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                       &SingleCopyDialog::onResize);
    // Gives the first layout; there is no portrait yet, which onResize allows for.
    onResize();
}

SingleCopyDialog::~SingleCopyDialog() {
    stopTyping();
}

void SingleCopyDialog::setIsPop(bool shown) {
    // Asking for the present state changes nothing, so invitations are held and released once per
    // change.
    if (shown == isPop_) {
        return;
    }
    isPop_ = shown;
    if (shown) {
        const Ref<Sprite> layer = LayerManager::windowLayer();
        if (!layer->contains(Ref<DisplayObject>(this))) {
            layer->addChild(Ref<DisplayObject>(this));
        }
        NotificationsManager::getInstance().setVisible(false);
    } else {
        removeFromParent();
    }
    // Its shade takes every tap, so an event's invitation waits for the dialogue rather than open under it.
    holdInvitationsDuring(*this, shown);
}

void SingleCopyDialog::updateStart(int key, int step) {
    showLine(key, step, true);
}

void SingleCopyDialog::updateEnd(int key, int step) {
    showLine(key, step, false);
}

void SingleCopyDialog::showLine(int key, int step, bool opening) {
    lev_ = key;
    step_ = step;
    isStart_ = opening;
    isEnd_ = !opening;
    const SingleCopyVo* chapter = SingleCopyModel::getInstance().chapterOf(key);
    const std::vector<SpeakVo>* lines = chapter == nullptr ? nullptr
                                        : opening          ? &chapter->startList
                                                           : &chapter->endList;
    // Steps count from 1. A chapter that is unknown or has no lines closes the dialogue at step 1;
    // a later step out of range leaves the current line standing.
    if (lines == nullptr || step < 1 || step > std::ssize(*lines)) {
        if (step == 1) {
            setIsPop(false);
        }
        return;
    }
    vo_ = lines->at(static_cast<std::size_t>(step - 1));
    charList_ = text::toUtf16(vo_->saying);
    str_.clear();

    if (dialogBG_) {
        dialogBG_->removeFromParent();
        dialogBG_->dispose();
    }
    txt_->setText("");
    // Speaker 0 is the player, whose picture is named by career and sex: career 2 and sex 1 give
    // 21.png. Others use their own id.
    const std::string picture = vo_->id == 0
                                    ? std::to_string(ownRole().career) + std::to_string(ownRole().sex())
                                    : std::to_string(vo_->id);
    dialogBG_ = make<PicLoadingContent>(kPortraits + picture + ".png");
    dialogBG_->setName("singleCopyPortrait");
    // The portrait stands on the bottom edge, but one lower than 400, including one with no height
    // yet, is placed as if it were 400 high. On a screen 600 high its top is then at 200.
    dialogBG_->move(kPortraitX, StageProxy::height() - std::max(dialogBG_->height(), kPortraitTop));
    dialogBG_->setTouchable(false);
    // Needs the portrait's x and width, so it follows the move.
    placeText(opening);
    // Inserted at the text's index, which puts the portrait just beneath the text and above the
    // bands.
    addChildAt(dialogBG_, getChildIndex(txt_));
    // The label is also the state that onTap reads: of three lines, the first two say to go on and
    // the third ends the dialogue.
    btn_->setLabel(step < std::ssize(*lines) ? kGoOn : kDone);

    // A timer left from the previous line would type alongside the new one.
    stopTyping();
    setInterval_ = make<Timer>(kTypingMs);
    setInterval_->onTick({this, &SingleCopyDialog::typeOne});
    setInterval_->start();
}

void SingleCopyDialog::placeText(bool opening) {
    double x = 0;
    const double portraitWidth = dialogBG_->width();
    if (opening && vo_->id == kNarrowSpeaker && portraitWidth < kNarrowWidth) {
        x = dialogBG_->x() + kNarrowTextX;
    } else {
        // A portrait counts as at least 300 wide. With x 100 and width 250, the text starts at 450
        // in an opening and at 500 in an ending.
        x = dialogBG_->x() + std::max(portraitWidth, kNarrowWidth) + (opening ? 50 : 100);
    }
    txt_->setX(x);
    // At most 500 wide, and less where the screen ends sooner: from 565 on a screen 1000 wide, 435
    // remain.
    txt_->setWidth(std::min(StageProxy::width() - x, kTextWidth));
    txt_->setWordWrap(true);
}

void SingleCopyDialog::typeOne() {
    if (charList_.empty()) {
        stopTyping();
        return;
    }
    // One UTF-16 unit moves from the waiting text to the shown text per tick, and the whole line
    // is rendered again because the speaker's name and colours surround it.
    str_.push_back(charList_.front());
    charList_.erase(0, 1);
    txt_->setHtmlText(speakerLine(text::fromUtf16(str_)));
}

std::string SingleCopyDialog::speakerLine(const std::string& shown) const {
    // Speaker 0, or no line at all, takes the player's own name.
    const std::string name = vo_ && vo_->id != 0 ? vo_->npcName : ownRole().name();
    return "<font color='#ffff00'>" + text::escapeMarkup(name) + ":</font>\n      <font color='#00ff00'>" +
           shown + "</font>";
}

void SingleCopyDialog::onTap() {
    if (!charList_.empty()) {
        stopTyping();
        if (vo_) {
            txt_->setHtmlText(speakerLine(vo_->saying));
        }
        str_.clear();
        // An empty charList_ marks the line as complete, so the next tap goes past this branch.
        charList_.clear();
        return;
    }
    if (btn_->label() == kGoOn) {
        if (isStart_) {
            updateStart(lev_, step_ + 1);
        } else if (isEnd_) {
            updateEnd(lev_, step_ + 1);
        }
        return;
    }
    // Before the result comes up, which is no part of what the dialogue covered.
    Stage::getInstance().guardPresses(*downBG_, kPaceMilliseconds);
    const std::optional<SCMD35013>& score = SingleCopyModel::getInstance().scmd35013;
    // An opening skips this, and so does an ending whose score has not arrived.
    if (isEnd_ && score) {
        SingleCopyHelper& result = SingleCopyHelper::getInstance();
        result.updateEndInfo(score->a_num, score->b_time, score->c_timePoint, score->d_hp, score->e_hpPoint,
                             score->f_totalPoint, score->g_grade);
        result.gameOver();
    }
    isStart_ = false;
    isEnd_ = false;
    step_ = 0;
    // The position is cleared before closing, so nothing of this dialogue carries over to the
    // next.
    vo_.reset();
    setIsPop(false);
}

void SingleCopyDialog::onResize() {
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    paint(*totalBG_, kShade, width, height);
    paint(*upBG_, kBandAlpha, width, kBandHeight);
    paint(*downBG_, kBandAlpha, width, kBandHeight);
    // The lower band carries the text and the button, which are placed from its top: on a screen
    // 600 high the band starts at 450, the text at 460 and the button at 550.
    downBG_->setY(height - kBandHeight);
    txt_->setY(downBG_->y() + 10);
    btn_->move(width - kButtonRight, downBG_->y() + 100);
    if (dialogBG_) {
        dialogBG_->setY(height - std::max(dialogBG_->height(), kPortraitTopOnResize));
    }
}

void SingleCopyDialog::stopTyping() {
    // Called from several places, also when no line is being typed, hence the check.
    if (setInterval_) {
        setInterval_->stop();
        setInterval_.reset();
    }
}

} // namespace korivan
