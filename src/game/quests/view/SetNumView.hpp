/// Asks how many items of a stack the player means.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextInput;
struct BagFilterGoodsVo;

class SetNumView : public PopContainer {
public:
    using Result = Event<Ref<BagFilterGoodsVo>>;

    SetNumView();

    /// `result` is raised on the bus with the stack, once that has been given the chosen count.
    void setData(Result result, const Ref<BagFilterGoodsVo>& stack);
    /// Shows it or, if it is shown, hides it.
    void openWindow() { togglePop(); }
    void setIsPop(bool shown) override;

private:
    int count() const;
    void setCount(int count);
    void confirm();

    Ref<CustomTextInput> input_;
    Result result_{};
    Ref<BagFilterGoodsVo> stack_;
    int maxNum_ = 1;
};

} // namespace korivan
