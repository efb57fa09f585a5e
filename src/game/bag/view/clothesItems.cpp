/*
 * Builds the cells of a fashion window, one kind for a look and one for a shop offer, on a shared
 * base with background, selection frame, item picture and preview button. The cells keep no data
 * of their own beyond what their buttons capture. A tap on a button raises an event on the global
 * dispatcher, and the work is done by whoever listens there.
 */
#include "game/bag/view/clothesItems.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/ClothesRoomManage.hpp"
#include "game/bag/events.hpp"
#include "game/bag/view/BaseClothesPreview.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/shops/events.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr std::uint32_t kNameColor = 0xFFE08A;
constexpr std::uint32_t kPlainColor = 0xD8CDB0;
constexpr std::uint32_t kActiveColor = 0x00FF33;
constexpr double kFigureScale = 0.64;

} // namespace

BaseClothesItem::BaseClothesItem(Point size) {
    placeSymbol(*this, "clothesCellBg", 0, 0, size.x, size.y);
    halo_ = placeSymbol<Sprite>(*this, "clothesCellSelected", 0, 0, size.x, size.y);
    // The frame is placed like any other art, so it has to be hidden before the cell is first
    // seen.
    setSelected(false);
}

// Changes this cell alone; clearing the one selected before is left to the owner.
void BaseClothesItem::setSelected(bool selected) {
    halo_->setVisible(selected);
}

void BaseClothesItem::showItem(int typeId, Point corner) {
    // `kNoCount` keeps a number off the picture.
    place<AwardItem>(*this, corner.x, corner.y)->setData(typeId, AwardItem::kNoCount, false, true);
}

void BaseClothesItem::addPreviewButton(int typeId, const Rect& area) {
    addButton(*this, "预览", {.x = area.x, .y = area.y, .width = area.width, .height = area.height},
              {this, [typeId] {
                   GameDispatcher::getInstance().dispatchEvent(EventName::OPEN_CLOTHES_ROMM_VIEW, typeId);
               }});
}

ClothesPanelItem::ClothesPanelItem(const ClothesItemVO& look) : BaseClothesItem(kSize) {
    // Any value but 0 counts as activated. It picks the wording and its colour here, and below
    // whether the look can be put on.
    const bool isActive = look.activation != 0;
    const auto figure = place<BaseClothesPreview>(*this, 10, 2);
    figure->setScale(kFigureScale);
    figure->showLook(look.typeId);

    showItem(look.typeId, {142, 22});
    addLabel(*this, look.clothesName, {.x = 214, .y = 16, .size = 18, .color = kNameColor});
    addLabel(*this, "获得方式：" + look.getType, {.x = 214, .y = 44, .size = 14, .color = kPlainColor});
    addLabel(*this, isActive ? "已激活" : "未激活",
             {.x = 214, .y = 66, .size = 14, .color = isActive ? kActiveColor : kPlainColor});

    addPreviewButton(look.typeId, {200, 108, 90, 38});
    // Just the two values that the event needs are copied, since `look` is a reference that the
    // button may outlive.
    const FashionLook choice{look.type, look.typeId};
    // The button shows for every look but takes taps for an activated one alone; previewing is
    // open for both.
    addButton(
        *this, "换装", {.x = 300, .y = 108, .width = 90, .height = 38},
        {this,
         [choice] { GameDispatcher::getInstance().dispatchEvent(EventName::PUT_CLOTHES_TO_ROLE, choice); }})
        ->setEnabled(isActive);
}

MallClothesItem::MallClothesItem(const Good& offer) : BaseClothesItem(kSize) {
    showItem(offer.id, {6, 9});
    // The name takes the colour of the offer's quality, which goes into the markup as text.
    addHtmlLabel(
        *this, fmt::format("<font color='{}'>{}</font>", GoodsTables::qualityColor(offer.color), offer.name),
        {.x = 72, .y = 3, .width = 126, .size = 14});
    placeSymbol(*this, "icon_gold", 74, 23);
    addLabel(*this, number::toText(offer.cost), {.x = 96, .y = 23, .size = 14, .color = kNameColor});

    addPreviewButton(offer.id, {73, 45, 60, 30});
    // Made once, when the cell is built: each tap orders one piece from the same shop section. The
    // price is shown above but is not part of the order.
    const GoodPurchase order{
        .id = offer.id, .num = 1, .mallType = offer.mallType, .mallSubType = offer.mallNodeType};
    addButton(*this, "购买", {.x = 137, .y = 45, .width = 60, .height = 30},
              {this, [order] { GameDispatcher::getInstance().dispatchEvent(EventName::BUY_GOOD, order); }});
}

} // namespace korivan
