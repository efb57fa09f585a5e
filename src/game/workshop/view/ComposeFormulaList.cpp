/*
 * Fills a scrolling list with formula rows and keeps one of them marked as chosen. setData
 * rebuilds the list from scratch: it sorts the rows, sizes the pane, numbers the rows from 1 and
 * marks the first. A click and setSelectItem both end in choose, which moves the mark, stores the
 * position and sends the formula's id.
 */
#include "game/workshop/view/ComposeFormulaList.hpp"

#include "base/number.hpp"
#include "game/workshop/GoodsComposeModel.hpp"
#include "game/workshop/view/FormulaRenderer.hpp"
#include "game/workshop/view/ShortAccordion.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomLabel.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kNormalStyle = 3;
constexpr int kChosenStyle = 5;
constexpr double kWidth = 226;
constexpr double kLeft = 10;

} // namespace

ComposeFormulaList::ComposeFormulaList() {
    setName(std::string(ShortAccordion::kFormulaList));
}

void ComposeFormulaList::setData(double maxHeight, std::vector<FormulaRow> rows, const std::string& category,
                                 const std::string& subCategory) {
    removeChildren();
    // Cleared together with the children, because choose finds a row by its position in this
    // vector and would otherwise hit rows of the previous list.
    rows_.clear();
    subtype = subCategory;
    // Sorted before numbering, so position 1 is the highest id. The vector came in by value, so
    // the caller's order is untouched.
    std::ranges::sort(rows, std::ranges::greater{}, &FormulaRow::fid);
    // Three rows need 3 * 59 = 177; with a limit of 120 the list is 120 high and scrolls, with 300
    // it is 177. A negative limit counts as 0.
    curHeight = std::min(static_cast<double>(rows.size()) * kRowPitch, std::max(maxHeight, 0.0));
    pane_ = place<CustomVScrollPane>(*this, kLeft, 0, kWidth, curHeight);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->setName("formulas");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        auto row = make<FormulaRenderer>(rows[index].goodsName, rows[index].fid, category, subCategory);
        const int position = static_cast<int>(index) + 1;
        row->setName(number::toText(position));
        row->setButtonMode(true);
        row->move(0, static_cast<double>(index) * kRowPitch);
        row->addEventListener(MouseEvent::CLICK, this, [this, position] { choose(position); });
        pane_->content()->addChild(row);
        rows_.push_back(row);
    }
    // The content keeps the full height of its rows, which is what the scroll bar's visibility is
    // judged by below.
    pane_->content()->setHeight(static_cast<double>(rows.size()) * kRowPitch);
    pane_->update();
    if (pane_->verticalScrollBar()) {
        pane_->verticalScrollBar()->setVisible(pane_->content()->height() > curHeight);
    }
    if (!rows_.empty()) {
        // Only the style is set; no SELECTED_FORMULA goes out until a row is chosen.
        rows_.front()->txt()->setStyle(kChosenStyle);
    }
}

void ComposeFormulaList::setSelectItem(int position) {
    // With three rows only 1 to 3 pass, so choose is never called from here with a place that the
    // list lacks.
    if (position >= 1 && position <= std::ssize(rows_)) {
        choose(position);
    }
}

// Resets every row instead of tracking the old one, so exactly one ends up marked. The event is
// sent even if that row was chosen already. A position outside the list would make at() throw.
void ComposeFormulaList::choose(int position) {
    for (const Ref<FormulaRenderer>& row : rows_) {
        row->txt()->setStyle(kNormalStyle);
    }
    selectIndex = position;
    const Ref<FormulaRenderer>& row = rows_.at(static_cast<std::size_t>(position) - 1);
    row->txt()->setStyle(kChosenStyle);
    dispatchEvent(SELECTED_FORMULA, row->formulaId());
}

} // namespace korivan
