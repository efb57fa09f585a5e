/*
 * Draws one loot entry as a row, rebuilt from nothing whenever setDropVo is called, so a row can
 * be given another entry. The entry is kept for the owner, which reads the template id back from
 * it.
 */
#include "game/bag/view/DropItem.hpp"

#include "game/items/GoodsListManage.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kPicture{7, 6};
constexpr int kPictureSide = 38;

} // namespace

DropItem::DropItem() {
    // Keeps the picture and labels from becoming mouse targets, so events come from the row
    // itself.
    setMouseChildren(false);
    setButtonMode(true);
}

void DropItem::setDropVo(const DropVo& entry) {
    dropVo_ = entry;
    removeChildren();
    placeSymbol(*this, "dropPack_row");
    const auto picture = place<PicLoadingContent>(*this, kPicture.x, kPicture.y, goodsPictureUrl(entry.id),
                                                  nullptr, kPictureSide, kPictureSide);
    picture->myWidth = picture->myHeight = kPictureSide;

    // Without a template the row still shows its picture and count, just no name.
    if (const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(entry.id)) {
        const std::string name = fmt::format("<font color='{}'>{}</font>",
                                             GoodsTables::qualityColor(basic->color), basic->goods_name);
        addHtmlLabel(*this, name, {.x = 52, .y = 4, .width = 158, .size = 15});
    }
    addLabel(*this, fmt::format("x {}", entry.count), {.x = 52, .y = 26, .size = 14, .color = 0xD8CDB0});
}

} // namespace korivan
