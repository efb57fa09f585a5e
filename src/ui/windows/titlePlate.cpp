#include "ui/windows/titlePlate.hpp"

#include "display/DisplayObject.hpp"
#include "ui/Reflection.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kOrnamentWidth = 36;
constexpr double kLeastWidth = 150;
/// The plate must leave the close button's corner, and the one opposite, free.
constexpr double kCornerWidth = 32;
/// A window's origin can be as little as this far below the top of the screen.
constexpr double kHighestTop = -30;

} // namespace

double titlePlateRoom(double frameWidth) {
    return frameWidth - 2 * (kCornerWidth + kOrnamentWidth);
}

Ref<DisplayObject> makeTitlePlate(double frameWidth, const Rect& title) {
    if (title.isEmpty()) {
        return {};
    }
    Ref<DisplayObject> plate = Reflection::createInstance("windowTitlePlate");
    if (!plate) {
        return {};
    }
    const double middle = frameWidth / 2;
    const double reach = std::max(middle - title.left(), title.right() - middle) + kOrnamentWidth;
    const double half = std::ceil(std::min(std::max(reach, kLeastWidth / 2), middle - kCornerWidth));
    if (half < kOrnamentWidth) {
        return {};
    }
    plate->setWidth(2 * half);
    plate->move(middle - half, std::max(std::round(title.center().y - plate->height() / 2), kHighestTop));
    return plate;
}

} // namespace korivan
