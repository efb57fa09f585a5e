/*
 * Shows the quiz's phase and countdown on the activity strip and invites the player to sign up.
 * The server's phase arrives as setTime followed by setShow, and a timer counts the seconds down
 * between phases. The invitation may wait for other prompts, so its conditions are checked again
 * when its turn comes. When the running phase counts out, or removeLogo is called from outside,
 * the icon leaves the strip, disposes itself and reports ANSWER_DISPOSE.
 */
#include "game/quiz/view/AnswerLogo.hpp"

#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "game/hud/events.hpp"
#include "game/quiz/AnswerController.hpp"
#include "game/quiz/events.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "platform/Timer.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/openInTurn.hpp"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace korivan {
namespace {

/// The icon counts the phase's seconds as the server does, so that it reads 00:00 only when the phase ends.
constexpr int kTickMs = 1000;
constexpr int kMinutesAndSeconds = 2;
constexpr double kTextWidth = 70;
constexpr std::uint32_t kTextColor = 0xFFF600;
constexpr GlowFilter kEdge{.color = 0x1A0A00, .blurX = 3, .blurY = 3, .strength = 6};
// These labels are also the icon's state: setShow writes one into _show, and tick, onTap and the
// waiting invitation compare against it. Any other text in that field would make them miss the
// phase.
constexpr const char* kPreparingLabel = "准备中";
constexpr const char* kSigningUpLabel = "报名中";
constexpr const char* kRunningLabel = "答题中";
// Kept apart from the colour markup around it, because withdrawInvitation searches the alert's
// text for this sentence.
constexpr std::string_view kInvitation = "是否参加答题活动？";

// Null stands for a phase without a tip, and setTips then leaves the present tip in place.
const char* tipOf(int phase) {
    switch (phase) {
    case AnswerLogo::kPreparing:
        return "答题活动马上就要开启报名了，请30级以上玩家准备报名。为了安全起见建议回城。";
    case AnswerLogo::kSigningUp: return "答题活动正在报名中";
    case AnswerLogo::kRunning: return "答题中";
    default: return nullptr;
    }
}

Ref<CustomTextfield> addIconText(AnswerLogo& logo, double y, const char* text, const char* name) {
    auto field = addLabel(logo, text,
                          {.x = -6,
                           .y = y,
                           .width = kTextWidth,
                           .size = 14,
                           .color = kTextColor,
                           .align = TextAlign::Center,
                           .bold = true,
                           .name = name});
    field->setFont("宋体");
    field->setFilters({kEdge});
    field->setMouseEnabled(false);
    field->setSelectable(false);
    return field;
}

} // namespace

AnswerLogo::AnswerLogo() {
    setName("answerLogo");
    _logo = placeSymbol(*this, "answer_logo");
    _logo->setName("answerLogoPicture");
    _logo->addEventListener(MouseEvent::MOUSE_DOWN, this, &AnswerLogo::onTap);
    // The symbol is held as a plain display object, and button mode is set only if it is a Sprite.
    if (const auto button = _logo.as<Sprite>()) {
        button->setButtonMode(true);
    }
    _time = addIconText(*this, _logo->height(), "00:00", "answerLogoTime");
    _show = addIconText(*this, _logo->height() + 16, kRunningLabel, "answerLogoPhase");
    _tips = ToolTipManager::getInstance().setToolTip(Ref<InteractiveObject>(_logo.as<InteractiveObject>()),
                                                     tipOf(kRunning));
}

AnswerLogo::~AnswerLogo() = default;

void AnswerLogo::addLogo() {
    bus().dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, Ref<DisplayObject>(this));
}

void AnswerLogo::removeLogo() {
    // The strip and the controller may both drop their references during these dispatches; this
    // one keeps the icon alive until the method ends.
    const Ref<AnswerLogo> self(this);
    bus().dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, Ref<DisplayObject>(this));
    dispose();
    bus().dispatchEvent(EventName::ANSWER_DISPOSE, 1);
}

// Restarts the countdown, reusing the timer if there is one. With 0 the icon reads 00:00 and the
// timer is not started, so tick does not end the phase and it lasts until the server names
// another.
void AnswerLogo::setTime(int seconds) {
    if (seconds < 0) {
        return;
    }
    _remain = seconds;
    showRemain();
    if (!_timer) {
        _timer = make<Timer>(kTickMs, seconds);
        _timer->onTick({this, &AnswerLogo::tick});
    } else {
        _timer->reset();
        _timer->setRepeatCount(seconds);
    }
    if (seconds > 0) {
        _timer->start();
    }
}

// What happens at zero depends on the phase: the running quiz takes the icon away, the sign-up
// only drops its question, and the preparing phase just stops at 00:00.
void AnswerLogo::tick() {
    --_remain;
    showRemain();
    if (_remain > 0) {
        return;
    }
    _timer->stop();
    _remain = 0;
    if (_show->text() == kRunningLabel) {
        // This disposes the icon and clears _timer, so nothing may use the timer after it.
        removeLogo();
    } else if (_show->text() == kSigningUpLabel) {
        withdrawInvitation();
    }
}

void AnswerLogo::showRemain() {
    _time->setText(DateUtil::getBiaoString(std::max(0, _remain), kMinutesAndSeconds));
}

void AnswerLogo::setShow(int phase) {
    switch (phase) {
    case kPreparing:
        _show->setText(kPreparingLabel);
        withdrawInvitation();
        break;
    case kSigningUp:
        _show->setText(kSigningUpLabel);
        if (!_isSignUp) {
            // Unasked, it waits for a talk or a counting prompt to close, and for a fight that holds what
            // comes by itself away, as a bout of the championship, to be over; it is asked then if still
            // open. A count of 0 never ends the sign-up.
            afterTheTalk({this, [this, endless = _remain == 0] {
                              // Whether the count is endless is noted now, since later a _remain
                              // of 0 could also mean that it ran out. After setTime(60) a question
                              // whose turn comes at 0 is dropped; after setTime(0) it is still
                              // asked.
                              afterTheHoldAway({this, [this, endless] {
                                                    // While the question waited, the player may have
                                                    // signed up, the phase may have changed, or the
                                                    // controller may have let this icon go; any of these
                                                    // drops it.
                                                    if (!_isSignUp && (_remain > 0 || endless) &&
                                                        _show->text() == kSigningUpLabel &&
                                                        AnswerController::getInstance().answerLogo().get() ==
                                                            this) {
                                                        askToTakePart();
                                                    }
                                                }});
                          }});
        }
        break;
    case kRunning:
        _show->setText(kRunningLabel);
        withdrawInvitation();
        break;
    default: break;
    }
}

void AnswerLogo::setTips(int phase) {
    if (const char* tip = tipOf(phase); tip != nullptr && _tips) {
        _tips->setTips(std::string(tip));
    }
}

void AnswerLogo::setSignUp(bool signedUp) {
    _isSignUp = signedUp;
    if (signedUp) {
        withdrawInvitation();
    }
}

// Yes dispatches SHOW_UI_ANSWER, which asks the server to sign the role up; no has no callback.
// The alert is held weakly, so the icon does not keep a closed box alive.
void AnswerLogo::askToTakePart() {
    _invitation = Alert::show(fmt::format("<font color='#FFFF00'>{}</font>", kInvitation), {}, Alert::kYesNo,
                              {this, [] { bus().dispatchEvent(EventName::SHOW_UI_ANSWER); }}, {},
                              Alert::YESLABEL, Alert::NOLABEL, false);
}

void AnswerLogo::withdrawInvitation() {
    // A 是 after the sign-up could only be refused. The box may since have been answered and given to
    // another question, which stays.
    const Ref<Alert> invitation = std::exchange(_invitation, {}).lock();
    if (invitation && invitation->awaitsAnswer() &&
        invitation->text().find(kInvitation) != std::string::npos) {
        invitation->close();
    }
}

// During the sign-up a tap asks again, even if the invitation was declined or withdrawn before.
// While the quiz runs it requests the window, unless that is already showing.
void AnswerLogo::onTap() {
    const std::string label = _show->text();
    if (!_isSignUp && label == kSigningUpLabel) {
        askToTakePart();
    }
    if (label == kRunningLabel && !AnswerController::getInstance().isAnswerViewPop()) {
        bus().dispatchEvent(EventName::SHOW_UI_ANSWER);
    }
}

// The timer stops before the base is disposed, so that no tick reaches an icon that is gone.
void AnswerLogo::dispose() {
    withdrawInvitation();
    if (_timer) {
        _timer->stop();
        _timer = nullptr;
    }
    if (_tips) {
        _tips->dispose();
        _tips = nullptr;
    }
    _isSignUp = false;
    _remain = 0;
    Sprite::dispose();
}

} // namespace korivan
