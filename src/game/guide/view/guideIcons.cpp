/*
 * Makes item icons for the guide's slots and the gift layer, and takes them down again. The two
 * slot functions differ in where name, count and tooltip come from, and share putInSlot for scale
 * and place.
 */
#include "game/guide/view/guideIcons.hpp"

#include "display/Bitmap.hpp"
#include "display/Tween.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/LayerManager.hpp"
#include "ui/icons/IconFactory.hpp"
#include <utility>

namespace korivan {
namespace {

constexpr Point kInset{3, 3};

Ref<IItemIcon> makePicture(int pictureId, const std::string& name, const std::string& tips) {
    return IconFactory::createItemIcon(pictureId, pictureId, name, "", tips,
                                       std::string(ItemIcon::kIgnoreEquip));
}

Ref<IItemIcon> putInSlot(DisplayObjectContainer& parent, Point slot, const Ref<IItemIcon>& icon) {
    // One factor, taken from the width, serves both axes and keeps the proportions: a bitmap twice
    // DEFAULT_WIDTH wide is scaled by 0.5. The icon must already have its bitmap, with a width
    // above zero.
    const double scale = IconBase::DEFAULT_WIDTH / icon->iconBitmap()->width();
    icon->setScaleX(scale);
    icon->setScaleY(scale);
    icon->move(slot + kInset);
    parent.addChild(icon);
    return icon;
}

} // namespace

Ref<IItemIcon> addSlotPicture(DisplayObjectContainer& parent, Point slot, int pictureId,
                              const std::string& tips) {
    return putInSlot(parent, slot, makePicture(pictureId, "", tips));
}

Ref<IItemIcon> addSlotItem(DisplayObjectContainer& parent, Point slot, int typeId, int count) {
    const GoodsListManage& goods = GoodsListManage::getInstance();
    const Ref<GoodsBasic> basic = goods.getBasicGood(typeId);
    // Callers can test for this null to learn that nothing was added.
    if (!basic) {
        return nullptr;
    }
    const std::string tips = goods.getBasicProp(typeId, true);
    return putInSlot(
        parent, slot,
        IconFactory::createItemIcon(typeId, typeId, basic->goods_name, std::to_string(count), tips));
}

Ref<IItemIcon> addGiftLayerIcon(int pictureId, const std::string& name, const std::string& tips) {
    Ref<IItemIcon> icon = makePicture(pictureId, name, tips);
    icon->setButtonMode(true);
    LayerManager::giftLayer()->addChild(icon);
    return icon;
}

void dropIcon(Ref<IItemIcon>& icon) {
    // The caller's reference is emptied before the disposal, so a second call does nothing, while
    // the local one keeps the icon alive to the end. Tweens are stopped first, so that none goes
    // on moving a disposed icon.
    if (const Ref<IItemIcon> old = std::exchange(icon, nullptr)) {
        Tween::killTweensOf(old);
        old->removeFromParent();
        old->dispose();
    }
}

} // namespace korivan
