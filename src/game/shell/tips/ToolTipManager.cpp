/*
 * Answers tooltip and item questions for code that knows just the two interfaces published in
 * `init`. Each tooltip request builds a new `TipHelps`, while cancelling goes to the shared
 * `TipsCanvas`. Item questions are looked up by template id in `GoodsListManage` on every call, so
 * nothing is cached here. `listenForEquipDetails` passes on the type id of each change, after
 * which `equipDetails` can be asked again.
 */
#include "game/shell/tips/ToolTipManager.hpp"

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kDetailsPictureSide = 50;
/// A weapon's details have its cultivation level under the name.
constexpr double kCultivationLineHeight = 16;

} // namespace

void ToolTipManager::init() {
    Instances::provide<ITooltipService>(this);
    Instances::provide<IItemCatalogue>(this);
}

Ref<TipHelps> ToolTipManager::setToolTip(const Ref<InteractiveObject>& target, const std::string& text,
                                         const Ref<DisplayObject>& picture) {
    // A tooltip depends on mouse events from its target, so a text field has them switched on;
    // other targets keep their setting.
    if (target.as<CustomTextfield>()) {
        target->setMouseEnabled(true);
    }
    Ref<TipHelps> tooltip = make<TipHelps>();
    tooltip->setToolTips(target, text, picture);
    return tooltip;
}

Ref<ITipHelper> ToolTipManager::createTipHelper() {
    return make<TipHelps>();
}

void ToolTipManager::cancelTip() {
    TipsCanvas::getInstance().cancelTip();
}

Ref<DisplayObject> ToolTipManager::equipTooltipPicture(int itemId, int templateId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(templateId);
    // An unknown template gives null, just as an item that is not equipment does.
    return basic && basic->type == GoodTypes::EQUIPMENT ? getEquipTooltipPic(itemId, templateId) : nullptr;
}

std::string ToolTipManager::itemPictureUrl(int templateId) {
    return goodsPictureUrl(templateId);
}

std::string ToolTipManager::itemTips(int templateId) {
    const GoodsListManage& goods = GoodsListManage::getInstance();
    return goods.getBasicGood(templateId) ? goods.getBasicProp(templateId) : std::string();
}

bool ToolTipManager::isEquipment(int templateId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(templateId);
    return basic && basic->type == GoodTypes::EQUIPMENT;
}

std::string ToolTipManager::equipDetails(int templateId) {
    return GoodsListManage::getInstance().getEquipDynamicByTypeID(templateId);
}

Ref<DisplayObject> ToolTipManager::equipDetailsPicture(int templateId) {
    auto picture = getEquipTooltipPic(0, templateId, 0, nullptr, kDetailsPictureSide, kDetailsPictureSide);
    // A weapon-like item has its picture moved down by 16, to leave room for the extra line. A
    // null picture is returned as it is.
    if (const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(templateId);
        picture && basic && basic->isWeaponLike()) {
        picture->setY(picture->y() + kCultivationLineHeight);
    }
    return picture;
}

void ToolTipManager::listenForEquipDetails(Object& receiver, Callback<int> arrived) {
    // `receiver` is the key under which `stopEquipDetails` later removes the listener, so both
    // calls need the same object.
    GoodsListManage::getInstance().addEventListener(
        GoodsListManage::CHANGE_EQUIPBASIC_DYNAMIC, &receiver,
        [arrived](const GoodsDetailChange& change) { arrived(change.typeID); });
}

void ToolTipManager::stopEquipDetails(const Object& receiver) {
    GoodsListManage::getInstance().removeEventListeners(&receiver);
}

} // namespace korivan
