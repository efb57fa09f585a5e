/*
 * Asks how many pieces of a stack to use and raises a single request for that count. initGood has
 * to run before each showing, as it sets the item, the labels and the stepper's limit together.
 */
#include "game/bag/view/BatchUseView.hpp"

#include "base/number.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/controls/TextInput.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {

BatchUseView::BatchUseView() {
    setSize(300, 150);
    setTextTitle("批量使用");
    placeSymbol(*this, "commonBg1", 14, 26, 272, 70);
    name_ =
        addLabel(*this, "", {.x = 20, .y = 31, .width = 260, .color = 0xFFE08A, .align = TextAlign::Center});
    addLabel(*this, "数量：", {.x = 26, .y = 62});
    stepper_ = place<CustomNumericStepper>(*this, 78, 58);
    stepper_->setName("countInput");
    stepper_->setSize(76, 30);
    stepper_->setMinimum(1);
    // Typing is watched on the inner text field, so that a count is capped while it is being
    // entered.
    stepper_->textField()->textField()->addEventListener(TextField::CHANGE, this,
                                                         &BatchUseView::capTypedCount);
    maximum_ = addLabel(*this, "", {.x = 164, .y = 63, .size = 14});
    addButton(*this, "使用", {.x = 50, .y = 103}, {this, &BatchUseView::use});
    addButton(*this, "取消", {.x = 167, .y = 103}, {this, &BatchUseView::close});
}

void BatchUseView::initGood(int goodsId) {
    const auto& store = GoodsListManage::getInstance();
    const Ref<GoodsDynamic> detail = store.getDynamic(goodsId);
    goodsId_ = goodsId;
    // Without a detail or a template, basic_ is null: the labels stay blank, the count is 1, and
    // use only closes the window.
    basic_ = detail ? store.getBasicGood(detail->b_typeID) : nullptr;

    const int count = basic_ ? int{detail->d_number} : 1;
    name_->setText(basic_ ? basic_->goods_name : "");
    maximum_->setText(basic_ ? fmt::format("最大数量：{}", count) : "");
    // The limit goes first, so that the new count is not measured against the previous item's. The
    // whole stack is offered to begin with.
    stepper_->setMaximum(count);
    stepper_->setValue(count);
}

// Touches only a number above the limit: with 20 in the stack, 35 turns into 20, while 7 stays as
// typed.
void BatchUseView::capTypedCount() {
    if (number::parse(stepper_->textField()->text()) > stepper_->maximum()) {
        stepper_->setValue(stepper_->maximum());
    }
}

void BatchUseView::use() {
    if (basic_) {
        // Raised on this view itself, with the id of the stack and the template's data, so a
        // listener needs no lookup.
        dispatchEvent(EventName::PACK_CHANGE, {.UseType = PackUse::kUse,
                                               .id = goodsId_,
                                               .typeID = basic_->goods_id,
                                               .num = number::toInt(stepper_->value()),
                                               .goodsType = basic_->type,
                                               .goodSubType = basic_->subtype});
    }
    close();
}

} // namespace korivan
