/*
 * Stacks pet entries in a scroll pane and tracks which one is hovered and which is selected.
 * setSource replaces all entries, decorates them and wires each to its index; a click then runs
 * through setSelectIndex, which moves the selection mark and raises the list's own event. Both
 * marks are shapes made on first use by highlight and moved from entry to entry afterwards.
 */
#include "game/pets/view/PListView.hpp"

#include "display/MovieClip.hpp"
#include "display/Shape.hpp"
#include "game/pets/view/PetListItem.hpp"
#include "ui/Reflection.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kHighlightColor = 0x0099FF;
// Left margin of the entries and space above the first one.
constexpr double kInset = 5;
constexpr double kOrdinalSide = 20;

} // namespace

// A negative itemWidth or itemHeight means that each entry's own size is used.
PListView::PListView(double panelWidth, double panelHeight, double gap, double topGap, double itemWidth,
                     double itemHeight, bool petMode)
    : gap_(gap), topGap_(topGap), itemWidth_(itemWidth), itemHeight_(itemHeight), petMode_(petMode) {
    pane_ = add<CustomVScrollPane>(panelWidth, panelHeight);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->content()->setWidth(panelWidth);
    // Entries only report the pointer coming in, so the hover mark is hidden when it leaves the
    // whole list.
    addEventListener(MouseEvent::ROLL_OUT, this, [this] {
        if (hoverMark_) {
            hoverMark_->setVisible(false);
        }
    });
}

PListView::~PListView() = default;

void PListView::setSource(const std::vector<Ref<PetUpgradeItem>>& entries) {
    // Resets the index silently: no mark is shown and no event is raised for the first entry.
    selectIndex_ = 0;
    for (const Ref<Shape>& mark : {hoverMark_, selectMark_}) {
        if (mark) {
            mark->setVisible(false);
        }
    }
    // The old handlers captured old indexes. Without their removal, an entry passed in again would
    // also answer with its former position.
    for (const Ref<PetUpgradeItem>& entry : entries_) {
        entry->removeEventListeners(this);
        entry->removeFromParent();
    }
    entries_ = entries;
    const Ref<ScrollPaneContent>& content = pane_->content();
    double top = kInset;
    // Stays 0 for an empty list, so the content is then only topGap_ high.
    double bottom = 0;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const Ref<PetUpgradeItem>& entry = entries_[index];
        const int n = static_cast<int>(index);
        const double width = itemWidth_ < 0 ? entry->width() : itemWidth_;
        const double height = itemHeight_ < 0 ? entry->height() : itemHeight_;
        entry->setName(std::to_string(n));
        placeSymbol<Sprite>(*entry, "commonBg4", 0, 0, width, height + 3)->setMouseEnabled(false);
        // The background was added last and would cover the entry, so it is moved behind
        // everything else.
        entry->setChildIndex(entry->getChildAt(entry->numChildren() - 1), 0);
        if (petMode_) {
            // The symbol may be unavailable, in which case a text label shows the number. Its
            // frames count from 1, hence n + 1.
            if (const auto ordinal = Reflection::createInstance<MovieClip>("IndexNumMC")) {
                ordinal->gotoAndStop(n + 1);
                ordinal->setWidth(kOrdinalSide);
                ordinal->setHeight(kOrdinalSide);
                ordinal->move(4, 4);
                ordinal->setMouseEnabled(false);
                entry->addChild(ordinal);
            } else {
                addLabel(*entry, std::to_string(n + 1),
                         {.x = 4, .y = 2, .size = 21, .color = 0xFFFF00, .bold = true});
            }
            // In pet mode only the entry's picture event selects; a plain click elsewhere on the
            // entry does not.
            entry->addEventListener(PetUpgradeItem::PET_PIC_CLICK, this, [this, n] { setSelectIndex(n); });
        } else {
            entry->addEventListener(MouseEvent::CLICK, this, [this, n] { setSelectIndex(n); });
        }
        entry->addEventListener(MouseEvent::ROLL_OVER, this, [this, n] { hover(getItem(n)); });
        entry->move(kInset, top);
        content->addChild(entry);
        bottom = top + height;
        // With entries 50 high and a gap of 5, the tops are 5, 60 and 115 and the last bottom is
        // 165. The gap after the last entry is not counted in the content height.
        top = bottom + gap_;
    }
    content->setWidth(pane_->width());
    content->setHeight(bottom + topGap_);
    pane_->verticalScrollBar()->setVisible(content->height() > pane_->height());
    pane_->update();
}

void PListView::setSelectIndex(int index) {
    if (const Ref<PetUpgradeItem> entry = getItem(index)) {
        const Ref<Shape> mark = highlight(selectMark_, 0.6, *entry);
        mark->move(entry->x(), entry->y());
        mark->setVisible(true);
    }
    // Stored even when no entry has this index, so selectIndex() should be resolved through
    // getItem, which returns null outside the list.
    selectIndex_ = index;
    dispatchEvent(EventName::LIST_CLICK, index);
}

Ref<PetUpgradeItem> PListView::getItem(int index) const {
    return index >= 0 && index < std::ssize(entries_) ? entries_[static_cast<std::size_t>(index)]
                                                      : Ref<PetUpgradeItem>{};
}

void PListView::dispose() {
    // An empty source detaches this list's handlers from the entries, which others may still hold.
    setSource({});
    pane_->removeFromParent();
    removeFromParent();
}

// Takes the slot by reference so that the shape created on the first call is kept in the member.
// The first entry fixes its size when no item size is set, and index 0 puts it behind the entries.
Ref<Shape> PListView::highlight(Ref<Shape>& slot, double alpha, const PetUpgradeItem& entry) {
    if (!slot) {
        slot = make<Shape>();
        slot->graphics().beginFill(kHighlightColor, alpha);
        slot->graphics().drawRect(0, 0, itemWidth_ < 0 ? entry.width() : itemWidth_,
                                  itemHeight_ < 0 ? entry.height() : itemHeight_);
        pane_->content()->addChildAt(slot, 0);
    }
    return slot;
}

void PListView::hover(const Ref<PetUpgradeItem>& entry) {
    if (!entry) {
        return;
    }
    const Ref<Shape> mark = highlight(hoverMark_, 0.4, *entry);
    mark->move(entry->x(), entry->y());
    mark->setVisible(true);
}

} // namespace korivan
