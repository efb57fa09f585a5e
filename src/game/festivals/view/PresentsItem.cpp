/*
 * Builds one gift cell entirely in its constructor; afterwards the owner only positions the sprite
 * and reads back typeId().
 */
#include "game/festivals/view/PresentsItem.hpp"

#include "game/items/GoodsListManage.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kIconInset = 3;
constexpr double kCaptionWidth = 120;
constexpr double kCaptionGap = 5;

} // namespace

PresentsItem::PresentsItem(const std::string& name, int typeId, int count) : typeId_(typeId) {
    setName(name);
    const Ref<DisplayObject> cell = placeSymbol(*this, "ImageBg");
    icon_ = place<AwardItem>(*this, kIconInset, kIconInset);
    icon_->setData(typeId, count, false, true);
    // An id with no entry in the goods list leaves the caption empty, while the icon is still set
    // up with the same id.
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(typeId);
    caption_ = addLabel(*this, item ? item->goods_name : "",
                        {.y = cell->height() + kCaptionGap,
                         .width = kCaptionWidth,
                         .color = 0xFFFF00,
                         .align = TextAlign::Center});
    caption_->setMouseEnabled(false);
    // Centred under the icon.
    caption_->setX((cell->width() - kCaptionWidth) / 2);
}

} // namespace korivan
