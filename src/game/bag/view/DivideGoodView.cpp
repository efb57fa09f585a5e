/*
 * Asks for a count and raises DIVIDE_GOOD with it and the item's id. initGood must name the item
 * first, because split does nothing while goodsId_ is 0. Both buttons end in finish, which resets
 * the count and title before closing.
 */
#include "game/bag/view/DivideGoodView.hpp"

#include "base/number.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <limits>

namespace korivan {
namespace {

/// A larger count would wrap round on the wire, to one that the server might accept.
constexpr double kLargestCount = std::numeric_limits<std::int16_t>::max();

} // namespace

DivideGoodView::DivideGoodView() {
    setSize(300, 150);
    placeSymbol(*this, "commonBg1", 14, 28, 272, 62);
    addLabel(*this, "拆分数量：", {.x = 40, .y = 48});
    input_ = place<CustomTextInput>(*this, 132, 44);
    input_->setName("countInput");
    input_->setSize(120, 30);
    input_->setRestrict("0-9");
    addButton(*this, "拆分", {.x = 50, .y = 100}, {this, &DivideGoodView::split});
    addButton(*this, "取消", {.x = 167, .y = 100}, {this, &DivideGoodView::finish});
}

void DivideGoodView::initGood(int goodsId) {
    const auto& store = GoodsListManage::getInstance();
    const Ref<GoodsDynamic> detail = store.getDynamic(goodsId);
    const Ref<GoodsBasic> basic = detail ? store.getBasicGood(detail->b_typeID) : nullptr;
    // An item without a detail or a template leaves 0 here, which turns split off.
    goodsId_ = basic ? goodsId : 0;
    if (basic) {
        setTextTitle(basic->goods_name);
        input_->setText(std::to_string(detail->d_number));
    }
}

void DivideGoodView::split() {
    if (goodsId_ != 0) {
        // The limit is applied while the count is still a double, before the conversion to int:
        // 99999 goes out as 32767.
        dispatchEvent(DIVIDE_GOOD,
                      {goodsId_, number::toInt(std::min(number::parse(input_->text()), kLargestCount))});
        finish();
    }
}

void DivideGoodView::finish() {
    input_->setText("0");
    setTextTitle("");
    close();
}

} // namespace korivan
