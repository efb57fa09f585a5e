/*
 * Shows a progress value as one bar or as several stacked ones. The constructor collects the bars
 * in layers_, and setProgress stores the value and has layout set their widths. Without a skin
 * layers_ stays empty, and progress is stored but not drawn.
 */
#include "ui/widgets/ProgressBar.hpp"

#include "display/Shape.hpp"
#include "ui/Reflection.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kBossStyle = 5;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kGreen = 0x00FF00;

} // namespace

ProgressBar::ProgressBar(int style) : skin_(Reflection::createInstance<Sprite>("ProgressBarSkin1")) {
    if (!skin_) {
        return;
    }
    addChild(skin_);
    // A crowd shows hundreds of these, and they seldom change.
    setCacheAsBitmap(true);
    const Ref<DisplayObject> bar = skin_->child("__bar");
    maxWidth_ = bar->width();
    layers_.push_back(bar);
    if (style != kBossStyle) {
        return;
    }
    for (const std::uint32_t color : {kYellow, kGreen}) {
        const auto layer = make<Shape>();
        layer->graphics().fillRect({0, 0, maxWidth_, bar->height()}, color);
        layer->move(bar->position());
        // Each colour goes directly above the layer before it, so display order matches the order
        // of layers_.
        skin_->addChildAt(layer, skin_->getChildIndex(layers_.back()) + 1);
        layers_.emplace_back(layer);
    }
}

void ProgressBar::setProgress(double progress) {
    progress_ = progress > 0 ? std::min(progress, 1.0) : 0;
    layout();
}

void ProgressBar::layout() {
    double remaining = progress_ * static_cast<double>(layers_.size());
    // At 0.5 with three layers, remaining starts at 1.5: the widths become full, half and zero.
    for (const Ref<DisplayObject>& layer : layers_) {
        layer->setWidth(std::clamp(remaining, 0.0, 1.0) * maxWidth_);
        remaining -= 1;
    }
}

void ProgressBar::dispose() {
    removeChildren();
    if (skin_) {
        skin_->removeChildren();
    }
    skin_.reset();
    layers_.clear();
}

} // namespace korivan
