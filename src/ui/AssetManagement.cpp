/*
 * Turns design lengths and scales into those of the logical stage. The ratios come from the
 * logical size in `StageProxy`, while the decision whether to scale at all comes from the device
 * size kept here. So the device size and the logical size must both be set before anything is
 * fitted.
 */
#include "ui/AssetManagement.hpp"

#include "base/Instances.hpp"
#include "base/number.hpp"
#include "display/DisplayObject.hpp"
#include "ui/StageProxy.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace korivan {
namespace {

using Mode = AssetManagement::Mode;

constexpr int kLargeScreenWidth = 1450;
constexpr std::array kUnscaledHeights{480, 600, 768};

// Both are zero until `setStageWidth` and `setStageHeight` are called; until then the screen does
// not count as large.
struct DeviceScreen : Object, Single<DeviceScreen> {
    int width = 0;
    int height = 0;
};

// For a logical stage of 1000 x 580 the ratios are 1.25 and about 1.21. `ShowAll` takes 1.21 for
// both axes, `NoScale` 1.25, and `ExactFit` keeps the two apart.
Point ratios(Mode mode) {
    const double horizontal = StageProxy::width() / AssetManagement::pw;
    const double vertical = StageProxy::height() / AssetManagement::pH;
    if (mode == Mode::ExactFit) {
        return {horizontal, vertical};
    }
    const double both =
        mode == Mode::ShowAll ? std::min(horizontal, vertical) : std::max(horizontal, vertical);
    return {both, both};
}

// A 1280 x 720 device scales; 1280 x 600 does not, because of its height, nor does 1920 x 1080,
// because of its width. `force` overrules both.
bool scales(bool force) {
    const bool unscaledHeight = std::ranges::count(kUnscaledHeights, AssetManagement::stageHeight()) > 0;
    return force || !(AssetManagement::isLargeScreen() || unscaledHeight);
}

/// A stage no larger than the design has no room to spare, so nothing is shrunk on it.
double usableFactor(double factor) {
    // One short side is enough: on a 1000 x 480 stage a factor of 0.8 becomes 1.
    const bool small =
        StageProxy::height() <= AssetManagement::pH || StageProxy::width() <= AssetManagement::pw;
    return small ? std::max(factor, 1.0) : factor;
}

// Cutting the length first can change the result: 100.9 at ratio 1.25 becomes 100, then 125, where
// the uncut length would give 126.
int scaledLength(double length, double ratio, double factor) {
    return number::toInt(number::toInt(length) * ratio * factor);
}

} // namespace

int AssetManagement::stageWidth() {
    return DeviceScreen::getInstance().width;
}

int AssetManagement::stageHeight() {
    return DeviceScreen::getInstance().height;
}

void AssetManagement::setStageWidth(int width) {
    DeviceScreen::getInstance().width = width;
}

void AssetManagement::setStageHeight(int height) {
    DeviceScreen::getInstance().height = height;
}

bool AssetManagement::isLargeScreen() {
    return stageWidth() >= kLargeScreenWidth;
}

void AssetManagement::scaleDisPlay(DisplayObject& object, double factor, Mode mode, bool force) {
    if (!scales(force)) {
        return;
    }
    // Scaling rather than sizing also serves an object that builds its content later, and magnifies
    // a text or a control together with its letters.
    const Point ratio = ratios(mode) * factor;
    object.setScaleY(object.scaleY() * ratio.y);
    object.setScaleX(object.scaleX() * ratio.x);
}

int AssetManagement::getWidth(double width, double factor, bool force, Mode mode) {
    // When scaling is off, the factor is ignored too and the length is only cut to a whole number.
    return scales(force) ? scaledLength(width, ratios(mode).x, factor) : number::toInt(width);
}

int AssetManagement::getHeight(double height, double factor, bool force, Mode mode) {
    return scales(force) ? scaledLength(height, ratios(mode).y, factor) : number::toInt(height);
}

AssetManagement::Size AssetManagement::getNewSize(double width, double height, double factor, Mode mode) {
    const Point ratio = ratios(mode);
    const double used = usableFactor(factor);
    return {scaledLength(width, ratio.x, used), scaledLength(height, ratio.y, used)};
}

double AssetManagement::getNewScale(double factor, Mode mode) {
    if (mode == EXACT_FIT) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // In the two remaining modes both axes share one ratio, so x stands for either.
    return ratios(mode).x * usableFactor(factor);
}

} // namespace korivan
