/*
 * Lets the player settle on a count by typing it, by steps of one or by a jump to the maximum,
 * then sends the stack on with that count. The text field itself holds the count: count reads it
 * and setCount writes it without a check, so the limits are kept by the callers. setData has to
 * come before each opening, because hiding drops the maximum back to 1.
 */
#include "game/quests/view/SetNumView.hpp"

#include "base/number.hpp"
#include "ui/events.hpp"
#include "ui/icons/BagFilterGoodsVo.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

// Five digits allow up to 99999, so a typed count can exceed maxNum_; confirm deals with that.
constexpr int kMostDigits = 5;

ButtonSpec buttonAt(double x) {
    return {.x = x, .y = 56, .width = 70, .height = 34};
}

} // namespace

SetNumView::SetNumView() {
    setName("countChooser");
    setSize(260, 100);
    setImageTitle("mail_accessories_num");
    addLabel(*this, "附件数量：", {.x = 14, .y = 24, .size = 15});
    input_ = place<CustomTextInput>(*this, 124, 20);
    input_->setName("count");
    input_->setSize(68, 28);
    input_->setRestrict("0-9");
    input_->setMaxChars(kMostDigits);
    setCount(1);

    const auto addStep = [this](std::string_view symbol, double x, const Callback<>& step) {
        const auto button = placeSymbol(*this, symbol, x, 20);
        button->setName(std::string(symbol));
        onTap(button, step);
    };
    addStep("p_btn1", 93, {this, [this] { setCount(std::max(count() - 1, 1)); }});
    addStep("p_btn0", 195, {this, [this] { setCount(std::min(count() + 1, maxNum_)); }});
    addButton(*this, "最大", buttonAt(18), {this, [this] { setCount(maxNum_); }});
    addButton(*this, "确定", buttonAt(95), {this, &SetNumView::confirm});
    addButton(*this, "取消", buttonAt(172), {this, [this] { setIsPop(false); }});
}

void SetNumView::setData(Result result, const Ref<BagFilterGoodsVo>& stack) {
    result_ = result;
    stack_ = stack;
    maxNum_ = stack->goodsNum;
}

void SetNumView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (!shown) {
        maxNum_ = 1;
    }
}

int SetNumView::count() const {
    return number::parseInt(input_->text());
}

void SetNumView::setCount(int count) {
    input_->setText(std::to_string(count));
}

void SetNumView::confirm() {
    // With a maximum of 20, a typed 35 is put back to 20 and the window stays open, so the player
    // has to confirm again.
    if (count() > maxNum_) {
        raiseSystemMessage("选择数量大于您拥有的数量！");
        setCount(maxNum_);
    } else if (count() == 0) {
        raiseSystemMessage("请选择物品数量！");
        setCount(1);
    } else {
        // The stack object given to setData is itself changed, and the listeners of result_
        // receive that same object.
        stack_->goodsNum = count();
        dispatcher.dispatchEvent(result_, stack_);
        setIsPop(false);
    }
}

} // namespace korivan
