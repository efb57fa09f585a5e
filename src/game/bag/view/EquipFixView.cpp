/*
 * Lays out the repair window, its scrolling grid and the lines for the player's copper. initData
 * uses only the length of the list, to decide how many cells to draw, and then refreshes the
 * money. After that, the two change events of the role's info keep the amounts current through
 * showMoney.
 */
#include "game/bag/view/EquipFixView.hpp"

#include "game/bag/records.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr Rect kPane{8, 33, 218, 195};
constexpr int kColumns = 5;
constexpr Point kPitch{40, 39};
/// A list that needs fewer rows than the first of these gets the second.
constexpr int kFewRows = 5;
constexpr int kDefaultRows = 8;
constexpr double kTextSize = 12;

int rowsFor(std::size_t entries) {
    // Rounds up to whole rows: 26 entries need 6. Twenty need only 4 and so get the default 8, as
    // does an empty list, while 21 to 25 need 5 and keep them.
    const int needed = (static_cast<int>(entries) + kColumns - 1) / kColumns;
    return needed < kFewRows ? kDefaultRows : needed;
}

} // namespace

EquipFixView::EquipFixView() {
    setSize(235, 310);
    const auto tabs = place<CustomTabBar>(*this, 0, 7, 0, 2, 18, false);
    tabs->setNewTab({{"背包", 49, 25}, {"装备", 49, 25}});
    tabs->setIndex(0);

    pane_ = place<CustomVScrollPane>(*this, kPane.x, kPane.y, kPane.width, kPane.height);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();

    addMoneyLine("修理价格：", 233);
    copper_ = addMoneyLine("铜钱：", 255);
    lockCopper_ = addMoneyLine("绑定铜：", 277);
    // The role's info must exist before this window is built, since it is dereferenced here.
    PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    info.addEventListener(PlayerInfoVo::CHANGE_TONG, this, &EquipFixView::showMoney);
    info.addEventListener(PlayerInfoVo::CHANGE_LOCK_COPPER, this, &EquipFixView::showMoney);

    addButton(*this, "单件修理", {.x = 158, .y = 234, .width = 68, .height = 30});
    addButton(*this, "全部修理", {.x = 158, .y = 267, .width = 68, .height = 30});
}

Ref<CustomTextfield> EquipFixView::addMoneyLine(std::string_view title, double y) {
    placeSymbol(*this, "icon_copper", 11, y + 1, 16, 16);
    const auto heading = addLabel(*this, title, {.x = 27, .y = y, .size = kTextSize});
    // The amount starts where the heading's text ends, so headings of different lengths need no
    // positions of their own. It stays blank until showMoney fills it.
    return addLabel(*this, "",
                    {.x = heading->x() + heading->textWidth(), .y = y, .size = kTextSize, .color = 0xFFE08A});
}

void EquipFixView::initData(const std::vector<SCMDRepairList>& list) {
    const int rows = rowsFor(list.size());
    ScrollPaneContent& grid = *pane_->content();
    grid.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            placeSymbol(grid, "grideBg", column * kPitch.x, row * kPitch.y)->setName("repairCell");
        }
    }
    // The size must be set before the pane updates and before the height is compared below.
    grid.setWidth(kColumns * kPitch.x);
    grid.setHeight(rows * kPitch.y);
    pane_->update();
    // Five rows of 39 make 195, exactly the pane's height, so the bar stays hidden; the default
    // eight make 312 and show it.
    pane_->verticalScrollBar()->setVisible(grid.height() > kPane.height);
    showMoney();
}

void EquipFixView::showMoney() {
    const PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    copper_->setText(std::to_string(info.copper()));
    lockCopper_->setText(std::to_string(info.lockCopper()));
}

} // namespace korivan
