/*
 * Joins a button face to a drop-down list that is a child of the stage, not of the box, while it
 * is open. The list's parent therefore doubles as the open flag, and the box has to take the list
 * down itself when it is disabled, disposed or removed from the stage. A press on the face toggles
 * the list; a tap on a row stores the choice, closes the list and raises CHANGE if the row differs
 * from the one chosen at opening. The list holds the selection, while the box adds the rule that
 * the first entry counts as chosen until code says otherwise.
 */
#include "ui/controls/ComboBox.hpp"

#include "display/Stage.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/windows/PopContainer.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kRowHeight = 32;
constexpr double kListPadding = 1;
constexpr double kTextInset = 4;
constexpr double kArrowInset = 6;

/// The box whose list is open: a press anywhere else closes it, so there is one at most.
Weak<ComboBox> openBox;

} // namespace

ComboBox::ComboBox() : Button("ComboBox"), list_(make<List>()) {
    list_->setRowHeight(kRowHeight);
    list_->setStyle("contentPadding", kListPadding);
    list_->addEventListener(ListEvent::ITEM_CLICK, this, &ComboBox::onItemTap);
    list_->addEventListener(ListEvent::ITEM_DOUBLE_CLICK, this, &ComboBox::onItemTap);
    addEventListener(BUTTON_DOWN, this, [this] { isOpen() ? close() : open(); });
    addEventListener(REMOVED_FROM_STAGE, this, &ComboBox::close);
    setDataProvider(nullptr);
}

void ComboBox::setDataProvider(const Ref<DataProvider>& provider) {
    // dataProvider() is never null here, since the list puts an empty provider in place of null.
    // The old provider must be let go before the list swaps it, or its later changes would still
    // reach this box.
    dataProvider()->removeEventListeners(this);
    list_->setDataProvider(provider);
    dataProvider()->addEventListener(DataProvider::DATA_CHANGE, this, &ComboBox::onDataChange);
    leftUnchosen_ = false;
    // Swapping the provider raises no DATA_CHANGE, so the face is brought up to date by hand.
    onDataChange();
}

void ComboBox::onDataChange() {
    // Emptying the entries forgets a deliberate "nothing chosen", so the next entries to arrive
    // start on the first again.
    leftUnchosen_ = leftUnchosen_ && length() > 0;
    close();
    setLabel(text());
}

int ComboBox::selectedIndex() const {
    // With three entries and no selection in the list this gives 0, but after setSelectedIndex(-1)
    // it gives -1.
    const bool fallsToFirst = list_->selectedIndex() < 0 && length() > 0 && !leftUnchosen_;
    return fallsToFirst ? 0 : list_->selectedIndex();
}

void ComboBox::setSelectedIndex(int index) {
    leftUnchosen_ = index < 0;
    // An index past the end picks the last entry: 9 among four entries becomes 3.
    list_->setSelectedIndex(std::min(index, length() - 1));
    setLabel(text());
}

std::string ComboBox::text() const {
    const ListItem* item = selectedItem();
    return item != nullptr ? item->label : std::string();
}

double ComboBox::widestLabel() const {
    const auto ruler = make<TextField>();
    ruler->setDefaultTextFormat(currentTextFormat());
    double widest = 0;
    for (const ListItem& item : dataProvider()->items()) {
        ruler->setText(item.label);
        widest = std::max(widest, ruler->textWidth());
    }
    return widest;
}

void ComboBox::open() {
    const Ref<Stage> root = stage();
    if (!root || isOpen() || length() == 0) {
        return;
    }
    dispatchEvent(OPEN);
    // The list lies on the stage, magnified as the window that holds the box is, so that it opens beneath
    // the box as wide as it and in the box's own type.
    const Point topLeft = localToGlobal();
    // Both corners are converted, so the difference between them includes the scale of every
    // holder.
    const Point bottomRight = localToGlobal({width(), height()});
    const Rect face(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    // A box 200 wide that covers 300 on the stage gives 1.5.
    const double scale = width() > 0 && face.width > 0 ? face.width / width() : 1;
    const double barWidth = length() > rowCount_ ? ScrollBar::kThickness : 0;
    list_->setScale(scale);
    // setSize() takes sizes before magnification, while the list's width() and height() include
    // it. Eight entries with a row count of 5 ask for 5 * 32 + 2 = 162, which reads back as 243 at
    // a scale of 1.5.
    list_->setSize(std::max(width(), widestLabel() + 4 * kTextInset + barWidth),
                   std::min(length(), rowCount_) * list_->rowHeight() + 2 * kListPadding);
    // In a window it opens inside the frame, clear of the title and of what lies behind the window: below the
    // box, or above it where only there it has room, or with fewer rows on the roomier side.
    // The list's own extent already counts its magnification.
    const Rect room = roomForTheList(*root);
    const double rowsHeight = list_->height();
    const double below = room.bottom() - face.bottom();
    const double above = face.y - room.y;
    bool opensBelow = rowsHeight <= below || (rowsHeight > above && below >= above);
    // Neither side holds all the rows, so the roomier one gets as many whole rows as fit, and at
    // least one. At scale 1 with 100 below and 140 above, 138 is left for rows, which makes four
    // of 32, opening upwards.
    if (rowsHeight > below && rowsHeight > above) {
        const double space = std::max(below, above) / scale - 2 * kListPadding;
        const int rows = std::clamp(static_cast<int>(std::floor(space / list_->rowHeight())), 1, length());
        list_->setSize(std::max(width(), widestLabel() + 4 * kTextInset + ScrollBar::kThickness),
                       rows * list_->rowHeight() + 2 * kListPadding);
        opensBelow = below >= above;
    }
    const double shownHeight = list_->height();
    // Shifts the list left if it would cross the right edge, but never beyond the left one.
    const double left = std::max(std::min(face.x, room.right() - list_->width()), room.x);
    list_->move(left, opensBelow ? face.bottom() : std::max(face.y - shownHeight, room.y));
    // Makes the implied first entry a real selection in the list, and remembers it for onItemTap()
    // to compare with.
    indexAtOpening_ = selectedIndex();
    list_->setSelectedIndex(indexAtOpening_);
    list_->scrollToIndex(indexAtOpening_);
    root->addChild(list_);
    root->addEventListener(MouseEvent::MOUSE_DOWN, this, &ComboBox::onStagePress);
    openBox = this;
}

bool ComboBox::closeTheOpenList() {
    const Ref<ComboBox> box = openBox.lock();
    if (!box || !box->isOpen()) {
        return false;
    }
    box->close();
    return true;
}

// Walks outwards from the box, so the innermost window wins; whatever part of it lies off the
// stage is cut away.
Rect ComboBox::roomForTheList(const Stage& root) const {
    const Rect stageRect(0, 0, root.stageWidth(), root.stageHeight());
    for (const DisplayObjectContainer* holder = parent().get(); holder != nullptr;
         holder = holder->parent().get()) {
        if (const auto* window = dynamic_cast<const PopContainer*>(holder)) {
            const Rect inner = window->innerArea();
            const Point topLeft = window->localToGlobal({inner.x, inner.y});
            const Point bottomRight = window->localToGlobal({inner.right(), inner.bottom()});
            const Rect frame(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
            return frame.intersection(stageRect);
        }
    }
    return stageRect;
}

void ComboBox::close() {
    if (openBox == this) {
        openBox.reset();
    }
    // The stage is reached through the list, so this does not depend on the box still being on it.
    // A closed box skips the block and raises no second CLOSE.
    if (const Ref<DisplayObjectContainer> root = list_->parent()) {
        root->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ComboBox::onStagePress);
        root->removeChild(list_);
        dispatchEvent(CLOSE);
    }
}

void ComboBox::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    if (!enabled) {
        close();
    }
}

void ComboBox::dispose() {
    // The list is no child of the box, so Button::dispose() would leave an open one on the stage.
    close();
    Button::dispose();
}

void ComboBox::draw() {
    drawSkin();
    showSkin(arrow_, "arrowIcon", 1);
    double right = box().width - kArrowInset;
    if (arrow_) {
        right -= arrow_->width();
        arrow_->move(right, std::round((box().height - arrow_->height()) / 2));
        arrow_->setAlpha(enabled() ? 1 : 0.4);
    }
    placeLabel({kTextInset, 0, right - kTextInset, box().height}, TextAlign::Left);
}

void ComboBox::onItemTap(const ListEvent& event) {
    setSelectedIndex(event.index);
    close();
    // The list has already selected the tapped row before its event arrives, so only the index
    // saved at opening can tell whether the choice changed.
    if (event.index != indexAtOpening_) {
        dispatchEvent(CHANGE);
    }
}

void ComboBox::onStagePress(const MouseEvent& event) {
    const Ref<DisplayObject> target = event.targetAs<DisplayObject>();
    // A press on the face is left to the BUTTON_DOWN listener; handling it here as well could undo
    // that toggle.
    if (!contains(target) && !list_->contains(target)) {
        close();
    }
}

} // namespace korivan
