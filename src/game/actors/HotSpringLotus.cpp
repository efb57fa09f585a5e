/*
 * Shows the lotus symbol and keeps the hover flag that isHit reads. Gathering sets the same flag,
 * so the lotus stays hit until cancelCountdown, wherever the pointer is.
 */
#include "game/actors/HotSpringLotus.hpp"

#include "display/events.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr Point kSelectionPlace{45, 70};

} // namespace

HotSpringLotus::HotSpringLotus(int column, int row) : xx(column), yy(row) {
    removeChild(shadowLayer);
    placeSymbol(*bodyLayer, "hotSpringLotus");
    selectLayer->move(kSelectionPlace);
    addEventListener(MouseEvent::MOUSE_OVER, this, &HotSpringLotus::onPointerEntered);
    addEventListener(MouseEvent::MOUSE_OUT, this, &HotSpringLotus::onPointerLeft);
}

void HotSpringLotus::startCountdown() {
    isHovered_ = true;
    isGettingLotus = true;
}

void HotSpringLotus::cancelCountdown() {
    isHovered_ = false;
    isGettingLotus = false;
}

void HotSpringLotus::onPointerEntered() {
    setButtonMode(true);
    isHovered_ = true;
}

void HotSpringLotus::onPointerLeft() {
    setButtonMode(false);
    // Leaving clears the flag only when no gathering runs; otherwise the countdown would lose its
    // hit state.
    isHovered_ = isGettingLotus;
}

} // namespace korivan
