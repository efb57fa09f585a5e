/*
 * Fills a two-column scrolling list with mount items and uses the one the player picks. setData
 * rebuilds the cells and carries an earlier choice over by item id; a tap goes through choose,
 * which stores the item and repaints the highlights. append reads that stored item, checks the
 * room in HorseManager's list, uses the item from the bag and closes the window.
 */
#include "game/mounts/view/HorseAppendView.hpp"

#include "game/bag/useFromBag.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/view/HorseGood.hpp"
#include "game/shops/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kStrengthenCategory = 1;
constexpr int kMountMallTab = 2;
constexpr double kPaneHeight = 150;

} // namespace

HorseAppendView::HorseAppendView() {
    setName("addHorseWindow");
    setSize(312, 291);
    setImageTitle("AddHorseTitle");
    placeSymbol(*this, "commonBg1", 10, 10, 292, 230);
    addLabel(*this, "请选择下方列表中的坐骑道具添加到坐骑系统，添加后旧道具消失，原有强化等级保留。",
             {.x = 20, .y = 18, .width = 272, .size = 13, .wrap = true});
    pane_ = place<CustomVScrollPane>(*this, 14, 80, 285, kPaneHeight);
    pane_->setContent(make<ScrollPaneContent>());
    addButton(*this, "添加", {.x = 20, .y = 248, .width = 70, .height = 36, .name = "appendButton"},
              {this, &HorseAppendView::append});
    addButton(*this, "购买坐骑", {.x = 110, .y = 248, .width = 92, .height = 36, .name = "buyHorseButton"},
              {this, [this] { dispatcher.dispatchEvent(EventName::SHOW_UI_MALL, kMountMallTab); }});
    addButton(*this, "取消", {.x = 222, .y = 248, .width = 70, .height = 36, .name = "cancelButton"},
              {this, [this] { setIsPop(false); }});
    // The panels cover the frame, so the close button comes back on top of them.
    setHasCloseBtn(true);
    setCenter();
}

void HorseAppendView::setData(const std::vector<Ref<GoodsInfo>>& items) {
    const Ref<ScrollPaneContent>& content = pane_->content();
    for (const Ref<HorseGood>& cell : horseGoods_) {
        cell->dispose();
    }
    horseGoods_.clear();
    content->removeChildren();
    pane_->verticalScrollBar()->setVisible(false);
    // A choice that the bag no longer holds is dropped, so that "添加" never names a gone item.
    const int chosenId = appendHorseData_ ? appendHorseData_->id : 0;
    // Cleared here and set again in the loop only if an item with the same id turns up. An id of 0
    // stands for no earlier choice, so real items need other ids.
    appendHorseData_ = {};
    double x = 0;
    double y = 0;
    for (int index = 0; index < std::ssize(items); ++index) {
        // Every even index after the first opens a new row, placed under the last cell built. With
        // cells 60 high, items 0 and 1 stand at y 0, items 2 and 3 at 65, and item 4 at 130.
        if (index % 2 == 0 && !horseGoods_.empty()) {
            x = 0;
            y += horseGoods_.back()->height() + 5;
        }
        const auto cell = place<HorseGood>(*content, x, y);
        cell->setData(items[index], kStrengthenCategory);
        onTap(cell, {this, [this, item = items[index]] { choose(item); }});
        horseGoods_.push_back(cell);
        x += cell->width() + 2;
        if (items[index]->id == chosenId) {
            appendHorseData_ = items[index];
        }
    }
    // The last row's top plus its height and a margin of 3. With 60-high cells, three items give
    // 65 + 60 + 3 = 128 and no scroll bar, while five give 193, which passes the 150 of the pane
    // and shows it.
    content->setHeight(horseGoods_.empty() ? 0 : y + horseGoods_.back()->height() + 3);
    pane_->update();
    pane_->verticalScrollBar()->setVisible(content->height() > kPaneHeight);
    // The new cells start without the highlight, so it is painted again even when the choice has
    // not changed.
    choose(appendHorseData_);
}

void HorseAppendView::choose(const Ref<GoodsInfo>& item) {
    // A null item leaves the stored choice alone and only repaints, so this method cannot be used
    // to clear a choice.
    if (item) {
        appendHorseData_ = item;
    }
    for (const Ref<HorseGood>& cell : horseGoods_) {
        cell->selected(appendHorseData_ && cell->data()->id == appendHorseData_->id);
    }
}

void HorseAppendView::append() {
    if (!appendHorseData_) {
        toast("请先选择要添加的坐骑");
        return;
    }
    // Checked before the item is used, so a full list costs the player nothing and the window
    // stays open.
    if (std::ssize(HorseManager::getInstance().horseArr()) >= HorseManager::HORSE_COUNT) {
        toast("坐骑列表已满");
        return;
    }
    useFromBag(*appendHorseData_);
    setIsPop(false);
}

} // namespace korivan
