/*
 * Builds the picture of an item from a frame symbol, a loaded picture and an optional count, and
 * gives it a tooltip. The constructor gets the tooltip helper and subscribes to equipment details,
 * so both are ready before setData fills the sprite. Plain items get their tip text at once, while
 * equipment gets it on each press. Details that arrive later reach onDetail, which refreshes the
 * tip if they are for the item held.
 */
#include "ui/icons/AwardItem.hpp"

#include "base/Instances.hpp"
#include "display/events.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/services.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kSmallSide = 36;
constexpr int kBigSide = 55;
constexpr double kPictureInset = 3;
constexpr double kCountLeading = 4;

IItemCatalogue* catalogue() {
    return Instances::service<IItemCatalogue>();
}

} // namespace

AwardItem::AwardItem() {
    if (auto* const tooltips = Instances::service<ITooltipService>()) {
        tooltip_ = tooltips->createTipHelper();
    }
    if (IItemCatalogue* const items = catalogue()) {
        items->listenForEquipDetails(*this, {this, &AwardItem::onDetail});
    }
}

void AwardItem::setData(int typeId, int count, bool equipTip, bool big) {
    typeId_ = typeId;
    data_ = make<BagFilterGoodsVo>();
    data_->goodsId = typeId;
    data_->goodsNum = count;
    showPicture(big);
    // A negative count such as kNoCount adds no label, whereas 0 is drawn as "0".
    if (count >= 0) {
        showCount(count);
    }
    addEventListener(MouseEvent::MOUSE_UP, this, [] {
        if (auto* const tooltips = Instances::service<ITooltipService>()) {
            tooltips->cancelTip();
        }
    });

    // Without a catalogue or a helper the picture and the count stay, but there is no tooltip.
    IItemCatalogue* const items = catalogue();
    if (items == nullptr || !tooltip_) {
        return;
    }
    if (equipTip && items->isEquipment(typeId)) {
        addEventListener(MouseEvent::MOUSE_DOWN, this, &AwardItem::prepareEquipTip);
    } else {
        tooltip_->setToolTips(this, items->itemTips(typeId));
    }
}

void AwardItem::showPicture(bool big) {
    placeSymbol(*this, big ? "ImageBg" : "grideBg");
    const int side = big ? kBigSide : kSmallSide;
    IItemCatalogue* const items = catalogue();
    place<PicLoadingContent>(*this, kPictureInset, kPictureInset,
                             items != nullptr ? items->itemPictureUrl(typeId_) : std::string(), nullptr, side,
                             side);
}

void AwardItem::showCount(int count) {
    // Measured before the label joins the sprite, so the label cannot stretch the bounds it is
    // aligned to.
    const Rect frame = localBounds();
    const auto label = add<CustomTextfield>(false);
    label->setLeading(kCountLeading);
    label->setSelectable(false);
    label->setAutoSize(TextFieldAutoSize::LEFT);
    label->setText(std::to_string(count));
    // The label sizes itself to its text, so its width is only right once the text is set. With a
    // right edge of 42 and a label 12 wide, it starts at 30.
    label->move(frame.right() - label->width(), frame.bottom() - label->height());
}

void AwardItem::prepareEquipTip() {
    if (IItemCatalogue* const items = catalogue(); items != nullptr && tooltip_) {
        tooltip_->setToolTips(this, items->equipDetails(typeId_), items->equipDetailsPicture(typeId_));
    }
}

void AwardItem::onDetail(int typeId) {
    // A typeId_ of 0 means not yet filled or already disposed.
    if (typeId_ != 0 && typeId == typeId_ && tooltip_) {
        tooltip_->setTips(catalogue()->equipDetails(typeId_));
    }
}

void AwardItem::dispose() {
    if (IItemCatalogue* const items = catalogue()) {
        items->stopEquipDetails(*this);
    }
    removeEventListeners(this);
    if (tooltip_) {
        tooltip_->dispose();
    }
    typeId_ = 0;
    data_.reset();
    removeChildren();
}

} // namespace korivan
