/*
 * Draws an item in a grid cell, with its count or strengthening, cool-down and glow, and carries
 * its picture during a drag. A drag runs from takeDragPicture through followMoves, which moves the
 * picture with the mouse, to endDrag, which undoes both. The picture lives on the stage rather
 * than in the cell, so the cell has to remove it itself.
 */
#include "game/bag/view/ItemCell.hpp"

#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/MovieClip.hpp"
#include "display/Stage.hpp"
#include "game/bag/bagGeometry.hpp"
#include "game/bag/view/BagCDShow.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsCDVo.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kInset = 3;
constexpr double kLabelSize = 15;
constexpr double kLabelHeight = 22;
constexpr double kStrengthenSize = 13;
constexpr std::uint32_t kStrengthenColor = 0xF8EF38;
constexpr const char* kPlainFrame = "p1";
constexpr const char* kGlowFrame = "p2";

} // namespace

// The item must not be null. Its type and number are copied here, so later changes to the item do
// not reach TypeID or myNumber.
ItemCell::ItemCell(const Ref<GoodsInfo>& item, double side)
    : myInfo(item), TypeID(item->typeId), myNumber(item->number) {
    setMouseChildren(false);
    graphics().fillRect({0, 0, side, side}, 0, 0);

    // The inset is taken off both sides: a side of 44 leaves a picture of 38.
    const int inner = static_cast<int>(side) - 2 * kInset;
    picture_ = place<PicLoadingContent>(*this, kInset, kInset, item->pictureUrl(), nullptr, inner, inner);
    picture_->myWidth = picture_->myHeight = inner;

    label_ = addLabel(
        *this, "",
        {.y = side - kLabelHeight, .width = side - kInset, .size = kLabelSize, .align = TextAlign::Right});
    setNum(myNumber);
    // Has to follow setNum, as both write to the same label and the strengthening replaces the
    // count.
    showStrengthening();

    if (const Ref<GoodsCDVo> coolDown = GoodsCDList::getInstance().getCDGoods(GoodsCDList::kItem, TypeID)) {
        place<BagCDShow>(*this, kInset, kInset, inner)
            ->setCDShow(coolDown->allTimes(), coolDown->lastTimes());
    }

    bgGlow_ = placeSymbol<MovieClip>(*this, "grid_glow");
    // Scales the clip in proportion to the bag's standard cell, so it suits cells of other sizes.
    bgGlow_->setScale(side / BagGeometry::kCellSide);
    setGlowing(false);
}

ItemCell::~ItemCell() {
    freeDragPicture();
}

// Changes only the label and leaves myNumber as it was; a count of 1 is left blank.
void ItemCell::setNum(int count) {
    label_->setText(count == 1 ? "" : std::to_string(count));
}

// Undoes the strengthening style and, unlike setNum, writes out a count of 1 as well.
void ItemCell::showCount() {
    label_->setSize(kLabelSize);
    label_->setBold(false);
    label_->setColor(0xFFFFFF);
    label_->setText(std::to_string(myNumber));
}

void ItemCell::showStrengthening() {
    if (myInfo->type == GoodTypes::EQUIPMENT && myInfo->strengthen > 0) {
        label_->setSize(kStrengthenSize);
        label_->setBold(true);
        label_->setColor(kStrengthenColor);
        label_->setText(fmt::format("+{}", myInfo->strengthen));
    }
}

void ItemCell::setGlowing(bool glowing) {
    bgGlow_->gotoAndStop(glowing ? kGlowFrame : kPlainFrame);
}

bool ItemCell::isGlowing() const {
    // The clip's current frame is the only record of the glow.
    return bgGlow_->currentLabel() == kGlowFrame;
}

void ItemCell::takeDragPicture() {
    freeDragPicture();
    // Measured on the stage, so the dragged copy keeps the size seen on screen even if a parent is
    // scaled.
    const Rect shown = picture_->stageBounds();
    dragPicture_ = make<Bitmap>(picture_->myBitmapData());
    dragPicture_->setWidth(shown.width);
    dragPicture_->setHeight(shown.height);
}

void ItemCell::moveDragPicture(Point stagePoint) {
    // Centres the picture on the pointer: one of 40 by 40 at (200, 100) goes to (180, 80).
    // takeDragPicture must have run before.
    dragPicture_->move(stagePoint - Point(dragPicture_->width(), dragPicture_->height()) * 0.5);
    Stage::getInstance().addChild(dragPicture_);
}

void ItemCell::freeDragPicture() {
    // The member is emptied first, so a repeated call finds nothing to remove.
    if (const Ref<Bitmap> picture = std::exchange(dragPicture_, nullptr)) {
        picture->removeFromParent();
    }
}

void ItemCell::followMoves() {
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_MOVE, this, &ItemCell::onStageMove);
}

void ItemCell::onStageMove(const MouseEvent& event) {
    // Only the first move switches the panels off, and endDrag switches them on again only if
    // there was one, so a press without a move leaves them untouched.
    if (!std::exchange(hasMoved_, true)) {
        OverPanelManage::getInstance().setMousechild(false);
    }
    moveDragPicture(event.stagePoint());
}

void ItemCell::endDrag() {
    // Drops all of this cell's listeners on the stage, not just the one for moves.
    Stage::getInstance().removeEventListeners(this);
    freeDragPicture();
    if (std::exchange(hasMoved_, false)) {
        OverPanelManage::getInstance().setMousechild(true);
    }
}

void ItemCell::dispose() {
    picture_->dispose();
    freeDragPicture();
}

} // namespace korivan
