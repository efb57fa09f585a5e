/// The window in which an enchant stone is spent on a higher reward multiplier.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class StoreBagView;
class StoreItem;

class LingErAwardDialog : public PopContainer {
public:
    /// The player is content, and goes on to hand the quest in.
    static constexpr Event<> CONFIRMED{"rewardConfirmed"};

    LingErAwardDialog();

    /// The multiplier as the server gives it: in tenths when above 1.
    void setAwardData(double value);
    /// The stones are listed beside it only while the multiplier is 1.
    void setIsPop(bool shown) override;

    int npcID = 0;
    int taskID = 0;

private:
    void addLegend();
    void placeOnScreen();
    void refresh();
    void confirm();

    Ref<StoreItem> itemIcon_;
    Ref<StoreBagView> stoneList_;
    Ref<CustomTextfield> multiplierLine_;
    double multiplier_ = 1;
};

} // namespace korivan
