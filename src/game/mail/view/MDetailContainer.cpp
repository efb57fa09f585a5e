/*
 * Shows one mail and turns its buttons into bus events. setProperty fills the fields, the link
 * address and the slot from a record after clear has emptied them, and the button handlers work on
 * that record. Taking an attachment is a round trip: the click dispatches MAIL_GET_ITEM with the
 * id, and the amounts leave the pane only when MAIL_AFTER_GET_ITEM names the same id. Deletion
 * depends on that step, since a mail that still has an attachment is refused.
 */
#include "game/mail/view/MDetailContainer.hpp"

#include "core/GameDispatcher.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "game/mail/MailVo.hpp"
#include "game/mail/events.hpp"
#include "game/mail/mailContent.hpp"
#include "game/mail/view/MailPicItem.hpp"
#include "platform/Desktop.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/windows/titlePlate.hpp"

namespace korivan {
namespace {

// Compared with the sender's name in reply, so it must match the name in the mail exactly.
constexpr char kSystemSender[] = "系统";
constexpr char kReplyPrefix[] = "Re：";
constexpr double kFieldX = 110;
constexpr double kFieldWidth = 250;
constexpr Rect kContent{40, 100, 320, 180};
constexpr double kAmountWidth = 90;

} // namespace

MDetailContainer::MDetailContainer() {
    setName("mailDetail");
    placeSymbol(*this, "windowsBg", 0, 0, kWidth, kHeight);
    const auto title = placeSymbol(*this, "title_name_xinjianneirong");
    // Centred, with half its height above the pane's edge: a title 120 wide stands at x = (400 -
    // 120) / 2 = 140.
    title->move((kWidth - title->width()) / 2, -title->height() / 2);
    // The title stands on the pane's top edge, over whatever lies behind the window: give it a plate.
    if (const Ref<DisplayObject> plate = makeTitlePlate(kWidth, title->getBounds(*this))) {
        // Inserted at the title's own index, the plate goes beneath the title and pushes it up by
        // one.
        addChildAt(plate, getChildIndex(title));
    }
    placeSymbol(*this, "commonBg1", 14, 20, kWidth - 28, 332);
    addLabel(*this, "发件人：", {.x = 40, .y = 34, .color = 0xF5D77A});
    placeSymbol(*this, "commonTxtBg1", kFieldX - 4, 31, kFieldWidth + 8, 26);
    sender_ = addLabel(*this, "", {.x = kFieldX, .y = 34, .width = kFieldWidth, .name = "sender"});
    addLabel(*this, "主    题：", {.x = 40, .y = 66, .color = 0xF5D77A});
    placeSymbol(*this, "commonTxtBg1", kFieldX - 4, 63, kFieldWidth + 8, 26);
    title_ = addLabel(*this, "", {.x = kFieldX, .y = 66, .width = kFieldWidth, .name = "title"});
    // The backing reaches 4 beyond the text on each side: 36, 96, 328 by 188 for a text area at
    // 40, 100 of 320 by 180.
    placeSymbol(*this, "text_bg", kContent.x - 4, kContent.y - 4, kContent.width + 8, kContent.height + 8);
    content_ = place<CustomUIScrollBar>(*this, kContent.x, kContent.y, kContent.width, kContent.height,
                                        CustomUIScrollBar::BarSide::RIGHT, false, 18);
    content_->setName("content");
    TextFormat white;
    white.color = 0xFFFFFF;
    white.size = 18;
    content_->setTextFormat(white);
    content_->addEventListener(TextEvent::LINK, this, &MDetailContainer::followLink);

    addLabel(*this, "物品", {.x = 40, .y = 304, .color = 0xF5D77A});
    slot_ = place<MailPicItem>(*this, 82, 294, "detailItem");
    // A click on the slot does the same as the button that takes everything, as both run
    // takeAttachment.
    slot_->addEventListener(MouseEvent::CLICK, this, &MDetailContainer::takeAttachment);
    placeSymbol(*this, "icon_gold", 150, 290);
    placeSymbol(*this, "commonTxtBg1", 174, 288, kAmountWidth + 8, 24);
    gold_ = addLabel(*this, "0",
                     {.x = 178, .y = 290, .width = kAmountWidth, .align = TextAlign::Right, .name = "gold"});
    placeSymbol(*this, "icon_copper", 150, 318);
    placeSymbol(*this, "commonTxtBg1", 174, 316, kAmountWidth + 8, 24);
    copper_ = addLabel(
        *this, "0", {.x = 178, .y = 318, .width = kAmountWidth, .align = TextAlign::Right, .name = "copper"});

    addButton(*this, "全部收取", {.x = 40, .y = 370, .width = 96, .name = "takeAll"},
              {this, &MDetailContainer::takeAttachment});
    addButton(*this, "回复", {.x = 152, .y = 370, .width = 96, .name = "reply"},
              {this, &MDetailContainer::reply});
    addButton(*this, "删除", {.x = 264, .y = 370, .width = 96, .name = "delete"},
              {this, &MDetailContainer::deleteMail});
    // The event comes over the shared dispatcher and may name a mail that the pane no longer
    // shows; the handler compares ids for that reason.
    GameDispatcher::getInstance().addWeakEventListener(EventName::MAIL_AFTER_GET_ITEM, this,
                                                       &MDetailContainer::afterGetItemHandler);
}

// A null mail leaves the pane empty. The argument must not be mail_ itself or the reference from
// mail(): clear sets that to null before it is read here.
void MDetailContainer::setProperty(const Ref<MailVo>& mail) {
    clear();
    mail_ = mail;
    if (!mail) {
        return;
    }
    sender_->setText(mail->sender);
    title_->setText(mail->title);
    // Only a private mail counts as a player's text and is escaped; every other type reaches
    // setHtmlText as markup.
    MailContent content = mailContent(mail->content, mail->type == MailVo::TYPE_PRIVATE);
    linkAddress_ = std::move(content.address);
    content_->setHtmlText(content.markup);
    gold_->setText(std::to_string(mail->goldNum));
    copper_->setText(std::to_string(mail->copperNum));
    slot_->showAttachment(mail);
}

void MDetailContainer::clear() {
    // The pane lets go of the record but does not change it, so the page keeps the mail. With
    // mail_ null, the three buttons do nothing.
    mail_ = nullptr;
    linkAddress_.clear();
    sender_->setText("");
    title_->setText("");
    content_->setText("");
    gold_->setText("0");
    copper_->setText("0");
    slot_->forget();
}

void MDetailContainer::takeAttachment() {
    if (!mail_ || !slot_->icon()) {
        return;
    }
    // The message appears only for a mail whose slot has an icon while its item count, ingots and
    // copper are all 0.
    if (!mail_->hasSomethingToTake()) {
        Message::show("没有可以收取的附件！");
        return;
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::MAIL_GET_ITEM, mail_->id);
}

void MDetailContainer::reply() {
    if (!mail_) {
        return;
    }
    MailDraft draft{.sender = mail_->sender, .title = kReplyPrefix + mail_->title};
    // A system mail has no player to answer, so the write window gets an empty draft without
    // recipient or subject.
    if (mail_->sender == kSystemSender) {
        draft = {};
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_WRITEMAIL, draft);
}

void MDetailContainer::deleteMail() {
    if (!mail_) {
        return;
    }
    // Money counts too: a mail with no item but 20 copper is refused until afterGetItemHandler has
    // set its amounts to 0.
    if (mail_->hasAttachment()) {
        Message::show("邮件中有附件，请收取后再删除！");
        return;
    }
    // Deletion takes a list of ids, so a single mail goes as a list of one.
    GameDispatcher::getInstance().dispatchEvent(EventName::MAIL_DELETE, std::vector<int>{mail_->id});
}

void MDetailContainer::afterGetItemHandler(int id) {
    if (!mail_ || mail_->id != id) {
        return;
    }
    // A second reference, needed because setProperty takes its argument by reference and clears
    // mail_ first; passing mail_ would leave the pane empty.
    const Ref<MailVo> mail = mail_;
    slot_->forget();
    // This changes the record shared with the page, so the mail stays without attachment when it
    // is chosen again, and deleteMail now lets it through.
    mail->dropAttachment();
    setProperty(mail);
}

// The event brings only the fixed target, so the address comes from what setProperty kept. A text
// from the game is raw markup and could hold that target without a [url=] tag; the test for an
// empty address covers this.
void MDetailContainer::followLink(const TextEvent& event) {
    // Only a web page opens: the browser refuses anything but http and https.
    if (event.text == kMailLinkTarget && !linkAddress_.empty()) {
        Instances::require<Browser>().open(linkAddress_);
    }
}

} // namespace korivan
