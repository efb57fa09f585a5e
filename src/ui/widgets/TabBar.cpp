/*
 * Builds a bar of toggle buttons from a list of entries and keeps one index as the current one.
 * setDataProvider places the tabs and names them by index; tabAt finds them again by that name,
 * which is how clicks, marking and colouring reach a tab. A change of direction, or turning the
 * background on, rebuilds the tabs from the stored entries.
 */
#include "ui/widgets/TabBar.hpp"

#include "ui/Reflection.hpp"
#include "ui/widgets/ButtonExtension.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kBackgroundPadding = 4;

std::string tabName(int index) {
    return fmt::format("btn{}", index);
}

} // namespace

TabBar::TabBar(double tabWidth, double tabHeight, double gap, unsigned skinSet, bool bold, double fontSize,
               std::uint32_t color, std::uint32_t selectedColor)
    : btnWidth(tabWidth),
      btnHeight(tabHeight),
      btnGap(gap),
      skin(skinSet),
      textFormat_{.font = "Arial", .size = fontSize, .color = color, .bold = bold},
      selectColor_(selectedColor) {}

void TabBar::setDataProvider(std::vector<Entry> entries) {
    if (entries.empty()) {
        return;
    }
    removeAllChildren();
    buttons_ = std::move(entries);
    const bool vertical = direction_ == TabBarDirection::VERTICAL;
    // With no padding, width 60 and gap 1, three tabs stand at 0, 61 and 122, and the extent
    // becomes 183.
    double position = padding_;
    int index = 0;
    for (const Entry& entry : buttons_) {
        btnWidth = entry.width.value_or(btnWidth);
        addTab(entry, index++, position);
        position += (vertical ? btnHeight : btnWidth) + btnGap;
    }
    (vertical ? extent_.y : extent_.x) = position;
}

void TabBar::addTab(const Entry& entry, int index, double position) {
    const auto tab = make<ButtonExtension>();
    tab->setLabel(entry.label);
    tab->setSize(btnWidth, btnHeight);
    tab->setToggle(true);
    tab->index = index;
    tab->setName(tabName(index));
    tab->setSkin(skin);
    tab->onClick({this, [this, index] { setIndex(index); }});
    tab->move(direction_ == TabBarDirection::VERTICAL ? Point(padding_, position)
                                                      : Point(position, padding_));
    addChild(tab);
}

void TabBar::setDirection(TabBarDirection direction) {
    direction_ = direction;
    setDataProvider(buttons_);
}

Ref<ButtonExtension> TabBar::tabAt(int index) const {
    return findChild<ButtonExtension>(tabName(index));
}

void TabBar::setIndex(int index) {
    const Ref<ButtonExtension> tab = tabAt(index);
    if (!tab) {
        return;
    }
    if (index != currentIndex_) {
        markTab(currentIndex_, false);
        markTab(index, true);
        currentIndex_ = index;
    }
    // This comes after markTab and has the last word: with isSelected_ off, the chosen tab keeps
    // the selected colour but not the selected state.
    tab->setSelected(isSelected_);
    dispatchEvent(TabBarEvent::TAB_CHANGE, {.index = index, .label = tab->label()});
}

void TabBar::markTab(int index, bool current) {
    const Ref<ButtonExtension> tab = tabAt(index);
    if (!tab) {
        return;
    }
    tab->setSelected(current);
    if (!fixedColorTabs_.contains(index)) {
        TextFormat format = textFormat_;
        if (current) {
            format.color = selectColor_;
        }
        tab->setTextFormat(format);
    }
}

void TabBar::setButtonColor(int index, std::uint32_t color) {
    // The index is remembered even if no such tab exists yet, and it outlasts a rebuild, so
    // markTab goes on skipping its text format.
    fixedColorTabs_.insert(index);
    if (const Ref<ButtonExtension> tab = tabAt(index)) {
        tab->setColor(color);
    }
}

void TabBar::setBackground(bool on) {
    bgFlag_ = on;
    removeChild(background_);
    if (!on) {
        return;
    }
    // The padding must be set before the rebuild, which reads it for the tab positions.
    padding_ = kBackgroundPadding;
    setDataProvider(buttons_);
    // The background is added after the rebuild, which removes all children and measures the
    // extent anew.
    background_ = Reflection::createInstance("Button_BgSkin1");
    if (background_) {
        const bool vertical = direction_ == TabBarDirection::VERTICAL;
        // The extent already holds the leading padding, so one more is added along the bar but two
        // across it.
        background_->setWidth(vertical ? btnWidth + 2 * padding_ : extent_.x + padding_);
        background_->setHeight(vertical ? extent_.y + padding_ : btnHeight + 2 * padding_);
        addChildAt(background_, 0);
    }
}

void TabBar::removeAllChildren() {
    for (const Ref<DisplayObject>& child : children()) {
        child->removeEventListeners(this);
    }
    removeChildren();
    extent_ = {};
}

} // namespace korivan
