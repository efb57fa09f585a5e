/*
 * Lets the player choose a count between 1 and a limit and reports it with MAIL_SET_ITEMNUM, or
 * reports a cancellation with MAIL_WRITE_CANCELITEM. The text field is the only store of the
 * count: the buttons read it, change it and write it back. Typing is not held to the limit, so
 * confirm checks the count again. Hiding the window resets the limit to 1, so setMaxNum is needed
 * for each opening.
 */
#include "game/mail/view/MItemNumView.hpp"

#include "base/number.hpp"
#include "game/mail/events.hpp"
#include "game/mail/records.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 280;
constexpr double kHeight = 120;
// Five digits give at most 99999, far inside an int, so the plus button's addition cannot
// overflow.
constexpr int kCountChars = 5;
/// The row of the count stands below the frame's close button, which reaches down into the top right corner.
constexpr double kRowY = 38;
constexpr double kButtonsY = 76;

} // namespace

MItemNumView::MItemNumView() {
    setName("mailItemNum");
    setSize(kWidth, kHeight);
    setImageTitle("mail_accessories_num");
    addLabel(*this, "附件数量：", {.x = 14, .y = kRowY + 4});
    const auto minus = placeSymbol(*this, "p_btn1", 100, kRowY);
    minus->setName("minus");
    // Stops at 1: from 3 it goes to 2, and from 1 or 0 it goes to 1.
    onTap(minus, {this, [this] { setCount(count() <= 1 ? 1 : count() - 1); }});
    count_ = place<CustomTextInput>(*this, 132, kRowY);
    count_->setName("count");
    count_->setAlign(TextAlign::Center);
    count_->setSize(60, 28);
    count_->setRestrict("0-9");
    count_->setMaxChars(kCountChars);
    count_->textField()->setDefaultTextFormat({.align = TextAlign::Center});
    count_->setText("1");
    const auto plus = placeSymbol(*this, "p_btn0", 196, kRowY);
    plus->setName("plus");
    // Also pulls a typed excess back: with a limit of 20, both 20 and 300 become 20.
    onTap(plus, {this, [this] { setCount(std::min(count() + 1, maxNum_)); }});
    addButton(*this, "最大", {.x = 228, .y = kRowY, .width = 44, .height = 28, .name = "most"},
              {this, [this] { setCount(maxNum_); }});
    addButton(*this, "确定", {.x = 50, .y = kButtonsY, .width = 80, .name = "confirm"},
              {this, &MItemNumView::confirm});
    addButton(*this, "取消", {.x = 150, .y = kButtonsY, .width = 80, .name = "cancel"},
              {this, [this] { openWindow(true); }});
}

// The lower bound keeps the range valid for a stack of 0, which still gives a limit of 1; 500
// gives 127.
void MItemNumView::setMaxNum(int most) {
    // A mail carries at most 127 of its item, the largest count that its field holds.
    maxNum_ = std::clamp(most, 1, CCMD19001::kMostItems);
}

// This is a toggle, so a caller that wants the window hidden must know that it is shown.
void MItemNumView::openWindow(bool cancelled) {
    setIsPop(!isPop());
    if (cancelled) {
        dispatcher.dispatchEvent(EventName::MAIL_WRITE_CANCELITEM);
    }
}

void MItemNumView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        setCenter();
    } else {
        // The limit belongs to one opening. The typed count stays in the field, and confirm holds
        // it against the next limit.
        maxNum_ = 1;
    }
}

int MItemNumView::count() const {
    return number::parseInt(count_->text());
}

void MItemNumView::setCount(int count) {
    count_->setText(std::to_string(count));
}

void MItemNumView::confirm() {
    const int chosen = count();
    // Too large a count is corrected in the field but not sent; the window stays open and the
    // player confirms again.
    if (chosen > maxNum_) {
        raiseSystemMessage("选择数量大于您拥有的数量！");
        setCount(maxNum_);
        return;
    }
    // The field accepts digits only, so a count below 1 can only be 0.
    if (chosen == 0) {
        raiseSystemMessage("请选择物品数量！");
        setCount(1);
        return;
    }
    dispatcher.dispatchEvent(EventName::MAIL_SET_ITEMNUM, chosen);
    // Closed without the cancelled flag, as that would also dispatch MAIL_WRITE_CANCELITEM for the
    // item just confirmed.
    openWindow();
}

} // namespace korivan
