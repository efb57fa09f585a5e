/*
 * Lists the current loot pack and turns taps into PICK_UP events. A change of pack id makes
 * showCurrentPack remember the pack and draw it; a change of a list redraws or closes the window,
 * but only for the remembered pack. Rows are not removed on a pick: they go when the manager
 * reports the new list.
 */
#include "game/bag/view/DropPackView.hpp"

#include "game/bag/view/DropItem.hpp"
#include "game/scene/Scene.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr Point kSize{264, 310};
constexpr Rect kPanel{11, 30, 242, 222};
constexpr Rect kRows{16, 37, 233, 208};
constexpr double kRowGap = 2;

} // namespace

DropPackView::DropPackView() {
    setName("dropPack");
    setSize(kSize.x, kSize.y);
    setTextTitle("掉落物品");
    placeSymbol(*this, "commonBg1", kPanel.x, kPanel.y, kPanel.width, kPanel.height);

    pane_ = place<CustomVScrollPane>(*this, kRows.x, kRows.y, kRows.width, kRows.height);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    addButton(*this, "全部拾取", {.x = 77, .y = 260, .width = 110, .height = 38},
              {this, &DropPackView::pickAll});

    auto& packs = DropPackManager::getInstance();
    packs.addEventListener(DropPackManager::CHANGE_PACKID, this, &DropPackView::showCurrentPack);
    packs.addEventListener(DropPackManager::CHANGE_PACKLIST, this, &DropPackView::onListChanged);
}

DropPackView::~DropPackView() = default;

void DropPackView::setData(const DropPackManager::PackList& list) {
    ScrollPaneContent& rows = *pane_->content();
    rows.clear();
    // A missing list counts as an empty one and just clears the rows.
    for (const DropVo& entry : list.value_or(std::vector<DropVo>())) {
        const auto row = make<DropItem>();
        row->setDropVo(entry);
        // The template is fixed when the row is made, but packId_ is read at the tap. setData does
        // not set packId_, so the rows must belong to the pack already remembered.
        onTap(row, {this, [this, typeId = row->id()] { dispatchEvent(PICK_UP, {packId_, typeId}); }});
        rows.addRow(row, kRowGap);
    }
    pane_->update();
    pane_->verticalScrollBar()->setVisible(rows.height() > kRows.height);
}

void DropPackView::showCurrentPack() {
    const auto& packs = DropPackManager::getInstance();
    packId_ = packs.currentPackId;
    setData(packs.getCurrentPackList());
}

void DropPackView::onListChanged(int packId) {
    if (packId != packId_) {
        return;
    }
    const auto list = DropPackManager::getInstance().getPackList(packId);
    if (list && !list->empty()) {
        setData(list);
    } else {
        close();
    }
}

void DropPackView::pickAll() {
    // This is a local copy, so listeners that change the manager's list during the loop below do
    // not disturb it.
    const auto list = DropPackManager::getInstance().getPackList(packId_);
    if (!list || list->empty()) {
        close();
        // With nothing left to pick, the pack itself is also taken out of the scene.
        Scene::getInstance().removeItem(packId_);
        return;
    }
    for (const DropVo& entry : *list) {
        dispatchEvent(PICK_UP, {packId_, entry.id});
    }
}

} // namespace korivan
