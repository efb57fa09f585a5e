/*
 * Draws one material row anew on each call of setData: the item picture at the left, and beside it
 * the name in its quality colour above a line of held against needed. The old children are dropped
 * first and nothing listens for bag changes, so a new count shows only once setData is called
 * again.
 */
#include "game/workshop/view/MtComponent.hpp"

#include "base/number.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/workshop/GoodsComposeModel.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr std::uint32_t kEnough = 0x00CC33;
constexpr std::uint32_t kShort = 0xFF0000;

} // namespace

MtComponent::MtComponent() {
    setName("material");
}

void MtComponent::setData(const MaterialVO& material) {
    removeChildren();
    const GoodsListManage& store = GoodsListManage::getInstance();
    place<AwardItem>(*this, 0, 6)->setData(material.goodId, material.num);
    // Without a template record the name stays blank, but the picture and the count are still
    // drawn.
    const Ref<GoodsBasic> basic = store.getBasicGood(material.goodId);
    addHtmlLabel(*this,
                 basic ? fmt::format("<font color='{}'>{}</font>", GoodsTables::qualityColor(basic->color),
                                     basic->goods_name)
                       : "",
                 {.x = 44, .y = 6, .width = kWidth - 44, .size = 13, .name = "materialName"});
    // Holding 3 of a needed 5 shows 3/5 in red; exactly 5 already counts as enough and turns
    // green.
    const int held = store.getGoodsNumByTypeId(material.goodId);
    addLabel(*this, fmt::format("拥有：{}/{}", held, material.num),
             {.x = 44,
              .y = 28,
              .width = kWidth - 44,
              .size = 13,
              .color = held >= material.num ? kEnough : kShort,
              .name = "materialHeld"});
}

void MtComponent::dispose() {
    removeChildren();
    DisplayObject::dispose();
}

} // namespace korivan
