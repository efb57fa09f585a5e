/// The horn window: buys horns, and sends a coloured line to every player of the server.
#pragma once

#include "game/chat/sendingRules.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomNumericStepper;
struct ItemLink;

class HornView : public PopContainer {
public:
    /// The template of the item that each line costs.
    static constexpr int HORNID = 28013;

    static int hornsInBag();

    HornView();

    /// Shows the window when it is hidden, and hides it when it is shown.
    void openWindow() { togglePop(); }
    void setIsPop(bool shown) override;
    /// An own line has come back: one horn less, until the bag says how many there are.
    void onRefreshNumSelfHandler() { showCount(count_ - 1); }

private:
    void buildShop();
    void buildInput();
    void buildPickers();
    void showCount(int count);
    void showRemaining();
    void insert(std::string_view text);
    void insertItem(const ItemLink& item);
    void askToBuy();
    void onSend();
    void send(const std::string& text);

    Ref<TextField> countLabel_;
    Ref<CustomNumericStepper> quantity_;
    Ref<TextField> input_;
    Ref<TextField> remainingLabel_;
    Ref<Sprite> colors_;
    Ref<Sprite> faces_;
    int count_ = 0;
    int itemsInserted_ = 0;
    SendCoolDown coolDown_{1};
};

} // namespace korivan
