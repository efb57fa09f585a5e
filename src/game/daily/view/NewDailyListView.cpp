/*
 * Stacks the given rows downwards, puts a background behind those that are containers, and reports
 * taps by index. setSource replaces the whole list, and a tap goes through setSelectIndex, which
 * raises LIST_CLICK.
 */
#include "game/daily/view/NewDailyListView.hpp"

#include "ui/Reflection.hpp"
#include "ui/events.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"

#include <utility>

namespace korivan {

// The panel size is ignored. A negative item width or height means each row's own size is used.
NewDailyListView::NewDailyListView(double /*panelWidth*/, double /*panelHeight*/, double itemGap,
                                   double topDis, double itemWidth, double itemHeight)
    : _itemDis(itemGap), _topDis(topDis), _itemW(itemWidth), _itemH(itemHeight) {
    listContianer = add<ScrollPaneContent>();
}

void NewDailyListView::setSource(std::vector<Ref<DisplayObject>> rows) {
    _selectIndex = 0;
    _currentX = 5;
    _currentY = 5;
    // Old rows lose their children here, so pass newly made rows: a container handed in a second
    // time would come back empty.
    for (const Ref<DisplayObject>& row : std::exchange(_source, {})) {
        row->removeEventListeners(this);
        row->removeFromParent();
        if (const auto holder = row.as<DisplayObjectContainer>()) {
            holder->removeChildren();
        }
    }
    _source = std::move(rows);
    for (std::size_t index = 0; index < _source.size(); ++index) {
        const Ref<DisplayObject>& row = _source[index];
        row->setName(std::to_string(index));
        row->move(_currentX, _currentY);
        // Measured before the background is added, so the background cannot affect the spacing.
        const double height = _itemH < 0 ? row->height() : _itemH;
        if (const auto holder = row.as<DisplayObjectContainer>()) {
            if (const Ref<DisplayObject> ground = Reflection::createInstance("commonBg4")) {
                ground->setWidth(_itemW < 0 ? row->width() : _itemW);
                ground->setHeight(_itemH < 0 ? row->height() : _itemH + 3);
                holder->addChildAt(ground, 0);
            }
        }
        row->addEventListener(MouseEvent::CLICK, this,
                              [this, at = static_cast<int>(index)] { setSelectIndex(at); });
        listContianer->addChild(row);
        _currentY += height + _itemDis;
    }
    // Takes off the gap after the last row. Two rows 40 high with gap 5 sit at 5 and 50, leaving
    // _currentY at 95 and a height of 90 plus _topDis, which only lengthens the content and does
    // not shift the first row.
    listContianer->setHeight(_currentY - _itemDis + _topDis);
    if (_itemW >= 0) {
        listContianer->setWidth(_itemW);
    }
}

// The index is not checked, and choosing the same row again raises the event again.
void NewDailyListView::setSelectIndex(int index) {
    _selectIndex = index;
    dispatchEvent(EventName::LIST_CLICK, index);
}

Ref<DisplayObject> NewDailyListView::getItem(int index) const {
    return index >= 0 && index < std::ssize(_source) ? _source[static_cast<std::size_t>(index)] : nullptr;
}

double NewDailyListView::contentHeight() const {
    return listContianer->height();
}

void NewDailyListView::dispose() {
    for (const Ref<DisplayObject>& row : std::exchange(_source, {})) {
        row->removeEventListeners(this);
        row->dispose();
    }
    Sprite::dispose();
}

} // namespace korivan
