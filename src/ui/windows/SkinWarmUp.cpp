#include "ui/windows/SkinWarmUp.hpp"

#include "display/Sprite.hpp"
#include "display/Stage.hpp"
#include "display/render/Painter.hpp"
#include "display/render/PixelBox.hpp"
#include "display/render/Renderer.hpp"
#include "platform/Loop.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"

#include <array>
#include <string_view>

namespace korivan {
namespace {

/// The frame and its parts, the panel and side column inside it, and the plain button.
constexpr std::array<std::string_view, 8> kSharedSkins{
    "windowsBg",       "windowTitlePlate", "pop_btnClose",      "commonBg1",
    "Button_UpSkin24", "Button_UpSkin25",  "Button_OverSkin25", "leftMenuBg",
};
/// After the scene's own first frames.
constexpr double kFirstDelayMs = 300;
/// The slowest, the frame, takes about half a frame on a busy machine.
constexpr double kGapMs = 80;

void rasterise(std::string_view symbol) {
    const Ref<DisplayObject> skin = Reflection::createDisplayObjectInstance(symbol);
    if (!skin) {
        return;
    }
    // A window is fitted to the screen as a whole, and its skins with it.
    const auto holder = make<Sprite>();
    holder->addChild(skin);
    AssetManagement::scaleDisPlay(*skin);
    const Point scale = Stage::getInstance().deviceScale();
    const Matrix toDevice = Matrix::scaling(scale.x, scale.y);
    const PixelBox box = PixelBox::covering(toDevice.transformRect(holder->getBounds(*holder)));
    if (box.empty()) {
        return;
    }
    const Surface target(box.width(), box.height());
    Painter painter(target, scale, toDevice.then(Matrix::translation(-box.left, -box.top)));
    Renderer::paintBranch(*holder, painter);
}

} // namespace

void SkinWarmUp::start() {
    const auto warmUp = make<SkinWarmUp>();
    Loop::getInstance().delay(kFirstDelayMs, {warmUp.get(), &SkinWarmUp::warmNext});
}

void SkinWarmUp::warmNext() {
    rasterise(kSharedSkins.at(next_));
    if (++next_ < kSharedSkins.size()) {
        Loop::getInstance().delay(kGapMs, {this, &SkinWarmUp::warmNext});
    }
}

} // namespace korivan
