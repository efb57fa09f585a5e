/*
 * Shows up to twelve item icons over a fixed grid, and a button with two meanings that depend on
 * the role's level. setGoods fills the grid, while setBtnEnable stores the gift's level and words
 * the label and button. A tap either raises the claim event or just hides the window, as
 * isClaimable_ says.
 */
#include "game/guide/view/NewerGiftView.hpp"

#include "game/guide/events.hpp"
#include "game/guide/records.hpp"
#include "game/guide/view/guideIcons.hpp"
#include "game/role/ownRole.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kSize{320, 200};
constexpr int kSlots = 12;
constexpr int kColumns = 6;
constexpr int kPitch = 46;

// Index 7 is row 1, column 1, which gives (25 + 46, 40 + 46) = (71, 86).
Point slotAt(int index) {
    const int row = index / kColumns;
    return NewerGiftView::kFirstSlot + Point(index % kColumns * kPitch, row * kPitch);
}

} // namespace

NewerGiftView::NewerGiftView() {
    setName("newerGiftView");
    setSparedBy(SparedBy::All);
    setSize(kSize.x, kSize.y);
    setImageTitle("TaskGuider2");
    placeSymbol(*this, "commonBg1", 14, 29, kSize.x - 28, 108);
    for (int index = 0; index < kSlots; ++index) {
        placeSymbol(*this, "grideBg", slotAt(index).x, slotAt(index).y);
    }
    // The icons have their own layer above the slot frames, so clearing them leaves the frames in
    // place.
    icons_ = add<Sprite>();
    label_ = addLabel(*this, "", {.x = 30, .y = 152, .width = 130, .size = 18, .align = TextAlign::Center});
    btn_ = addButton(*this, "领取奖励", {.x = 180, .y = 147, .width = 100}, {this, &NewerGiftView::onButton});
}

void NewerGiftView::setGoods(const std::vector<SCMD30084Node>& items) {
    clearGoods();
    // Items after the twelfth are not shown.
    for (int index = 0; index < kSlots && index < std::ssize(items); ++index) {
        addSlotItem(*icons_, slotAt(index), items[index].a_id, items[index].b_num);
    }
}

void NewerGiftView::clearGoods() {
    // The icons are disposed of while the layer still lists them; after removeChildren this loop
    // would find none.
    for (const Ref<DisplayObject>& icon : icons_->children()) {
        icon->dispose();
    }
    icons_->removeChildren();
}

void NewerGiftView::setBtnEnable(int level) {
    // The level has to be stored first, because showState writes it into the label.
    level_ = level;
    btn_->setEnabled(true);
    showState(ownRole().lev() >= level);
}

void NewerGiftView::showState(bool isClaimable) {
    isClaimable_ = isClaimable;
    btn_->setLabel(isClaimable ? "领取奖励" : "稍后领取");
    label_->setHtmlText(
        fmt::format("<font color='{}'>{}级礼包</font>", isClaimable ? "#00FF00" : "#FF0000", level_));
}

void NewerGiftView::onButton() {
    if (isClaimable_) {
        // Disabling comes before the event, so a second tap cannot send another claim. A later
        // setBtnEnable enables the button again.
        btn_->setEnabled(false);
        dispatcher.dispatchEvent(EventName::NEWER_GIFT_REQUEST_SEND, level_);
    } else {
        setIsPop(false);
    }
}

void NewerGiftView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    setRight();
}

void NewerGiftView::dispose() {
    popdispose();
    clearGoods();
    btn_->removeEventListeners(this);
    level_ = 0;
}

} // namespace korivan
