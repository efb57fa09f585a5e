/*
 * Runs the window for writing a mail with a receiver, title, text, one bag item and copper. An
 * item put into slot_ reaches onPutIn, which records it in itemId_ and number_; MAIL_SET_ITEMNUM
 * may correct the count afterwards. sendMail checks the form, raises MAIL_WRITE and closes the
 * window, and closing empties the form through CLOSE_CONTAINER. reopenWith fills it again from a
 * given letter. Opening and closing also move an open bag, which stands beside this window.
 */
#include "game/mail/view/WriteMailView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/BlockWordHelper.hpp"
#include "core/ConfigManager.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mail/MailController.hpp"
#include "game/mail/MailModel.hpp"
#include "game/mail/events.hpp"
#include "game/mail/records.hpp"
#include "game/mail/view/MItemNumView.hpp"
#include "game/mail/view/MailItem.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "ui/StageProxy.hpp"
#include "ui/icons/IIconContainer.hpp"
#include "ui/icons/IconBase.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 430;
constexpr int kSideStyle = 25;
constexpr Rect kSideButton{10, 14, 60, 57};
constexpr double kSideGap = 65;
constexpr int kReceiverChars = 15;
constexpr int kTitleChars = 10;
constexpr int kTextChars = 140;
constexpr int kCopperChars = 15;
constexpr int kFullBox = 50;
constexpr char kFriendsEntry[] = "好友列表";
constexpr std::uint32_t kLabelColor = 0xF5D77A;

} // namespace

WriteMailView::WriteMailView() {
    setName("writeMailWindow");
    setSize(kWidth, kHeight);
    setImageTitle("write_mail_title");
    placeSideTabs();
    placeSymbol(*this, "commonBg1", 80, 8, 312, 370);

    addLabel(*this, "收件人：", {.x = 92, .y = 40, .color = kLabelColor});
    txtReceiver = place<CustomTextInput>(*this, 160, 36);
    txtReceiver->setName("receiver");
    txtReceiver->setAlign(TextAlign::Left);
    txtReceiver->setSize(112, 28);
    txtReceiver->setMaxChars(kReceiverChars);
    // Wide enough for the entry's caption beside the arrow.
    friends_ = place<CustomComboBox>(*this, 278, 36);
    friends_->setName("friendBox");
    friends_->setSize(106, 28);
    friends_->addEventListener(Control::CHANGE, this, &WriteMailView::chooseFriend);

    addLabel(*this, "主题：", {.x = 92, .y = 76, .color = kLabelColor});
    txtTitle = place<CustomTextInput>(*this, 160, 72);
    txtTitle->setName("title");
    txtTitle->setAlign(TextAlign::Left);
    txtTitle->setSize(224, 28);
    txtTitle->setMaxChars(kTitleChars);

    placeSymbol(*this, "text_bg", 92, 108, 292, 164);
    text_ = place<CustomUIScrollBar>(*this, 96, 112, 270, 156, CustomUIScrollBar::BarSide::RIGHT, false, 16);
    text_->setName("text");
    text_->setType(TextFieldType::INPUT);
    text_->setMultiline(true);
    text_->setMaxChar(kTextChars);

    addLabel(*this, "物品", {.x = 92, .y = 294, .color = kLabelColor});
    slot_ = place<MailItem>(*this, 134, 284, "writeMail");
    slot_->addEventListener(IconContainerEvent::PUT_IN, this, &WriteMailView::onPutIn);
    // The id and the count are reset together, since an itemId_ of 0 is what marks the mail as
    // carrying no item.
    slot_->addEventListener(IconContainerEvent::PULL_OUT, this, [this] {
        itemId_ = 0;
        number_ = 0;
    });
    // A click on the slot takes the item out, and MailItem::clear then frees its bag cell.
    slot_->addEventListener(MouseEvent::CLICK, this, [this] { slot_->clear(); });

    placeSymbol(*this, "icon_copper", 214, 286);
    copper_ = place<CustomTextInput>(*this, 238, 282);
    copper_->setName("copper");
    copper_->setSize(140, 28);
    copper_->setRestrict("0-9");
    copper_->setMaxChars(kCopperChars);
    copper_->setEditable(false);
    copper_->setAlign(TextAlign::Right);
    copper_->setText("0");
    // The resting "0" gives way when the box gains focus and comes back if the box is left empty.
    copper_->addEventListener(FocusEvent::FOCUS_IN, this, [this] {
        if (copper_->text() == "0") {
            copper_->setText("");
        }
    });
    copper_->addEventListener(FocusEvent::FOCUS_OUT, this, [this] {
        if (copper_->text().empty()) {
            copper_->setText("0");
        }
    });
    addLabel(*this, "发送邮件花费50铜", {.x = 238, .y = 314, .size = 14, .color = 0xD8CBA8});

    addButton(*this, "发送", {.x = 130, .y = 380, .width = 90, .name = "btnSend"},
              {this, &WriteMailView::sendMail});
    addButton(*this, "取消", {.x = 250, .y = 380, .width = 90, .name = "cancel"},
              {this, [this] { setIsPop(false); }});

    // The first event brings the count chosen for the attached item, the second takes the item out
    // again.
    dispatcher.addWeakEventListener(EventName::MAIL_SET_ITEMNUM, this, &WriteMailView::setAttachedCount);
    dispatcher.addWeakEventListener(EventName::MAIL_WRITE_CANCELITEM, this, [this] { slot_->clear(); });
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_FRIEND, this,
                                                &WriteMailView::fillFriends);
    addEventListener(CLOSE_CONTAINER, this, &WriteMailView::empty);
    // The page covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void WriteMailView::placeSideTabs() {
    placeSymbol(*this, "role_title_bg", 6, 6);
    const char* pictures[] = {"btn_name_shoujian", "btn_name_fajian"};
    for (int side = 0; side < 2; ++side) {
        const auto button =
            place<CustomButton>(*this, kSideButton.x, kSideButton.y + kSideGap * side, kSideStyle,
                                pictures[side], kSideButton.width, kSideButton.height);
        button->setName(side == 0 ? "inboxTab" : "writeTab");
        button->setLabel("");
        button->setSelected("Button_OverSkin250", side == 1);
        // The writing button stands for this window, so the inbox button alone gets a listener; it
        // closes this window before the mailbox is asked for.
        if (side == 0) {
            button->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
                setIsPop(false);
                dispatcher.dispatchEvent(EventName::SHOW_UI_EMAIL);
            });
        }
    }
}

void WriteMailView::openWindow() {
    setIsPop(!isPop());
}

void WriteMailView::setIsPop(bool shown) {
    // A call that changes nothing must stop here, or it would slide the bag and load the friends a
    // second time.
    if (shown == isPop()) {
        return;
    }
    // The reference is weak, so BagNeighbours does not keep the window alive. It is set before the
    // window opens or closes.
    BagNeighbours::getInstance().writeMail = Weak<PopContainer>(this);
    BagController& bag = BagController::getInstance();
    if (!shown) {
        PopContainer::setIsPop(false);
        // With this window gone, an open bag no longer shares the stage and goes back to the
        // centre.
        if (bag.isBagOpen()) {
            bag.slideBagToCentre();
        }
        return;
    }
    PopManage::getInstance().removeAllLeftBag();
    PopContainer::setIsPop(true);
    setCenter();
    // fillFriends does nothing while the window is closed, so this has to follow the opening
    // above. If the friends are not loaded yet, 14000 asks for them and the UPDATE_FRIEND listener
    // fills the box later.
    if (FriendModel::getInstance().friendLoad) {
        fillFriends();
    } else {
        send(14000);
    }
    if (bag.isBagOpen()) {
        // The two windows meet at the middle of the stage. On a stage 1001 wide the middle is
        // rounded down to 500, so the bag goes to 500 and this window, 400 wide, to 100.
        const double middle = std::floor(StageProxy::width() / 2);
        BagNeighbours::slideTo(*this, middle - width());
        bag.slideBagTo(middle);
    }
}

void WriteMailView::reopenWith(const OutgoingMail& letter) {
    // A letter being written in the open window is not overwritten.
    if (isPop()) {
        return;
    }
    setIsPop(true);
    txtReceiver->setText(letter.name);
    txtTitle->setText(letter.title);
    text_->setText(letter.content);
    copper_->setText(std::to_string(letter.copperNum));
    putBack(letter.itemId, letter.itemNum);
}

void WriteMailView::putBack(int id, int count) {
    // The item is looked up again by its id, since the bag may have changed since the letter was
    // written. If it is gone, or the count is not above 0, the slot stays empty and the rest of
    // the letter still stands.
    const Ref<GoodsInfo> item = id != 0 ? GoodsListManage::getInstance().getGoods(id) : nullptr;
    if (!item || count <= 0) {
        return;
    }
    // The flag is up just while the icon goes in, so that onPutIn does not open the count window
    // for an item whose count is already known.
    puttingBack_ = true;
    slot_->putIn(IconFactory::createItemIcon(
        item->icon != 0 ? item->icon : item->typeId, item->id, item->name, std::to_string(item->number),
        GoodsListManage::getInstance().getEquipProp(item->id, item->typeId, GoodsListManage::BACKPACK),
        item->id));
    puttingBack_ = false;
    // This must come after putIn, because onPutIn has set the count from the whole stack. A letter
    // with 5 of a stack of 20 goes back to 5; if 3 are left, it becomes 3.
    setAttachedCount(std::min(count, std::max(item->number, 1)));
}

void WriteMailView::fillFriends() {
    // Friend updates also arrive while the window is closed. They can be passed over, as opening
    // it fills the box anew.
    if (!isPop()) {
        return;
    }
    // The first entry is a caption with an empty value, and chooseFriend ignores index 0 so that
    // it cannot wipe the receiver.
    std::vector<ListItem> entries{{kFriendsEntry, std::string{}}};
    for (const FriendVo& friendVo : FriendModel::getInstance().friendList()) {
        entries.push_back({friendVo.name, friendVo.name});
    }
    friends_->setItems(std::move(entries));
    friends_->setSelectedIndex(0);
}

void WriteMailView::chooseFriend() {
    const ListItem* const chosen = friends_->selectedItem();
    if (chosen == nullptr || friends_->selectedIndex() == 0) {
        return;
    }
    txtReceiver->setText(chosen->as<std::string>());
}

void WriteMailView::onPutIn(const IconContainerEvent& event) {
    const auto item = event.icon.as<IItemIcon>();
    if (!item) {
        return;
    }
    const Ref<GoodsInfo> stack = GoodsListManage::getInstance().getGoodsFromAll(item->itemId());
    const auto shown = event.icon.as<IconBase>();
    // The size comes from the goods record if there is one, else from the number on the icon, else
    // it is 1.
    const int whole = stack ? stack->number : (shown ? shown->number() : 1);
    // The id has to be set before the count, because setAttachedCount returns at once while
    // itemId_ is 0.
    itemId_ = item->itemId();
    // A mail carries no more than 127 of its item; the rest of a larger stack stays in the bag.
    setAttachedCount(std::min(std::max(whole, 1), CCMD19001::kMostItems));
    // A stack of 200 is attached as 127 at once, and the count window is told the full 200. A
    // single item needs no question.
    if (whole > 1 && !puttingBack_) {
        dispatcher.dispatchEvent(EventName::SHOW_UI_MAIL_ITEMNUM, whole);
    }
}

void WriteMailView::setAttachedCount(int count) {
    // A count that arrives after the item has been taken out is dropped.
    if (itemId_ == 0) {
        return;
    }
    number_ = count;
    if (const auto shown = slot_->icon<IconBase>()) {
        shown->setNumber(count);
    }
}

// The checks run in order and the first that fails shows its message and returns, leaving the
// window and its fields as they are.
void WriteMailView::sendMail() {
    if (MailModel::getInstance().totalNum >= kFullBox) {
        Message::show("您的信件箱已满50封，请删除后在发送信件！");
        return;
    }
    const std::string receiver = text::trim(txtReceiver->text());
    if (receiver.empty()) {
        raiseSystemMessage("请输入收信人名称");
        return;
    }
    // The name is compared after trimming, so blanks around it make no difference.
    if (receiver == ownRole().name()) {
        raiseSystemMessage("不能写信给自己！");
        return;
    }
    if (text::trim(txtTitle->text()).empty()) {
        raiseSystemMessage("请输入信件主题");
        return;
    }
    if (text::trim(text_->text()).empty()) {
        raiseSystemMessage("请输入信件内容");
        return;
    }
    // Blocked words do not stop the mail; they are replaced in the fields. This must happen before
    // the event below, which reads the title and the text from those fields.
    if (ConfigManager::getInstance().isBlockWords()) {
        if (BlockWordHelper::checkBlockWord(txtTitle->text())) {
            txtTitle->setText(BlockWordHelper::changeBlockWord(txtTitle->text()));
        }
        if (BlockWordHelper::checkBlockWord(text_->text())) {
            text_->setText(BlockWordHelper::changeBlockWord(text_->text()));
        }
    }
    const int copper = number::parseInt(copper_->text());
    const PlayerInfoVo& money = *RoleManager::getInstance().roleInfo;
    // Attached copper is measured against copper() alone, while the postage check below counts
    // lockCopper() too. With 40 and 20, the 60 together cover a postage of 50, but attaching 41 is
    // refused.
    if (copper > money.copper()) {
        raiseSystemMessage("附件中添加的铜钱数超过您拥有的铜钱数！");
        return;
    }
    if (money.copper() + money.lockCopper() < kPostage) {
        Message::show("您的剩余铜币不足50铜，无法发送信件！");
        return;
    }
    // The event has to go out before the window closes, because closing runs empty, which wipes
    // the fields, the item id and the count. Without an item the count is sent as 0, whatever
    // number_ holds.
    dispatcher.dispatchEvent(EventName::MAIL_WRITE, {.name = receiver,
                                                     .title = txtTitle->text(),
                                                     .content = text_->text(),
                                                     .itemId = itemId_,
                                                     .itemNum = itemId_ != 0 ? number_ : 0,
                                                     .copperNum = copper});
    setIsPop(false);
}

void WriteMailView::empty() {
    txtReceiver->setText("");
    txtTitle->setText("");
    text_->setText("");
    copper_->setText("0");
    // Clearing the slot also frees the bag cell of an item that is still attached.
    slot_->clear();
    itemId_ = 0;
    number_ = 0;
    const Ref<MItemNumView>& count = MailController::getInstance().itemNumView();
    // The count window belongs to the item just removed, so it is dealt with too, but just when it
    // exists and is open.
    if (count && count->isPop()) {
        count->swapTop();
        count->openWindow();
    }
}

} // namespace korivan
