/*
 * Asks how many times one formula should be composed and sends that as a single request.
 * `setFomula` has to run first: it stores the formula id, works out the limit from the bag and
 * presets the stepper to it. The compose button then reads the stepper, dispatches `GOODSCOMPOSE`
 * through `BuildController` and closes the dialog. The dialog itself takes nothing from the bag.
 */
#include "game/workshop/view/BatchCompose.hpp"

#include "base/number.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/GoodsComposeModel.hpp"
#include "game/workshop/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace korivan {
namespace {

using Int16Value = std::int16_t;

constexpr double kWidth = 300;
constexpr double kHeight = 200;

} // namespace

BatchCompose::BatchCompose() {
    setName("batchComposeWindow");
    initPopUI();
    setSize(kWidth, kHeight);
    setTextTitle("批量合成");
    placeSymbol(*this, "commonBg4", 14, 36, kWidth - 28, 110);
    name_ =
        addLabel(*this, "",
                 {.x = 20, .y = 48, .width = kWidth - 40, .align = TextAlign::Center, .name = "batchTarget"});
    addLabel(*this, "数量：", {.x = 40, .y = 84});
    count_ = place<CustomNumericStepper>(*this, 96, 80);
    count_->setName("batchCount");
    count_->setSize(80, 26);
    // Zero has to be allowed because it is the limit when the materials don't suffice for one;
    // `compose` turns it away.
    count_->setMinimum(0);
    count_->setStepSize(1);
    count_->setValue(1);
    maximumText_ = addLabel(*this, "最大数量：0", {.x = 188, .y = 84, .size = 14, .name = "batchMaximum"});
    addButton(*this, "合成", {.x = 50, .y = 152, .width = 86, .name = "batchCompose"},
              {this, &BatchCompose::compose});
    addButton(*this, "取消", {.x = 164, .y = 152, .width = 86}, {this, [this] { setIsPop(false); }});
}

void BatchCompose::setFomula(int formulaId, const std::string& category, const std::string& subCategory) {
    formulaId_ = formulaId;
    const FormulaVO* const formula =
        GoodsComposeModel::getInstance().getFormula(formulaId, category, subCategory);
    const GoodsListManage& store = GoodsListManage::getInstance();
    const Ref<GoodsBasic> target = formula ? store.getBasicGood(formula->targetStoneId) : nullptr;
    name_->setHtmlText(target ? "<font color='" + GoodsTables::qualityColor(target->color) + "'>" +
                                    target->goods_name + "</font>"
                              : "");
    // The request carries the count in 16 bits.
    maximum_ = std::numeric_limits<Int16Value>::max();
    bool limited = false;
    // The scarcest material sets the limit: 17 held at 5 each allow 3 and 7 held at 3 each allow
    // 2, so the maximum is 2. A material with a `num` of zero or less is skipped, which also
    // avoids dividing by zero.
    for (const MaterialVO& material : formula ? formula->materialArr : std::vector<MaterialVO>{}) {
        if (material.num > 0) {
            maximum_ = std::min(maximum_, store.getGoodsNumByTypeId(material.goodId) / material.num);
            limited = true;
        }
    }
    // Without this, an unknown formula or one with no counted material would keep the starting
    // value of 32767.
    if (!limited) {
        maximum_ = 0;
    }
    count_->setMaximum(maximum_);
    count_->setValue(maximum_);
    maximumText_->setText("最大数量：" + number::toText(maximum_));
}

void BatchCompose::compose() {
    // A fraction is dropped before the zero check, so 2.7 composes twice and 0.5 is refused.
    const int times = static_cast<int>(std::floor(count_->value()));
    if (times == 0) {
        toast("数量不能为0");
        return;
    }
    BuildController::getInstance().dispatchEvent(EventName::GOODSCOMPOSE,
                                                 {.fid = formulaId_, .times = times});
    setIsPop(false);
}

} // namespace korivan
