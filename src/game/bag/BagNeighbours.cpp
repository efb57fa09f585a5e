/*
 * Places the bag and one open neighbour side by side by tweening their positions. The windows are
 * held weakly, and `shown` turns such a reference into a window to move or into none. The order of
 * the tests decides which neighbour counts when several are open.
 */
#include "game/bag/BagNeighbours.hpp"

#include "display/Tween.hpp"
#include "ui/StageProxy.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr double kSlideSeconds = 0.3;
constexpr double kClothesRoomOverlap = 33;

} // namespace

void BagNeighbours::slideTo(PopContainer& window, double x) {
    Tween::to(&window, kSlideSeconds, {.x = x});
}

void BagNeighbours::slideToCentre(PopContainer& window) {
    Tween::to(
        &window, kSlideSeconds,
        {.x = (StageProxy::width() - window.width()) / 2, .y = (StageProxy::height() - window.height()) / 2});
}

Ref<PopContainer> BagNeighbours::shown(const Weak<PopContainer>& window) {
    return window && window->isPop() ? window.lock() : nullptr;
}

void BagNeighbours::makeRoomFor(PopContainer& bag) const {
    // Floored to a whole number: a stage 1001 wide gives 500, so a bag 400 wide goes to 100 and
    // the warehouse beside it to 500.
    const double middle = std::floor(StageProxy::width() / 2);
    if (const auto character = shown(figure)) {
        slideTo(*character, middle - bag.width());
        slideTo(bag, middle);
    } else if (const auto store = shown(warehouse)) {
        slideTo(bag, middle - bag.width());
        slideTo(*store, middle);
    } else if (const auto collection = shown(clothesRoom)) {
        slideTo(bag, middle - bag.width());
        // The bag ends at the middle and the collection starts 33 before it, so the two overlap by
        // that much.
        slideTo(*collection, middle - kClothesRoomOverlap);
    } else if (const auto mail = shown(writeMail)) {
        slideTo(bag, middle);
        slideTo(*mail, middle - mail->width());
    } else if (const auto deal = shown(trade)) {
        slideTo(*deal, middle - deal->width());
        slideTo(bag, middle);
    }
}

void BagNeighbours::arrangeForFigure(PopContainer& bag) const {
    if (shown(figure)) {
        // The character window is shown, so the first branch there is taken, whatever else is
        // open.
        makeRoomFor(bag);
    } else {
        slideToCentre(bag);
    }
}

void BagNeighbours::closeGap() const {
    if (const auto character = shown(figure)) {
        slideToCentre(*character);
    } else if (const auto store = shown(warehouse)) {
        store->setIsPop(false);
    } else if (const auto mail = shown(writeMail)) {
        slideToCentre(*mail);
    } else if (const auto deal = shown(trade)) {
        slideToCentre(*deal);
    }
}

} // namespace korivan
