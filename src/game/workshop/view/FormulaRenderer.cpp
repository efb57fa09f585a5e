/*
 * Builds one list row entirely in its constructor: a background, the picture of the item that the
 * looked-up formula makes, and the name handed in by the caller.
 */
#include "game/workshop/view/FormulaRenderer.hpp"

#include "game/workshop/GoodsComposeModel.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomLabel.hpp"

namespace korivan {
namespace {

constexpr int kNormalStyle = 3;

} // namespace

FormulaRenderer::FormulaRenderer(const std::string& goodsName, int formulaId, std::string category,
                                 std::string subCategory)
    : formulaId_(formulaId), category_(std::move(category)), subCategory_(std::move(subCategory)) {
    placeSymbol(*this, "BuildGoodBackground", 0, 0, kWidth, kHeight);
    // An id that the model can't find under this category and sub-category leaves the row with its
    // name but no picture.
    if (const FormulaVO* const formula =
            GoodsComposeModel::getInstance().getFormula(formulaId_, category_, subCategory_)) {
        place<AwardItem>(*this, 8, 8)->setData(formula->targetStoneId, AwardItem::kNoCount);
    }
    txt_ = place<CustomLabel>(*this, 56, 16, kNormalStyle);
    txt_->setSize(kWidth - 62, 24);
    txt_->setText(goodsName);
    txt_->setTouchable(false);
}

} // namespace korivan
