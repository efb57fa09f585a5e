/*
 * Stacks rows in a scrolling pane and marks the selected and the hovered one with two translucent
 * sprites. setSource places the rows and gives each a background and listeners that carry its
 * index; a click then goes through setSelectIndex, which moves the mark and raises LIST_CLICK. The
 * marks are made on first use, live among the rows in content_ and are reused when the rows
 * change. A negative item width or height means that the rows' own size counts.
 */
#include "game/daily/view/DailyListView.hpp"

#include "game/shell/effects/DrawUtil.hpp"
#include "ui/Reflection.hpp"
#include "ui/events.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/scrolling/UIScrollerView.hpp"

#include <algorithm>
#include <utility>

namespace korivan {
namespace {

constexpr double kLeft = 5;
constexpr double kTop = 5;
constexpr std::uint32_t kMaskColor = 0x0099FF;

} // namespace

DailyListView::DailyListView(double panelWidth, double panelHeight, double itemGap, double topMargin,
                             double itemWidth, double itemHeight)
    : itemGap_(itemGap), topMargin_(topMargin), itemWidth_(itemWidth), itemHeight_(itemHeight) {
    content_ = make<ScrollPaneContent>();
    scroller_ = add<UIScrollerView>(panelWidth, panelHeight);
    scroller_->setY(2);
    scroller_->setContent(content_);
    scroller_->initScroller(this);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &DailyListView::onWheel);
    // The mark moves from row to row by itself, so it needs hiding just when the pointer leaves
    // the whole list.
    addEventListener(MouseEvent::ROLL_OUT, this, [this] {
        if (hover_) {
            hover_->setVisible(false);
        }
    });
}

void DailyListView::setSource(std::vector<Ref<DisplayObject>> rows) {
    for (const Ref<DisplayObject>& row : source_) {
        // These listeners carry indexes into the old list, so they have to go before the rows are
        // replaced.
        row->removeEventListeners(this);
        row->removeFromParent();
        if (const auto holder = row.as<DisplayObjectContainer>()) {
            holder->removeChildren();
        }
    }
    selectIndex_ = 0;
    for (const Ref<Sprite>& mask : {selection_, hover_}) {
        if (mask) {
            mask->setVisible(false);
        }
    }
    source_ = std::move(rows);

    double y = kTop;
    for (std::size_t k = 0; k < source_.size(); ++k) {
        const Ref<DisplayObject>& row = source_[k];
        row->setName(std::to_string(k));
        row->move(kLeft, y);
        if (const auto holder = row.as<DisplayObjectContainer>()) {
            if (const Ref<DisplayObject> ground = Reflection::createInstance("commonBg1")) {
                ground->setWidth(itemWidth_ < 0 ? row->width() : itemWidth_);
                ground->setHeight(itemHeight_ < 0 ? row->height() : itemHeight_);
                holder->addChildAt(ground, 0);
            }
        }
        const int index = static_cast<int>(k);
        row->addEventListener(MouseEvent::CLICK, this, [this, index] { setSelectIndex(index); });
        row->addEventListener(MouseEvent::ROLL_OVER, this, [this, index] { hover(rowAt(index)); });
        content_->addChild(row);
        y += (itemHeight_ < 0 ? row->height() : itemHeight_) + itemGap_;
    }
    // The last row's gap is taken back: two rows of 55 with a gap of 3 start at 5 and 63, y ends
    // at 121 and the bottom is 118.
    const double bottom = source_.empty() ? 0 : y - itemGap_;
    content_->setHeight(bottom + topMargin_);
    if (itemWidth_ >= 0) {
        content_->setWidth(itemWidth_);
    }
    content_->setY(0);
}

void DailyListView::onWheel(const MouseEvent& event) {
    if (source_.empty()) {
        return;
    }
    const double pitch = (itemHeight_ < 0 ? source_.front()->height() : itemHeight_) + itemGap_;
    // Content of 500 in a pane of 354 may rise to -146. Content shorter than the pane gives 0, so
    // it stays put and the clamp's bounds keep their order.
    const double lowest = std::min(0.0, scroller_->height() - content_->height());
    content_->setY(std::clamp(content_->y() + (event.delta < 0 ? -pitch : pitch), lowest, 0.0));
}

Ref<DisplayObject> DailyListView::rowAt(int index) const {
    if (index < 0 || index >= std::ssize(source_)) {
        return nullptr;
    }
    return source_[static_cast<std::size_t>(index)];
}

// The size is settled when the mark is made, from the fixed item size or else from the first row,
// and does not follow later rows.
Ref<Sprite> DailyListView::makeMask(double alpha) {
    const double width = itemWidth_ < 0 ? (source_.empty() ? 0 : source_.front()->width()) : itemWidth_;
    const double height = itemHeight_ < 0 ? (source_.empty() ? 0 : source_.front()->height()) : itemHeight_;
    const Ref<Sprite> mask = DrawUtil::maskSprite(width, height, kMaskColor, alpha);
    mask->setMouseEnabled(false);
    mask->setMouseChildren(false);
    content_->addChildAt(mask, content_->numChildren());
    return mask;
}

void DailyListView::setSelectIndex(int index) {
    selectIndex_ = index;
    if (const Ref<DisplayObject> row = rowAt(index)) {
        if (!selection_) {
            selection_ = makeMask(0.3);
        }
        selection_->move(row->x(), row->y());
        selection_->setVisible(true);
        // Above the rows' own grounds, which would hide it.
        content_->setChildIndex(selection_, content_->numChildren() - 1);
    }
    // This goes out even when no row has the index, as with 0 on an empty list, so listeners must
    // check the range.
    dispatchEvent(EventName::LIST_CLICK, index);
}

void DailyListView::hover(const Ref<DisplayObject>& row) {
    if (!row) {
        return;
    }
    if (!hover_) {
        hover_ = makeMask(0.15);
    }
    hover_->move(row->x(), row->y());
    hover_->setVisible(true);
    // Rows set after the mark was made lie over it, so it is raised at each use.
    content_->setChildIndex(hover_, content_->numChildren() - 1);
}

void DailyListView::dispose() {
    // The member is emptied before the rows are disposed of, so nothing called meanwhile finds a
    // half-disposed row in source_.
    for (const Ref<DisplayObject>& row : std::exchange(source_, {})) {
        row->removeEventListeners(this);
        row->dispose();
    }
    scroller_->dispose();
    removeEventListeners(this);
    Sprite::dispose();
}

} // namespace korivan
