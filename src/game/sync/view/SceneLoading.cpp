/*
 * Puts up a picture and a centred wait box over a scene change, along with a fully transparent
 * cover as large as the stage. The two parts have different parents: the cover goes to the top
 * layer, this sprite to the container it is given. So remove() has to take both down.
 */
#include "game/sync/view/SceneLoading.hpp"

#include "base/number.hpp"
#include "display/Bitmap.hpp"
#include "display/Shape.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/windows/Loading.hpp"

#include <fmt/format.h>

namespace korivan {

SceneLoading::SceneLoading() : cover_(make<Shape>()), picture_(add<Bitmap>()), waitBox_(add<Loading>()) {
    setMouseEnabled(false);
    setMouseChildren(false);
    waitBox_->setText("正在进入场景...");
    layout();
}

SceneLoading::~SceneLoading() = default;

void SceneLoading::show(std::string_view text, const Ref<BitmapData>& picture, const Ref<Sprite>& container) {
    waitBox_->setText(fmt::format("第一次进图请等待，{}", text));
    picture_->setBitmapData(picture);
    layout();
    if (const Ref<Sprite> top = LayerManager::topLayer(); !top->contains(cover_)) {
        top->addChild(cover_);
    }
    // Being contained already is the case of a repeated show(), which then only renews text,
    // picture and layout.
    if (container && !container->contains(Ref<SceneLoading>(this))) {
        container->addChild(Ref<SceneLoading>(this));
    }
}

void SceneLoading::remove() {
    removeFromParent();
    cover_->removeFromParent();
}

void SceneLoading::layout() {
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    Graphics& graphics = cover_->graphics();
    graphics.clear();
    graphics.beginFill(0xFFFFFF, 0);
    graphics.drawRect(0, 0, width, height);
    graphics.endFill();
    // Centred on whole pixels: a box 301 wide on a stage of 1000 gives 349.5, cut to an integer.
    waitBox_->move(number::toInt((width - waitBox_->width()) / 2),
                   number::toInt((height - waitBox_->height()) / 2));
}

} // namespace korivan
