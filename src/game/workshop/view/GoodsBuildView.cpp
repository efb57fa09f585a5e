/*
 * Turns the formula menu into tabs, accordion sections and lists, and passes the chosen formula to
 * the compose panel. A tab change stores the category and rebuilds the accordion with a new list
 * for each sub-category. Opening a section asks its list to select the remembered row, and a
 * list's selection event fills the panel and updates that row. The category, section and row are
 * the state that these handlers share.
 */
#include "game/workshop/view/GoodsBuildView.hpp"

#include "game/workshop/GoodsComposeModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/view/ComposeFormulaList.hpp"
#include "game/workshop/view/GoodsComposePanel.hpp"
#include "game/workshop/view/ShortAccordion.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/windows/PopManage.hpp"

#include <vector>

namespace korivan {
namespace {

constexpr double kWidth = 640;
constexpr double kHeight = 440;
constexpr double kAccordionWidth = 250;
constexpr double kAccordionHeight = 340;
constexpr double kListRoom = 335;
constexpr int kButtonStyle = 2;

} // namespace

GoodsBuildView::GoodsBuildView() {
    setName("goodsBuildWindow");
    initPopUI();
    setSize(kWidth, kHeight);
    setImageTitle("title_GoodsBuild");
    tabs_ = place<CustomTabBar>(*this, 14, 36, 2, 2, 0);
    std::vector<TabEntry> entries;
    for (const FormulaMenuEntry& entry : GoodsComposeModel::getInstance().getMenu()) {
        // Each tab is 20 narrower than its menu entry, so a width of 110 gives a tab of 90.
        entries.push_back({.title = entry.title, .width = static_cast<double>(entry.width) - 20});
    }
    tabs_->setTab(entries);
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &GoodsBuildView::onTab);
    placeSymbol(*this, "composeAccordionBg", 14, 76);
    accordion_ = place<ShortAccordion>(*this, 20, 82, kAccordionWidth, kAccordionHeight, kButtonStyle, true);
    accordion_->btnHeight = kButtonHeight;
    accordion_->setName("formulaAccordion");
    accordion_->addEventListener(ShortAccordion::ACCORDION_CHANGE, this, &GoodsBuildView::onAccordion);
    panel_ = place<GoodsComposePanel>(*this, 290, 76);
    dispatcher.addWeakEventListener(EventName::FLASH_FUMORLA_ENOUGH, this, &GoodsBuildView::onReShowFormula);
}

void GoodsBuildView::setIsPop(bool shown) {
    if (!shown) {
        PopContainer::setIsPop(false);
        return;
    }
    PopManage::getInstance().removeAllContainer();
    PopContainer::setIsPop(true);
    tabs_->setIndex(0);
    setCenter();
    swapTop();
}

void GoodsBuildView::setTabIndex(int index) {
    tabs_->setIndex(index);
}

// The tabs were added in menu order, so the index picks the entry, whose title then serves as the
// key for the formula look-ups.
void GoodsBuildView::onTab(int index) {
    const std::vector<FormulaMenuEntry>& menu = GoodsComposeModel::getInstance().getMenu();
    if (index < 0 || index >= std::ssize(menu)) {
        return;
    }
    category_ = menu[static_cast<std::size_t>(index)].title;
    rebuild(accordionPosition_);
}

void GoodsBuildView::toUpdateFormula() {
    rebuild(accordionPosition_);
}

void GoodsBuildView::onReShowFormula() {
    rebuild(0);
}

void GoodsBuildView::rebuild(int position) {
    // There is nothing to build until a valid tab has set the category, so a refresh that arrives
    // earlier is ignored.
    if (category_.empty()) {
        return;
    }
    // Reset before the selection at the end, because onAccordion hands this value to the opened
    // list.
    rowPosition_ = 1;
    accordion_->removeAllItems();
    const GoodsComposeModel& formulas = GoodsComposeModel::getInstance();
    const std::vector<std::string>& subCategories = formulas.getSubMenu(category_);
    // The height left for a list once each section's button has taken its share: three
    // sub-categories leave 335 - 3 * 32 = 239.
    const double room = kListRoom - kButtonHeight * static_cast<double>(subCategories.size());
    for (const std::string& subCategory : subCategories) {
        auto list = make<ComposeFormulaList>();
        // The list stores this listener, so capturing a strong reference to the list would make it
        // own itself and keep it alive after removal.
        list->addEventListener(ComposeFormulaList::SELECTED_FORMULA, this,
                               [this, weak = Weak<ComposeFormulaList>(list)](int formulaId) {
                                   onFormula(weak.lock(), formulaId);
                               });
        list->setData(room, formulas.getFormulaIdArr(category_, subCategory), category_, subCategory);
        accordion_->addItem(subCategory, list);
    }
    // A remembered position can lie past the end of another category's sections: position 4 with
    // three sections opens section 0.
    accordion_->setSelected(position < std::ssize(subCategories) ? position : 0, true);
}

void GoodsBuildView::onAccordion(int index) {
    accordionPosition_ = index;
    if (const auto list = accordion_->getItemDO(index).as<ComposeFormulaList>()) {
        list->setSelectItem(rowPosition_);
    }
}

void GoodsBuildView::onFormula(const Ref<ComposeFormulaList>& list, int formulaId) {
    if (!list) {
        return;
    }
    panel_->setData(formulaId, category_, list->subtype);
    rowPosition_ = list->selectIndex;
}

} // namespace korivan
