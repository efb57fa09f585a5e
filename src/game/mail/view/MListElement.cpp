/*
 * Draws one mailbox row and turns clicks on it into events. setProperty binds the row to a mail
 * record and redraws its parts from it; the record is shared, so ticking the box or selecting the
 * row writes straight into it. A press raises SELECT and changes nothing itself: the selected
 * state moves through setSelected, which also marks the mail read. A click on a filled attachment
 * slot asks for the contents with MAIL_GET_ITEM.
 */
#include "game/mail/view/MListElement.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/Tools.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "game/mail/MailVo.hpp"
#include "game/mail/events.hpp"
#include "game/mail/view/MailPicItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kPrivateColor = 0xFFFFFF;
constexpr std::uint32_t kSystemColor = 0xFF3C28;
constexpr double kTitleLeft = 106;
constexpr double kTimeWidth = 78;
constexpr double kColumnGap = 6;
constexpr char kCut[] = "…";

/// Writes the text, cut short with "…" where the whole would run past the field's width.
void setFitting(TextField& field, const std::string& whole) {
    field.setText(whole);
    const int length = text::length(whole);
    // The width is measured with the mark included, one character fewer each time. A ten-character
    // title that is too wide is tried as nine plus the mark, then eight, and so on down to one,
    // where the loop ends even if that is still too wide. An empty or one-character text is not
    // cut.
    for (int kept = length - 1; kept > 0 && field.textWidth() > field.width(); --kept) {
        field.setText(text::substr(whole, 0, kept) + kCut);
    }
}

} // namespace

MListElement::MListElement(double width, double height) : width_(width), height_(height) {
    overLook_ = placeSymbol(*this, "ListCellRenderer_overSkin", 0, 0, width, height);
    overLook_->setVisible(false);
    selectedLook_ = placeSymbol(*this, "m_list_bg", 0, 0, width, height);
    selectedLook_->setVisible(false);
    checkBox_ = addCheckBox(*this, "", {6, (height - 22) / 2}, {this, &MListElement::onTick});
    checkBox_->setName("tick");
    kind_ = addLabel(*this, "", {.x = 34, .y = (height - 20) / 2, .width = 40});
    readState_ = place<Sprite>(*this, 76, (height - 20) / 2);
    // The columns are placed from the right edge inward and the title gets the rest. At a row
    // width of 308 the slot starts at 262, the time at 178, and the title is 66 wide.
    const double slotLeft = width - MailPicItem::kSize - kColumnGap;
    const double timeLeft = slotLeft - kColumnGap - kTimeWidth;
    title_ = addLabel(*this, "",
                      {.x = kTitleLeft,
                       .y = (height - 20) / 2,
                       .width = timeLeft - kColumnGap - kTitleLeft,
                       .name = "title"});
    time_ = addLabel(*this, "",
                     {.x = timeLeft,
                      .y = (height - 18) / 2,
                      .width = kTimeWidth,
                      .size = 13,
                      .color = 0xD8CBA8,
                      .name = "time"});
    slot_ = place<MailPicItem>(*this, slotLeft, (height - MailPicItem::kSize) / 2, "mailElement");
    slot_->addEventListener(MouseEvent::CLICK, this, &MListElement::takeAttachment);
    addEventListener(MouseEvent::CLICK, this, &MListElement::onPress);
    addEventListener(MouseEvent::ROLL_OVER, this, [this] {
        hovered_ = true;
        showLook();
    });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] {
        hovered_ = false;
        showLook();
    });
}

void MListElement::setProperty(const Ref<MailVo>& mail) {
    slot_->forget();
    vo_ = mail;
    if (!mail) {
        return;
    }
    const bool fromPlayer = mail->type == MailVo::TYPE_PRIVATE;
    kind_->setText(fromPlayer ? "私人" : "系统");
    kind_->setColor(fromPlayer ? kPrivateColor : kSystemColor);
    // The icon is added as a child, so the former one has to go first or both would be drawn.
    readState_->removeChildren();
    placeSymbol(*readState_, mail->status == MailVo::STATUS_UNREAD ? "m_unRead_icon" : "m_readed_icon");
    setFitting(*title_, mail->title);
    time_->setText(Tools::timeConversion(mail->timeStamp, "mm-dd hh-MM"));
    slot_->showAttachment(mail);
    checkBox_->setSelected(mail->del);
}

// The record stays bound, so the caller can pass it to setProperty again to redraw the row.
void MListElement::resetMail() {
    slot_->forget();
    if (vo_) {
        vo_->dropAttachment();
    }
}

void MListElement::forget() {
    setSelected(false);
    slot_->forget();
    vo_ = nullptr;
}

void MListElement::setSelected(bool selected) {
    selected_ = selected;
    showLook();
    if (!selected || !vo_) {
        return;
    }
    // This check must come before the status is overwritten below, or the request for an unread
    // mail would not go out. Selecting a mail already read asks for nothing.
    if (vo_->status == MailVo::STATUS_UNREAD) {
        GameDispatcher::getInstance().dispatchEvent(EventName::MAIL_GET_SINGLE, vo_->id);
    }
    vo_->status = MailVo::STATUS_READED;
    readState_->removeChildren();
    placeSymbol(*readState_, "m_readed_icon");
}

void MListElement::onTick() {
    if (vo_) {
        vo_->del = checkBox_->selected();
    }
}

void MListElement::onPress(const MouseEvent& event) {
    // Ticking the box must not also open the mail, and pressing the selected row again raises no
    // second SELECT.
    if (checkBox_->contains(event.targetAs<DisplayObject>()) || selected_) {
        return;
    }
    dispatchEvent(SELECT);
}

void MListElement::takeAttachment() {
    if (vo_ && slot_->icon()) {
        GameDispatcher::getInstance().dispatchEvent(EventName::MAIL_GET_ITEM, vo_->id);
    }
}

// Selection wins over hovering. The hover flag is kept meanwhile, so a row deselected under the
// pointer shows its hover look at once.
void MListElement::showLook() {
    selectedLook_->setVisible(selected_);
    overLook_->setVisible(hovered_ && !selected_);
}

} // namespace korivan
