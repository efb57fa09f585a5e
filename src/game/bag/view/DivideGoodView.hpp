/// Asks how many items to split off a stack.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextInput;

struct StackSplit {
    int goodsId = 0;
    int divideNum = 0;
};

class DivideGoodView : public PopContainer {
public:
    static constexpr Event<StackSplit> DIVIDE_GOOD{"divideGood"};

    DivideGoodView();

    /// Without the item's detail there is nothing to split.
    void initGood(int goodsId);

private:
    void split();
    void finish();

    Ref<CustomTextInput> input_;
    /// 0 for none.
    int goodsId_ = 0;
};

} // namespace korivan
