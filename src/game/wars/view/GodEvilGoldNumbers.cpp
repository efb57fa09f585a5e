/*
 * Shows a coin and a number that scrolls upward when the value changes. setValue stores the figure
 * and starts roll(), which moves the old number out and a new one in; rolled() then drops the old
 * one and starts again if a value came meanwhile. _isChanging keeps two rolls from overlapping.
 */
#include "game/wars/view/GodEvilGoldNumbers.hpp"

#include "display/Ease.hpp"
#include "display/Tween.hpp"
#include "display/events.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/sync/SceneController.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomNumber.hpp"

namespace korivan {
namespace {

constexpr double kNumberX = 40;
constexpr double kNumberY = 10;
constexpr double kRise = 30;
constexpr double kFaded = 0.2;
constexpr double kRollSeconds = 0.7;

} // namespace

GodEvilGoldNumbers::GodEvilGoldNumbers() {
    setName("godEvilGoldNumbers");
    setMouseEnabled(false);
    const Ref<PicLoadingContent> coin =
        place<PicLoadingContent>(*this, 0, 0, "assets/icon/goodsPic/coin.png");
    coin->setName("coin");
    ToolTipManager::getInstance().setToolTip(coin, "Korivan诛魔中获得的绑定铜");
    addEventListener(MouseEvent::CLICK, this, [](const MouseEvent& event) {
        // The handler's event is const, so a copy is passed on, and a click here reaches the scene
        // as a press.
        MouseEvent press = event;
        SceneController::getInstance().GetScene().dispatchEvent(MouseEvent::MOUSE_DOWN, press);
    });
    // Brings in the starting 0 with no old number to push out; a value set during this first roll
    // waits its turn.
    roll();
}

void GodEvilGoldNumbers::setValue(int value) {
    if (value == _curValue) {
        return;
    }
    // Stored even during a roll, so value() can run ahead of the figure shown. If 8 and then 12
    // arrive while 5 rolls in, 8 is skipped and 12 comes next.
    _curValue = value;
    if (_isChanging) {
        _hasNewValue = true;
        return;
    }
    roll();
}

void GodEvilGoldNumbers::roll() {
    _isChanging = true;
    // Cleared here because the number built below already takes the latest value.
    _hasNewValue = false;
    tmpNumber = place<CustomNumber>(*this, kNumberX, kNumberY + kRise, _curValue);
    tmpNumber->setName("incoming");
    tmpNumber->setAlpha(kFaded);
    if (curNumber) {
        Tween::to(curNumber, kRollSeconds, {.y = kNumberY - kRise, .alpha = kFaded, .ease = Ease::linear});
    }
    // The new number climbs from 40 to 10 while the old one goes from 10 to -20. Both take the
    // same time, so one callback ends the roll for both.
    Tween::to(
        tmpNumber, kRollSeconds,
        {.y = kNumberY, .alpha = 1, .ease = Ease::linear, .onComplete = {this, &GodEvilGoldNumbers::rolled}});
}

void GodEvilGoldNumbers::rolled() {
    if (curNumber) {
        curNumber->removeFromParent();
        curNumber->dispose();
    }
    curNumber = std::exchange(tmpNumber, nullptr);
    curNumber->setName("number");
    _isChanging = false;
    if (_hasNewValue) {
        roll();
    }
}

} // namespace korivan
