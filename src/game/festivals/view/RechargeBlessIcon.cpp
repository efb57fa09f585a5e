/*
 * Shows an activity icon with the time left until the event's end, and opens the blessing when
 * tapped. setIconInfo stores the end and starts a timer whose steps rewrite the text; at zero the
 * step calls hideTheIcon, which ends the timer and dispatches ACTIVITY_CLEAR_ICON. A tap goes
 * through enter, which checks the player's level before dispatching ENTRANCE_RECHARGEBLESS.
 */
#include "game/festivals/view/RechargeBlessIcon.hpp"

#include "core/DateUtil.hpp"
#include "core/TimerManager.hpp"
#include "game/festivals/events.hpp"
#include "game/hud/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/MainController.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kBlessingLevel = 40;
constexpr int kStepMs = 1000;
constexpr double kTextBelow = 2;
constexpr double kTextWidth = 130;
constexpr std::uint32_t kTextColor = 0xFFF600;
constexpr GlowFilter kInnerEdge{.color = 0x1A0A00, .blurX = 2, .blurY = 2, .strength = 6};
constexpr GlowFilter kOuterEdge{.color = 0x000000, .blurX = 4, .blurY = 4, .strength = 2};

} // namespace

RechargeBlessIcon::RechargeBlessIcon() {
    setName("rechargeBlessIcon");
    button_ = placeSymbol(*this, "rechargeBlessIcon");
    onTap(button_, {this, &RechargeBlessIcon::enter});
    // Centred under the button, so that the countdown stays under its own icon in the strip.
    time_ = addLabel(*this, "",
                     {.x = (button_->width() - kTextWidth) / 2,
                      .y = button_->height() + kTextBelow,
                      .width = kTextWidth,
                      .size = 14,
                      .color = kTextColor,
                      .align = TextAlign::Center,
                      .bold = true,
                      .wrap = true,
                      .name = "rechargeBlessTime"});
    time_->setFont("宋体");
    time_->setFilters({kInnerEdge, kOuterEdge});
    time_->setMouseEnabled(false);
    time_->setSelectable(false);
    tip_ = ToolTipManager::getInstance().setToolTip(Ref<InteractiveObject>(this), "点击进行祈福");
    // Scaling the whole sprite comes last, because the layout above is worked out from the
    // button's unscaled size.
    AssetManagement::scaleDisPlay(*this);
}

RechargeBlessIcon::~RechargeBlessIcon() = default;

void RechargeBlessIcon::setIconInfo(int /*beginTime*/, int endTime) {
    endTime_ = endTime;
    const std::int64_t left = secondsLeft();
    // An end already passed starts no countdown and leaves the text alone. Exactly 0 goes on: the
    // zero time is shown, and the next step takes the icon away.
    if (left < 0) {
        return;
    }
    showSecondsLeft(left);
    TimerManager::getInstance().add(kStepMs, {this, &RechargeBlessIcon::step});
}

void RechargeBlessIcon::closeTip() {
    if (tip_) {
        tip_->clearFunction();
    }
}

void RechargeBlessIcon::hideTheIcon() {
    TimerManager::getInstance().remove({this, &RechargeBlessIcon::step});
    // The icon does not detach itself; it passes itself along, so that a listener knows which icon
    // to clear.
    GameDispatcher::getInstance().dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, this);
}

std::int64_t RechargeBlessIcon::secondsLeft() const {
    // Both come from the server, so their difference may not fit an int.
    return std::int64_t{endTime_} - MainController::getInstance().loginTime();
}

void RechargeBlessIcon::step() {
    // The remainder is worked out afresh at each step instead of being counted down, so an end
    // changed by setIconInfo takes effect at the next one.
    const std::int64_t left = secondsLeft();
    if (left <= 0) {
        hideTheIcon();
    } else {
        showSecondsLeft(left);
    }
}

void RechargeBlessIcon::showSecondsLeft(std::int64_t seconds) {
    // A double holds whole seconds exactly far beyond the range of any difference of two ints, so
    // the cast loses nothing.
    time_->setText("离结束仅剩：\n" + DateUtil::getBiaoString(static_cast<double>(seconds)));
}

void RechargeBlessIcon::enter() {
    // Level 40 itself is admitted and 39 is refused. The toast spells the number out, so it has to
    // change together with kBlessingLevel.
    if (ownRole().lev() < kBlessingLevel) {
        toast("40级以上方可祈福");
        return;
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::ENTRANCE_RECHARGEBLESS);
}

} // namespace korivan
