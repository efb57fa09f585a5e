/// Asks how many of a dropped stack the mail carries.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextInput;

class MItemNumView : public PopContainer {
public:
    MItemNumView();

    /// Capped at what a mail can carry of one item.
    void setMaxNum(int most);
    int maxNum() const { return maxNum_; }
    /// Shows it when hidden, hides it when shown; `cancelled` also empties the attachment slot.
    void openWindow(bool cancelled = false);
    void setIsPop(bool shown) override;

private:
    int count() const;
    void setCount(int count);
    void confirm();

    Ref<CustomTextInput> count_;
    int maxNum_ = 1;
};

} // namespace korivan
