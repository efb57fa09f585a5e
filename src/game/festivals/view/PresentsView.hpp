/// The timed present's window: its gifts, and the draw button, which unlocks when the countdown is over.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
class PresentsItem;
struct SCMD30070Node;

class PresentsView : public PopContainer {
public:
    PresentsView();
    ~PresentsView() override;

    /// The number of the present is not shown.
    void updateSystemPresentsInfo(int current, const std::vector<SCMD30070Node>& gifts);
    void unlockDraw();
    void lockDraw();
    /// Flies a copy of every gift to the bag.
    void sendToBag();
    /// Stands at the right edge of the screen after every change.
    void setIsPop(bool shown) override;

    const std::vector<Ref<PresentsItem>>& items() const { return items_; }

private:
    Ref<Sprite> row_;
    std::vector<Ref<PresentsItem>> items_;
    Ref<CustomButton> draw_;
    Ref<CustomTextfield> description_;
};

} // namespace korivan
