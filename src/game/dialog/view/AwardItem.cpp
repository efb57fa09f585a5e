/*
 * Shows one reward item as a framed picture with an optional count, and explains it in a tooltip.
 * An ordinary item gets its tooltip text at once in setData, while equipment that asks for the
 * full tip has it built on each press. When newer details of the same equipment are announced,
 * onDetail replaces the text. The icon listens to the shared goods list from its construction on,
 * so its owner must call dispose to end that.
 */
#include "game/dialog/view/AwardItem.hpp"

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kSmallSide = 36;
constexpr int kBigSide = 55;
constexpr double kPictureInset = 3;
constexpr int kTipPictureSide = 50;
/// A weapon's tooltip has its cultivation level under the name.
constexpr double kCultivationLineHeight = 16;

} // namespace

AwardItem::AwardItem() : tooltip_(make<TipHelps>()) {
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_EQUIPBASIC_DYNAMIC, this,
                                                    &AwardItem::onDetail);
}

void AwardItem::setData(int typeId, int count, bool equipTip, bool big) {
    typeId_ = typeId;
    data_ = make<BagFilterGoodsVo>();
    data_->goodsId = typeId;
    data_->goodsNum = count;
    showPicture(big);
    // A negative count shows no number, while 0 is written out as "0".
    if (count >= 0) {
        showCount(count);
    }
    addEventListener(MouseEvent::MOUSE_UP, this, [] { TipsCanvas::getInstance().cancelTip(); });

    const GoodsListManage& goods = GoodsListManage::getInstance();
    const Ref<GoodsBasic> basic = goods.getBasicGood(typeId);
    if (equipTip && basic && basic->type == GoodTypes::EQUIPMENT) {
        addEventListener(MouseEvent::MOUSE_DOWN, this, &AwardItem::prepareEquipTip);
    } else {
        // A type missing from the goods list gets an empty text.
        tooltip_->setToolTips(this, basic ? goods.getBasicProp(typeId) : std::string());
    }
}

void AwardItem::showPicture(bool big) {
    placeSymbol(*this, big ? "ImageBg" : "grideBg");
    const int side = big ? kBigSide : kSmallSide;
    place<PicLoadingContent>(*this, kPictureInset, kPictureInset, goodsPictureUrl(typeId_), nullptr, side,
                             side);
}

void AwardItem::showCount(int count) {
    // The bounds are those of the frame and picture placed before, so showPicture has to run first
    // for the number to land in the bottom right corner.
    const Rect frame = localBounds();
    const auto label = addLabel(*this, std::to_string(count));
    label->move(frame.right() - label->width(), frame.bottom() - label->height());
}

void AwardItem::prepareEquipTip() {
    const GoodsListManage& goods = GoodsListManage::getInstance();
    // Built anew on each press, so it shows what the goods list holds at that moment.
    const auto picture = getEquipTooltipPic(0, typeId_, 0, nullptr, kTipPictureSide, kTipPictureSide);
    if (const Ref<GoodsBasic> basic = goods.getBasicGood(typeId_); basic && basic->isWeaponLike()) {
        picture->setY(picture->y() + kCultivationLineHeight);
    }
    tooltip_->setToolTips(this, goods.getEquipDynamicByTypeID(typeId_), picture);
}

void AwardItem::onDetail(const GoodsDetailChange& change) {
    // An icon without an item has type 0 and must not react to a change.
    if (typeId_ != 0 && change.typeID == typeId_) {
        tooltip_->setTips(GoodsListManage::getInstance().getEquipDynamicByTypeID(typeId_));
    }
}

void AwardItem::dispose() {
    // The goods list outlives the icon, so its listener goes first.
    GoodsListManage::getInstance().removeEventListeners(this);
    removeEventListeners(this);
    tooltip_->dispose();
    typeId_ = 0;
    data_.reset();
    removeChildren();
}

} // namespace korivan
