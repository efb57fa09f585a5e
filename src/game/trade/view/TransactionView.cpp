/*
 * Lays out the trade window and turns what the player does in it into events raised on the window
 * itself; it sends nothing over the network. The visibility of the two locker overlays doubles as
 * the record of who has locked, and the trade button opens once both are visible. Hiding the
 * window resets both halves, so names and amounts have to be supplied again through updateData for
 * the next trade.
 */
#include "game/trade/view/TransactionView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Tween.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/trade/events.hpp"
#include "game/trade/records.hpp"
#include "game/trade/view/ItemSwap.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr Point kSize{400, 430};
// The two halves of "TransactionPanel", and the places within each.
constexpr double kYourTop = 28;
constexpr double kMyTop = 206;
constexpr Point kName{18, 8};
// Room for 8 by 3 cells of 43, so 344 wide and 129 high. Both halves use it, each shifted by its
// own top.
constexpr Rect kOffer{22, 38, ItemSwap::kColumns* ItemSwap::kPitch, ItemSwap::kShownRows* ItemSwap::kPitch};
constexpr Rect kCopper{286, 6, 96, 26};
constexpr double kScrollBarRoom = 19;
constexpr double kLockerY = 6;
// Nine digits allow at most 999999999, which still fits a 32-bit int.
constexpr int kCopperDigits = 9;

std::string headingOf(std::string_view name) {
    return fmt::format("<font color='#ffcc00'>{0}</font>  <font color='#00cc33'>的交易栏</font>",
                       text::escapeMarkup(name));
}

int ownCopper() {
    return RoleManager::getInstance().roleInfo->copper();
}

Ref<TextField> addHeading(Sprite& window, double top) {
    return addHtmlLabel(window, "", {.x = kName.x, .y = top + kName.y, .width = 180, .size = 15});
}

// The overlay lies across a half of the window, so it must not be touchable, or it would catch the
// mouse in place of what is under it.
Ref<Sprite> addLocker(Sprite& window, double top, std::string name) {
    const auto locker = placeSymbol<Sprite>(window, "Locker", kOffer.x, top + kLockerY);
    locker->setName(std::move(name));
    locker->setTouchable(false);
    return locker;
}

} // namespace

TransactionView::TransactionView() {
    setName("transaction");
    setSize(kSize.x, kSize.y);
    setImageTitle("TransactionViewTitle");
    placeSymbol(*this, "TransactionPanel");
    buildYourHalf();
    buildMyHalf();
    lockButton_ = addButton(*this, "锁定", {.x = 84, .y = 384, .width = 104, .height = 37, .name = "lockBtn"},
                            {this, &TransactionView::lockMySwap});
    tradeButton_ =
        addButton(*this, "交易", {.x = 212, .y = 384, .width = 104, .height = 37, .name = "tradeBtn"},
                  {this, &TransactionView::execute});
    setHasCloseBtn(true);
    reset();
}

TransactionView::~TransactionView() = default;

void TransactionView::buildYourHalf() {
    yourName_ = addHeading(*this, kYourTop);
    yourCopper_ = addLabel(*this, "",
                           {.x = kCopper.x,
                            .y = kYourTop + kCopper.y + 2,
                            .width = kCopper.width - 3,
                            .size = 15,
                            .align = TextAlign::Right,
                            .name = "yourCopper"});
    yourPane_ = place<CustomVScrollPane>(*this, kOffer.x, kYourTop + kOffer.y, kOffer.width + kScrollBarRoom,
                                         kOffer.height);
    yourPane_->setContent(make<ScrollPaneContent>());
    yourPane_->addedStageWheelEventListener();
    yourSwap_ = yourPane_->content()->add<UndrawableItemSwap>("yourSwap");
    yourLocker_ = addLocker(*this, kYourTop, "yourLocker");
}

void TransactionView::buildMyHalf() {
    myName_ = addHeading(*this, kMyTop);
    mySwap_ = place<ItemSwap>(*this, kOffer.x, kMyTop + kOffer.y, "mySwap");
    mySwap_->addEventListener(IconContainerEvent::PUT_IN, this, [this](const IconContainerEvent& event) {
        dispatchEvent(EventName::TRANSACTION_PUTIN, event.icon.as<IItemIcon>()->itemId());
    });
    mySwap_->addEventListener(IconContainerEvent::PULL_OUT, this, [this](const IconContainerEvent& event) {
        // Removing an item through removeRefusedItem also pulls an icon out; the flag keeps that
        // from being reported as the player's own wish to take the item back.
        if (!isRemovingRefused_) {
            dispatchEvent(EventName::TRANSACTION_PULLOUT, event.icon.as<IItemIcon>()->itemId());
        }
    });
    myLocker_ = addLocker(*this, kMyTop, "myLocker");

    myCopper_ = place<CustomTextInput>(*this, kCopper.x, kMyTop + kCopper.y);
    myCopper_->setName("myCopper");
    myCopper_->setSize(kCopper.width, kCopper.height);
    myCopper_->setRestrict("0-9");
    myCopper_->setMaxChars(kCopperDigits);
    myCopper_->addEventListener(Control::CHANGE, this, &TransactionView::onCopperEdited);
    // A lone zero is cleared on focus so that typing 5 gives "5" and not "05"; leaving the field
    // empty puts the zero back.
    myCopper_->addEventListener(FocusEvent::FOCUS_IN, this, [this] {
        if (myCopper_->text() == "0") {
            myCopper_->setText("");
        }
    });
    myCopper_->addEventListener(FocusEvent::FOCUS_OUT, this, [this] {
        if (myCopper_->text().empty()) {
            myCopper_->setText("0");
        }
    });
}

// Acts only on a change of state, so repeated calls with the same value neither reset a running
// trade nor move the bag again. On hiding, running tweens are stopped first, so the slide from
// showBesideBag cannot go on moving a hidden window.
void TransactionView::setIsPop(bool shown) {
    const bool wasShown = isPop();
    if (shown && !wasShown) {
        showBesideBag();
    } else if (!shown && wasShown) {
        Tween::killTweensOf(this);
        PopContainer::setIsPop(false);
        reset();
        if (auto& bag = BagController::getInstance(); bag.isBagOpen()) {
            bag.slideBagToCentre();
        }
    }
}

void TransactionView::showBesideBag() {
    auto& bag = BagController::getInstance();
    // Must be read before removeAllLeftBag, which can close the bag as well; afterwards it would
    // no longer tell whether the player had the bag open.
    const bool hasBag = bag.isBagOpen();
    PopManage::getInstance().removeAllLeftBag();
    if (hasBag && !bag.isBagOpen()) {
        // The warehouse took it along as it closed.
        dispatcher.dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    }
    PopContainer::setIsPop(true);
    if (hasBag) {
        // The window and the bag meet at the middle of the stage: with a stage 1000 wide and a
        // window 400 wide, the window slides to 100 and the bag to 500.
        const double middle = StageProxy::width() / 2;
        BagNeighbours::slideTo(*this, middle - width());
        bag.slideBagTo(middle);
    }
}

void TransactionView::updateData(const TransactionViewData& data) {
    yourName_->setHtmlText(headingOf(data.yourName));
    myName_->setHtmlText(headingOf(data.myName));
    yourCopper_->setText(std::to_string(data.yourCoin));
    myCopper_->setText(std::to_string(data.myCoin));
}

// Also run by the constructor, which is why both halves and both buttons must be built before it
// is called there.
void TransactionView::reset() {
    lockButton_->setEnabled(true);
    tradeButton_->setEnabled(false);
    yourLocker_->setVisible(false);
    myLocker_->setVisible(false);
    setCopperEditable(true);
    yourSwap_->clear();
    mySwap_->clear();
    // Clearing returns the partner's grid to its shown rows, so the pane has to be measured again
    // after it.
    fitYourPane();
    yourCopper_->setText("0");
    myCopper_->setText("0");
    yourName_->setText("");
    myName_->setText("");
}

void TransactionView::clearUp() {
    yourSwap_->dispose();
    mySwap_->dispose();
}

// The partner's half

void TransactionView::updateYourMoney(int /*gold*/, int copper) {
    if (copper >= 0) {
        yourCopper_->setText(std::to_string(copper));
    }
}

void TransactionView::addItemToYourSwap(const Ref<IItemIcon>& icon) {
    yourSwap_->putIn(icon);
    fitYourPane();
}

// Needed after each change of the grid's height. Three rows fill the 129 of the visible area
// exactly; a fourth brings the grid to about 172 and the scroll bar appears.
void TransactionView::fitYourPane() {
    yourPane_->content()->setHeight(yourSwap_->height());
    yourPane_->update();
    yourPane_->verticalScrollBar()->setVisible(yourSwap_->height() > kOffer.height);
}

void TransactionView::removeItemFromYourSwap(int itemId) {
    // The grid keeps its rows here; they are counted again at the next putIn or cut back by clear.
    yourSwap_->pullOut(yourSwap_->indexOf(itemId));
}

void TransactionView::lockYourSwap() {
    yourLocker_->setVisible(true);
    enableTradeIfLocked();
}

// The own half

void TransactionView::removeRefusedItem(int itemId) {
    isRemovingRefused_ = true;
    mySwap_->pullOut(mySwap_->indexOf(itemId));
    isRemovingRefused_ = false;
}

int TransactionView::offeredCopper() const {
    return number::parseInt(myCopper_->text());
}

// An amount above the purse is cut down to it: with 500 copper, typing 800 leaves 500, and the
// event carries 500 because the field is read again after the correction. The lower bound of 0
// keeps a minus sign out of the field.
void TransactionView::onCopperEdited() {
    if (offeredCopper() > ownCopper()) {
        myCopper_->setText(std::to_string(std::max(ownCopper(), 0)));
    }
    dispatchEvent(EventName::TRANSACTION_MONEY, {TradeOffer::kCopper, offeredCopper()});
}

void TransactionView::setCopperEditable(bool editable) {
    myCopper_->setEditable(editable);
    myCopper_->setTouchable(editable);
}

void TransactionView::lockMySwap() {
    mySwap_->setLocked(true);
    // Must precede enableTradeIfLocked, which reads this visibility to learn that the own side is
    // locked. The event goes out last, when the window already shows the locked state.
    myLocker_->setVisible(true);
    setCopperEditable(false);
    lockButton_->setEnabled(false);
    enableTradeIfLocked();
    dispatchEvent(EventName::TRANSACTION_LOCK);
}

// Called from both lock paths, because either side may lock first; the first call finds one
// overlay still hidden and does nothing.
void TransactionView::enableTradeIfLocked() {
    if (myLocker_->visible() && yourLocker_->visible()) {
        unlockExecute();
    }
}

void TransactionView::unlockExecute() {
    tradeButton_->setEnabled(true);
}

void TransactionView::execute() {
    // The purse can have shrunk since the amount was typed, so it is compared once more. On a
    // refusal the button stays enabled and the player can try again.
    if (ownCopper() < offeredCopper()) {
        Message::show("您没有足够的钱");
        return;
    }
    // Disabled before the event so that a second click cannot confirm twice; unlockExecute opens
    // it again.
    tradeButton_->setEnabled(false);
    dispatchEvent(EventName::TRANSACTION_EXECUTE);
}

} // namespace korivan
