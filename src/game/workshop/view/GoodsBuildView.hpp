/// The material compose window: a tab for each category of formulas, an accordion of its sub-categories on
/// the left, each opening its list of items that can be made, and the compose panel on the right.
///
/// It remembers which sub-category was open and the place of the row chosen last, and opens the same place of
/// the next list.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class ComposeFormulaList;
class CustomTabBar;
class GoodsComposePanel;
class ShortAccordion;

class GoodsBuildView : public PopContainer {
public:
    static constexpr double kButtonHeight = 32;

    GoodsBuildView();

    /// Closes every other window first, and shows the first category.
    void setIsPop(bool shown) override;
    void setTabIndex(int index);
    /// The lists of the category afresh, with the same sub-category open.
    void toUpdateFormula();
    /// The lists afresh, with the first sub-category open.
    void onReShowFormula();

    const std::string& category() const { return category_; }
    const Ref<ShortAccordion>& accordion() const { return accordion_; }
    const Ref<GoodsComposePanel>& panel() const { return panel_; }
    const Ref<CustomTabBar>& tabs() const { return tabs_; }

private:
    void onTab(int index);
    void rebuild(int position);
    void onAccordion(int index);
    void onFormula(const Ref<ComposeFormulaList>& list, int formulaId);

    Ref<CustomTabBar> tabs_;
    Ref<ShortAccordion> accordion_;
    Ref<GoodsComposePanel> panel_;
    std::string category_;
    int accordionPosition_ = 0;
    int rowPosition_ = 1;
};

} // namespace korivan
