/// Asks how many items of a stack to use at once.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomNumericStepper;
class CustomTextfield;
class GoodsBasic;

/// It raises `EventName::PACK_CHANGE` on itself.
class BatchUseView : public PopContainer {
public:
    BatchUseView();

    /// Without the item's detail the dialog is empty, and uses nothing.
    void initGood(int goodsId);

private:
    void capTypedCount();
    void use();

    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> maximum_;
    Ref<CustomNumericStepper> stepper_;
    Ref<GoodsBasic> basic_;
    int goodsId_ = 0;
};

} // namespace korivan
