/*
 * Shows a `LineItem` for each line that `ChangeLineManager` lists and fits the panel and the
 * window to them. The constructor fills the list once and then refills it on every CHANGELIST, so
 * `panel_` and `rows_` must exist before the first `refill`.
 */
#include "game/session/view/ChangeLineView.hpp"

#include "game/session/view/LineItem.hpp"
#include "ui/DisplayObjectManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr Point kPanelCorner(16, 30);
constexpr Point kListCorner = kPanelCorner + Point(10, 30);
constexpr double kPanelWidth = 258;
constexpr double kRowPitch = 30;
constexpr double kMargin = 16;
constexpr int kFewestRows = 4;

} // namespace

ChangeLineView::ChangeLineView() {
    setName("lineWindow");
    panel_ = placeSymbol(*this, "ChangeSerPanel", kPanelCorner.x, kPanelCorner.y);
    addLabel(*this, "请选择要进入的战区",
             {.x = kPanelCorner.x,
              .y = kPanelCorner.y + 4,
              .width = kPanelWidth,
              .size = 14,
              .color = 0xF5DFA0,
              .align = TextAlign::Center});
    rows_ = place<Sprite>(*this, kListCorner.x, kListCorner.y);
    refill();
    setTextTitle("选择战区", 0, true);
    ChangeLineManager::getInstance().addEventListener(ChangeLineManager::CHANGELIST, this,
                                                      &ChangeLineView::refill);
}

Ref<Sprite> ChangeLineView::ownLayer() const {
    return LayerManager::topLayer();
}

void ChangeLineView::refill() {
    DisplayObjectManager::clearChildren(rows_);
    for (const ServerVo& line : ChangeLineManager::getInstance().list()) {
        // The child count is read before the new row is added, so rows land at 0, 30, 60 and so
        // on. This relies on the clearing above.
        place<LineItem>(*rows_, 0, rows_->numChildren() * kRowPitch)->setData(line);
    }
    // Two lines still get the space of four: 60 + 4 * 30 + 8 = 188, which makes the panel 158 high
    // and the window 204. Six lines give 248, 218 and 264.
    const double listBottom =
        kListCorner.y + std::max(rows_->numChildren(), kFewestRows) * kRowPitch + kMargin / 2;
    panel_->setHeight(listBottom - kPanelCorner.y);
    setSize(kPanelWidth + 2 * kMargin, listBottom + kMargin);
}

} // namespace korivan
