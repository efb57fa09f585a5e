/*
 * Shows a drop as a plain pack, or for a boss item as a chest picture with a coloured name. The
 * name's place is made of a base position, a lift and an offset, which are kept apart so that
 * either adjustment can change without losing the other.
 */
#include "game/actors/Item.hpp"

#include "base/text.hpp"
#include "game/actors/ArtPicture.hpp"
#include "game/actors/disposeAndForget.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/Reflection.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {

Item::Item(const Ref<ItemVo>& record) : record_(record), pack_(Reflection::createInstance("dropPack")) {
    if (pack_) {
        addChild(pack_);
    }
    if (isBossDropItem()) {
        showBossDrop();
    }
}

void Item::dispose() {
    disposeAndForget(picture_);
}

Rect Item::unliftedLabelBox() const {
    if (!label_) {
        return {};
    }
    return {labelX_, -label_->height(), label_->width(), label_->height()};
}

void Item::setLabelLift(double lift) {
    lift_ = lift;
    if (label_) {
        // With a height of 20, a lift of 15 and an offset of 4 the name stands at -31.
        label_->setY(-label_->height() - lift + labelOffset_.y);
    }
}

void Item::setLabelOffset(Point offset) {
    if (!label_ || offset == labelOffset_) {
        return;
    }
    // Store the offset before setLabelLift runs, since that reads its vertical part.
    labelOffset_ = offset;
    label_->setX(labelX_ + offset.x);
    setLabelLift(lift_);
}

Rect Item::chestBounds() const {
    // The pack stands in while there is no attached picture.
    const Ref<DisplayObject>& chest = picture_ && picture_->parent() ? Ref<DisplayObject>(picture_) : pack_;
    return chest && chest->parent() ? chest->stageBounds() : Rect{};
}

void Item::showBossDrop() {
    setButtonMode(true);
    // An item that the catalogue lacks can still be picked up; it only has no name.
    if (const Ref<GoodsBasic> goods = GoodsListManage::getInstance().getBasicGood(goodId())) {
        label_ = addHtmlLabel(*this, fmt::format("<font color='{}'>{}</font>",
                                                 GoodsListManage::qualityColor(goods->color),
                                                 text::escapeMarkup(goods->goods_name)));
        labelX_ = label_->x();
        setLabelLift(0);
    }
    picture_ = add<ArtPicture>();
    // The pack stays until the picture's callback removes it.
    picture_->showArt("assets/icon/dropItemIcon/1009.png", {this, [this] { removeChild(pack_); }});
}

} // namespace korivan
