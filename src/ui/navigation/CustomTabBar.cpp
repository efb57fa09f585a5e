/*
 * Builds a row of toggle buttons from a list of entries and moves a single highlight among them.
 * Clicks, callers and a rebuild all select through `setIndex`, which repaints the old and the new
 * tab with `highlight` and raises the event if the index changed. `tabs_` and `labelSizes_` run in
 * parallel, one element for each tab, and `highlight` reads both. The selected index is kept apart
 * from the buttons, so it outlives a rebuild and may name a page without a tab.
 */
#include "ui/navigation/CustomTabBar.hpp"

#include "base/text.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kBackgroundY = 19;
constexpr double kTabHeight = 36;
constexpr double kLabelSize = 18;
constexpr double kSmallestLabelSize = 12;
/// What a label leaves free at each side of its tab, unless the bar is told otherwise.
constexpr double kLabelMargin = 7;

TextFormat tabFormat(bool selected, double size) {
    return {.font = "Arial", .size = size, .color = selected ? 0xFFF4AD : 0xFFFFFF};
}

/// The standard size, or a smaller one where a label of that size would run to the tab's edges. A character
/// of these labels is about as wide as the size.
double labelSizeFor(const TabEntry& entry, double margin) {
    const int characters = text::length(entry.title);
    // Keeps an empty title out of the division below.
    if (characters == 0) {
        return kLabelSize;
    }
    // With a margin of 7, four characters in a width of 70 get 56 / 4 = 14. Three in a width of 90
    // would get 25 and are held at 18; five in 70 would get 11 and are raised to 12, which takes
    // them a little into the margin.
    const double fitting = std::floor((entry.width - 2 * margin) / characters);
    return std::clamp(fitting, kSmallestLabelSize, kLabelSize);
}

} // namespace

CustomTabBar::CustomTabBar(double gap, int buttonStyle, int leftOffset, bool withBackground)
    : background_(placeSymbol(*this, "tab_bg", 0, kBackgroundY)),
      labelMargin_(kLabelMargin),
      gap_(gap),
      buttonStyle_(buttonStyle),
      leftOffset_(leftOffset) {
    background_->setVisible(false);
    // Only the child is taken off. The reference stays, so that `keepBackground` can put it back
    // when a size is set later.
    if (!withBackground) {
        removeChild(background_);
    }
}

void CustomTabBar::setTab(const std::vector<TabEntry>& entries) {
    std::vector<TabEntry> levelled = entries;
    for (TabEntry& entry : levelled) {
        entry.height = kTabHeight;
    }
    setNewTab(levelled);
}

void CustomTabBar::setNewTab(const std::vector<TabEntry>& entries) {
    if (entries.empty()) {
        return;
    }
    for (const Ref<CustomButton>& tab : std::exchange(tabs_, {})) {
        tab->removeEventListeners(this);
        removeChild(tab);
    }
    labelSizes_.clear();
    count_ = 0;
    // With an offset of 42, no gap and widths of 90 and 70, the tabs start at 42 and 132.
    double x = leftOffset_;
    for (const TabEntry& entry : entries) {
        const int index = count_++;
        const auto tab = place<CustomButton>(*this, x, 0, buttonStyle_);
        tab->setName(fmt::format("b_{}", index));
        tab->setLabel(entry.title);
        tab->setWidth(entry.width);
        tab->setHeight(entry.height);
        tab->setToggle(true);
        tab->addEventListener(MouseEvent::CLICK, this, [this, index] { setIndex(index); });
        tabs_.push_back(tab);
        // The button and its size must both be stored before `highlight`, which looks them up by
        // index.
        labelSizes_.push_back(labelSizeFor(entry, labelMargin_));
        highlight(index, false);
        x += entry.width + gap_;
    }
    // The new buttons all start without highlight, so the kept selection is painted again. An
    // index that still exists raises no event; with tab 3 selected and only two new entries, the
    // selection falls to 0 and is announced.
    if (selectedId_ >= 0) {
        setIndex(selectedId_ >= count_ ? 0 : selectedId_);
    }
}

Ref<CustomButton> CustomTabBar::tabAt(int index) const {
    return index >= 0 && index < std::ssize(tabs_) ? tabs_[index] : nullptr;
}

void CustomTabBar::highlight(int index, bool selected) {
    // An index without a tab is passed over here, which lets `setIndex` and `setNoIndex` work with
    // -1 or with a page that has no tab.
    if (const Ref<CustomButton> tab = tabAt(index)) {
        tab->setSelected(selected);
        tab->setTextFormat(tabFormat(selected, labelSizes_[static_cast<std::size_t>(index)]));
    }
}

void CustomTabBar::setIndex(int index) {
    // The old highlight goes before the new one is set, so choosing the selected tab again leaves
    // it highlighted. `selectedId_` changes before the event, so a listener can rely on
    // `getIndex`.
    const int before = std::exchange(selectedId_, index);
    highlight(before, false);
    highlight(index, true);
    if (index != before) {
        dispatchEvent(TAB_CHANGE, index);
    }
}

void CustomTabBar::setNoIndex() {
    // No event is raised. Choosing the same tab afterwards counts as a change, since the index
    // before it is then -1.
    highlight(std::exchange(selectedId_, -1), false);
}

void CustomTabBar::setIsClick(bool clickable) {
    // `selectedId_` is kept while the bar is frozen, so true brings the highlight back to the same
    // tab.
    highlight(selectedId_, clickable);
    setTouchable(clickable);
}

void CustomTabBar::setAble(int index, int lock) {
    if (index >= count_) {
        return;
    }
    for (int other = 0; other < std::ssize(tabs_); ++other) {
        if (lock == 0) {
            tabs_[other]->setEnabled(true);
        } else if (other != index) {
            // Only the look changes here: `selectedId_` stays as it was. The tab at `index` is not
            // touched either, so one that an earlier lock disabled stays disabled until a call
            // with 0.
            highlight(other, false);
            tabs_[other]->setEnabled(false);
        }
    }
}

void CustomTabBar::setTabBgWidth(double width) {
    if (keepBackground(width)) {
        background_->setWidth(width);
    }
}

void CustomTabBar::setTabBgHeight(double height) {
    if (keepBackground(height)) {
        background_->setHeight(height);
    }
}

bool CustomTabBar::keepBackground(double extent) {
    if (extent == 0) {
        removeChild(background_);
        return false;
    }
    // Index 0 puts the background behind the tabs, also when it had been taken off before.
    addChildAt(background_, 0);
    return true;
}

void CustomTabBar::dispose() {
    for (const Ref<CustomButton>& tab : std::exchange(tabs_, {})) {
        tab->removeEventListeners(this);
        tab->dispose();
    }
    removeChildren();
}

} // namespace korivan
