/// The formulas of one sub-category in the material compose window's accordion, the highest id first. One row
/// is the chosen one.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomVScrollPane;
class FormulaRenderer;
struct FormulaRow;

class ComposeFormulaList : public Sprite {
public:
    /// With the formula id.
    static constexpr Event<int> SELECTED_FORMULA{"selectedFormula"};
    static constexpr double kRowPitch = 59;

    ComposeFormulaList();

    void setData(double maxHeight, std::vector<FormulaRow> rows, const std::string& category,
                 const std::string& subCategory);
    /// Chooses the row at that place, from 1, if the list has that many.
    void setSelectItem(int position);

    std::string subtype;
    int selectIndex = 1;
    double curHeight = 0;
    const std::vector<Ref<FormulaRenderer>>& rows() const { return rows_; }

private:
    void choose(int position);

    Ref<CustomVScrollPane> pane_;
    std::vector<Ref<FormulaRenderer>> rows_;
};

} // namespace korivan
