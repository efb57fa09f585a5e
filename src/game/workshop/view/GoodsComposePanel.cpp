/*
 * Shows one formula's materials, cost and chance, and sends the requests to compose it. setData
 * stores the formula's id and categories, which the compose and batch buttons read later.
 * Composing once goes out as an event on BuildController, and its reply comes back to
 * composeHandler as another event there. A batch request goes through GameDispatcher instead, with
 * the stored categories added.
 */
#include "game/workshop/view/GoodsComposePanel.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/bag/events.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/GoodsComposeModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/MtComponent.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/windows/PopContainer.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 330;
constexpr Point kMaterials{14, 44};
constexpr double kCellGap = 10;
constexpr int kPerRow = 2;
constexpr std::uint32_t kCaption = 0xE4D389;

// Code 1 is absent because composeHandler treats it as success before it turns to this table.
constexpr CodeText kReplyTexts[] = {
    {0, "失败"}, {2, "合成规则不存在"}, {3, "玩家铜钱不足"}, {4, "材料不足"}, {5, "背包空间不足"},
};

} // namespace

GoodsComposePanel::GoodsComposePanel() {
    setName("goodsComposePanel");
    placeSymbol(*this, "commonBg4", 0, 0, kWidth, 190);
    placeSymbol(*this, "composeFormulaTab", 10, 4);
    addLabel(*this, "配方", {.x = 10, .y = 10, .width = 70, .color = kCaption, .align = TextAlign::Center});
    materialArea_ = place<Sprite>(*this, kMaterials.x, kMaterials.y);
    materialArea_->setName("materials");

    addLabel(*this, "合成费用", {.x = 14, .y = 204, .size = 14, .color = 0x00CC33});
    cost_ = place<FrameText>(*this, 90, 200);
    cost_->setWidth(140);
    cost_->setName("composeCost");
    cost_->setHtmlText("0");
    placeSymbol(*this, "icon_copper", 236, 204);
    addLabel(*this, "合成成功率", {.x = 14, .y = 240, .size = 14, .color = 0x00CC33});
    rate_ = place<FrameText>(*this, 90, 236);
    rate_->setWidth(140);
    rate_->setName("composeRate");
    rate_->setHtmlText("0");
    // The filter's state lives in BuildModel: the box takes its starting value from there, and
    // onFilter writes each change back.
    enoughOnly_ = addCheckBox(*this, "只显示材料足够的物品", {14, 272}, {this, &GoodsComposePanel::onFilter});
    enoughOnly_->setWidth(220);
    enoughOnly_->setSelected(BuildModel::getInstance().toShowEnough());

    addButton(*this, "合成", {.x = 14, .y = 306, .width = 90, .name = "composeOnce"},
              {this, &GoodsComposePanel::compose});
    addButton(*this, "批量合成", {.x = 118, .y = 306, .width = 96, .name = "composeBatch"},
              {this, &GoodsComposePanel::batch});
    addButton(*this, "取消", {.x = 228, .y = 306, .width = 90, .name = "composeCancel"},
              {this, &GoodsComposePanel::cancelHandler});

    BuildController::getInstance().addEventListener(BuildModel::GOODSCOMPOSE_BACK, this,
                                                    &GoodsComposePanel::composeHandler);
}

void GoodsComposePanel::setData(int formulaId, const std::string& category, const std::string& subCategory) {
    const FormulaVO* const formula =
        GoodsComposeModel::getInstance().getFormula(formulaId, category, subCategory);
    // An unknown formula leaves the previous one on show, and the stored id and categories still
    // match what is displayed.
    if (!formula) {
        return;
    }
    formulaId_ = formulaId;
    category_ = category;
    subCategory_ = subCategory;
    // The old cells must leave the display and be disposed while the vector still lists them;
    // clearing it first would lose the way to reach them.
    for (const Ref<MtComponent>& cell : materials_) {
        cell->removeFromParent();
        cell->dispose();
    }
    materials_.clear();
    for (std::size_t index = 0; index < formula->materialArr.size(); ++index) {
        auto cell = materialArea_->add<MtComponent>();
        cell->setData(formula->materialArr[index]);
        // Two to a row: the first two above, all the others in the second row.
        const std::size_t row = index < kPerRow ? 0 : 1;
        // Index 1 gives row 0, column 1; index 4 gives row 1, column 2, so the second row grows to
        // the right however many materials follow.
        const std::size_t column = index < kPerRow ? index : index - kPerRow;
        cell->move(static_cast<double>(column) * (MtComponent::kWidth + kCellGap),
                   static_cast<double>(row) * (MtComponent::kHeight + kCellGap));
        materials_.push_back(cell);
    }
    cost_->setHtmlText(number::toText(formula->cost));
    // The chance is printed as it stands, so a success of 60 reads as 60%.
    rate_->setHtmlText(fmt::format("<font color='#FF0000'>{}%</font>", formula->success));
}

void GoodsComposePanel::compose() {
    // An id of 0 means that setData has not accepted a formula yet, so the button does nothing.
    if (formulaId_ != 0) {
        BuildController::getInstance().dispatchEvent(EventName::GOODSCOMPOSE,
                                                     {.fid = formulaId_, .times = 1});
    }
}

void GoodsComposePanel::batch() {
    if (formulaId_ != 0) {
        GameDispatcher::getInstance().dispatchEvent(
            EventName::SHOW_BATCH_COMPOSE_VIEW,
            {.fid = formulaId_, .type = category_, .subtype = subCategory_});
    }
}

void GoodsComposePanel::onFilter() {
    BuildModel::getInstance().setToShowEnough(enoughOnly_->selected());
}

void GoodsComposePanel::composeHandler(const SCMD15059& reply) {
    if (reply.a_result == 1) {
        toast(StringTool::changeTxt("合成成功，成功数量 {0},失败数量 {1}", reply.b_succNum, reply.c_failNum));
    } else {
        toastResult(kReplyTexts, reply.a_result);
    }
    // Sent after a failure too, so the bag display is asked to refresh whatever the result was.
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_REFRESH);
}

void GoodsComposePanel::cancelHandler() {
    // The panel holds no pointer to its window, so it climbs the parents and closes the nearest
    // PopContainer. Outside such a window the loop runs out and nothing happens.
    for (Ref<DisplayObjectContainer> each = parent(); each; each = each->parent()) {
        if (const auto window = each.as<PopContainer>()) {
            window->setIsPop(false);
            return;
        }
    }
}

} // namespace korivan
