/*
 * Shows an activity's icon with a countdown and a tooltip. `restartByNewTime` starts a one-second
 * timer, and each tick rewrites the text, refits the area that takes presses and renews the
 * tooltip; the last tick hands over to the time-out callback. The battlefield icon also reads its
 * state from `GymkhanaManager` on every tick. `dispose` and `restore` take the icon off and put it
 * back while the button object and its timer live on.
 */
#include "game/hud/view/ActivityIconButton.hpp"

#include "core/DateUtil.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "platform/Timer.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <limits>

namespace korivan {
namespace {

constexpr int kSecond = 1000;
constexpr double kTextBox = 60;
/// Two lines under an icon of the second line just fit into the strip.
constexpr double kTextLeading = -3;
constexpr std::uint32_t kTextColor = 0xFFF600;
constexpr int kMinutesAndSeconds = 2;
constexpr int kGuildWarScene = 520;

// The order matters: the values are compared with `GymkhanaManager`'s `curState`, from 0 for not
// signed up to 4 for three camps.
enum BattlefieldState { kNotSignedUp, kSignedUp, kPreparing, kRunning, kRunningWithThreeCamps };

std::string battlefieldTip(const std::string& time) {
    switch (GymkhanaManager::getInstance().curState) {
    case kNotSignedUp:
        return "报名剩余时间：" + time +
               "\n亲爱的玩家请注意，战场即将开启！花费1000铜币报名进入\n（需要达到35级）。组队或副本场景内无法进入。";
    case kSignedUp: return "亲爱的玩家，您已经报名了，请耐心等待战场开启！";
    case kPreparing: return "战场准备剩余时间：" + time + "\n";
    case kRunning:
    case kRunningWithThreeCamps: return "离战场结束剩余时间:" + time + "\n";
    default: return {};
    }
}

// The result may be empty when no instance can be made from the name, so the other methods check
// the icon before they use it.
Ref<InteractiveObject> makeIcon(int type, const std::string& name) {
    if (ActivityIconType::isCreateByPic(type)) {
        return make<PicLoadingContent>(name);
    }
    return Reflection::createInstance<InteractiveObject>(name);
}

} // namespace

ActivityIconButton::ActivityIconButton(int type, const std::string& iconName, std::string_view text, int x,
                                       int y)
    : iconType(type), icon_(makeIcon(type, iconName)) {
    // The button's own area takes no presses; the icon does, and so does the text while it is
    // shown.
    setMouseEnabled(false);
    if (icon_) {
        icon_->move(x, y);
        // A release counts only after a press on the icon: the press that closes a window lying over the
        // icon must not open the icon's feature as well.
        icon_->addEventListener(MouseEvent::CLICK, this,
                                [this](const MouseEvent& event) { onClick_(event); });
    }
    if (const auto sprite = icon_.as<Sprite>()) {
        sprite->setButtonMode(true);
    }
    timeText_ = addLabel(*this, text,
                         {.y = kTextBox,
                          .width = kTextBox,
                          .color = kTextColor,
                          .align = TextAlign::Center,
                          .bold = true,
                          .leading = kTextLeading});
    timeText_->setHeight(kTextBox);
    holdPressesOnText();
    restore();
    AssetManagement::scaleDisPlay(*this);
}

// Defaulted here because the header only declares `TextField`, `Timer` and `TipHelps`, while their
// full types are known in this file.
ActivityIconButton::~ActivityIconButton() = default;

void ActivityIconButton::restartByNewTime(std::uint32_t seconds) {
    // Larger values would turn negative as an `int`, so 4294967295 becomes 2147483647.
    seconds_ = static_cast<int>(std::min<std::uint32_t>(seconds, std::numeric_limits<int>::max()));
    // A timer still running from an earlier call must not go on ticking or report a time-out
    // beside the new one.
    if (timer_) {
        timer_->stop();
    }
    timer_ = make<Timer>(kSecond, seconds_);
    timer_->onTick({this, &ActivityIconButton::onTick});
    timer_->onComplete({this, &ActivityIconButton::onCountdownOver});
    timer_->start();
    setVisible(true);
}

void ActivityIconButton::onTick() {
    // The time left comes from counted ticks, not from a clock: 90 seconds after 30 ticks leaves
    // 60.
    const int left = std::max(seconds_ - timer_->currentCount(), 0);
    const std::string text = DateUtil::getBiaoString(left, kMinutesAndSeconds) + stateLine();
    timeText_->setText(text);
    // Must follow the new text, since both the height and whether presses are held depend on it.
    holdPressesOnText();
    setTips(tipFor(text));
}

void ActivityIconButton::holdPressesOnText() {
    // A press on a shown countdown calls nothing, yet must not reach the scene under the strip either. An
    // empty one stays out of the button, which then reaches no further than its picture.
    const bool shown = !timeText_->text().empty();
    timeText_->setMouseEnabled(shown);
    // The box reaches down only as far as the lines go: below them the world takes the taps, and a player
    // standing under the icon can be chosen.
    timeText_->setHeight(shown ? std::min(kTextBox, timeText_->textHeight() + 2 * TextField::kGutter)
                               : kTextBox);
    if (!shown) {
        timeText_->removeFromParent();
    } else if (!timeText_->parent()) {
        addChild(timeText_);
    }
}

void ActivityIconButton::onCountdownOver() {
    // The timer is let go before the callback runs, because the callback may start a new
    // countdown; the other order would throw that new timer away.
    timer_.reset();
    onTimeOut_();
}

// Adds a second line for the battlefield icon alone. With three camps, a negative `reliveTimes`
// marks a spectator, but only while the player is on the field.
std::string ActivityIconButton::stateLine() const {
    if (iconType != ActivityIconType::Icon_sportenter) {
        return {};
    }
    const GymkhanaManager& battlefield = GymkhanaManager::getInstance();
    const bool isOnField = SceneManager::getInstance().sceneKind() == SceneKind::kBattlefield;
    switch (battlefield.curState) {
    case kNotSignedUp: return "\n未报名";
    case kSignedUp: return "\n已报名";
    case kRunningWithThreeCamps: return battlefield.reliveTimes < 0 && isOnField ? "\n观战状态" : "";
    default: return {};
    }
}

std::string ActivityIconButton::tipFor(const std::string& timeText) const {
    std::string tip = "剩余时间:" + timeText;
    switch (iconType) {
    case ActivityIconType::ICON_battleground:
        // The hint on where to enter is dropped once the player is in the guild war scene.
        if (SceneManager::getInstance().currentId != kGuildWarScene) {
            tip += "\n请前往帮派领地【茎荒使者】处进入帮战";
        }
        return tip;
    case ActivityIconType::ICON_doubleExp:
    // These two show the fixed text given to `setTipStr`, without the countdown.
    case ActivityIconType::ICON_freshHelp: return tipStr_;
    case ActivityIconType::Icon_sportenter: return battlefieldTip(timeText);
    default: return tip;
    }
}

// Takes its text by value because `restore` passes `tips_` itself: the copy exists before the
// member is overwritten. Keeping the text also lets `restore` rebuild the tooltip.
void ActivityIconButton::setTips(std::string text) {
    tips_ = std::move(text);
    if (!tipHelps_) {
        tipHelps_ = make<TipHelps>();
    }
    tipHelps_->setToolTips(getTipDisplayObject(), tips_);
}

void ActivityIconButton::setTimeTextVisible(bool visible) {
    timeText_->setVisible(visible);
}

Ref<InteractiveObject> ActivityIconButton::getTipDisplayObject() {
    return icon_ ? icon_ : Ref<InteractiveObject>(this);
}

int ActivityIconButton::currentFrame() const {
    const auto clip = icon_.as<MovieClip>();
    return clip ? clip->currentFrame() : 1;
}

void ActivityIconButton::gotoAndStop(int frame) {
    if (const auto clip = icon_.as<MovieClip>()) {
        clip->gotoAndStop(frame);
    }
}

void ActivityIconButton::gotoPlay() {
    if (const auto clip = icon_.as<MovieClip>()) {
        clip->play();
    }
}

void ActivityIconButton::stopMC() {
    if (const auto clip = icon_.as<MovieClip>()) {
        clip->stop();
    }
}

void ActivityIconButton::dispose() {
    removeChild(icon_);
    // The member is emptied first, so a second `dispose` finds no tooltip and the next `setTips`
    // makes a fresh one.
    if (const Ref<TipHelps> tooltip = std::exchange(tipHelps_, nullptr)) {
        tooltip->dispose();
    }
}

void ActivityIconButton::restore() {
    if (icon_) {
        // Index 0 puts the icon beneath the countdown, which may already be a child.
        addChildAt(icon_, 0);
    }
    // Empty while the constructor runs, so no tooltip is made before there is a text for it.
    if (!tips_.empty()) {
        setTips(tips_);
    }
}

} // namespace korivan
