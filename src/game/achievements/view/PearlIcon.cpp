/*
 * Draws one tile from the goods table's entry for the pearl's type. A click changes nothing here:
 * it only sends the pearl's id with equip 1 over the bus.
 */
#include "game/achievements/view/PearlIcon.hpp"

#include "core/GameDispatcher.hpp"
#include "game/achievements/events.hpp"
#include "game/achievements/view/AchievePearlPanel.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/icons/icons.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

PearlIcon::PearlIcon(int id, int typeId) : id_(id), typeId_(typeId) {
    setName("ownedPearl" + std::to_string(id));
    icon_ = AchievePearlPanel::pearlIcon(id, typeId);
    addChild(icon_);
    const Ref<GoodsBasic> goods = GoodsListManage::getInstance().getBasicGood(typeId);
    // A type without a goods entry still gets a tile, with an empty name in white.
    const std::string colour = goods ? GoodsTables::qualityColor(goods->color) : "#FFFFFF";
    addHtmlLabel(*this, "<font color='" + colour + "'>" + (goods ? goods->goods_name : "") + "</font>",
                 {.x = 56, .y = 8, .width = kWidth - 56, .size = 14});
    addLabel(*this, "点击佩戴", {.x = 56, .y = 32, .width = kWidth - 56, .size = 12, .color = 0xCCFFCC});
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, [id] {
        bus().dispatchEvent(EventName::ACHIEVEMENT_EQUIP_PEARL, {.id = id, .equip = 1});
    });
}

void PearlIcon::dispose() {
    // Drops the click listener first, so a disposed tile can no longer ask for its pearl to be put
    // on.
    removeEventListeners(this);
    icon_->dispose();
    Sprite::dispose();
}

} // namespace korivan
