/// The trade window: the partner's offer above the own, and the lock and trade buttons.
#pragma once

#include "ui/windows/IView.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomTextInput;
class CustomVScrollPane;
class IItemIcon;
class ItemSwap;
class UndrawableItemSwap;

/// What the window is opened with. "Your" is the partner's.
struct TransactionViewData {
    int yourId = 0;
    std::string yourName{};
    int yourGold = 0;
    int yourCoin = 0;
    int myId = 0;
    std::string myName{};
    int myGold = 0;
    int myCoin = 0;
};

/// What the player does in it is raised on it as the `EventName::TRANSACTION_` events.
class TransactionView : public PopContainer, public IView {
public:
    TransactionView();
    ~TransactionView() override;

    /// It shows beside the bag. Hiding resets it.
    void setIsPop(bool shown) override;
    void updateData(const TransactionViewData& data);
    /// Back to empty, unlocked offers.
    void reset();
    void clearUp() override;

    /// A negative amount changes nothing. Gold is not shown.
    void updateYourMoney(int gold, int copper);
    void addItemToYourSwap(const Ref<IItemIcon>& icon);
    void removeItemFromYourSwap(int itemId);
    void lockYourSwap();

    /// Takes an item out of the own offer without raising anything.
    void removeRefusedItem(int itemId);
    void unlockExecute();

private:
    void buildYourHalf();
    void buildMyHalf();
    void showBesideBag();
    void fitYourPane();
    int offeredCopper() const;
    void onCopperEdited();
    void setCopperEditable(bool editable);
    void lockMySwap();
    void enableTradeIfLocked();
    void execute();

    Ref<TextField> yourName_;
    Ref<CustomVScrollPane> yourPane_;
    Ref<UndrawableItemSwap> yourSwap_;
    Ref<TextField> yourCopper_;
    Ref<Sprite> yourLocker_;

    Ref<TextField> myName_;
    Ref<ItemSwap> mySwap_;
    Ref<CustomTextInput> myCopper_;
    Ref<Sprite> myLocker_;

    Ref<CustomButton> lockButton_;
    Ref<CustomButton> tradeButton_;
    bool isRemovingRefused_ = false;
};

} // namespace korivan
