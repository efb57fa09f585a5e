/*
 * Stacks buttons over a background and turns a click on one into an event that carries its name.
 * The default buttons are made once and kept; the working list starts as a copy of them, takes
 * extras at its front, and is what the layout walks. Hiding goes by label, while relabelling goes
 * by button name.
 */
#include "ui/navigation/CustomBtnMenu.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kButtonStyle = 24;
constexpr int kItemWidth = 80;
constexpr int kItemHeight = 40;
constexpr double kItemX = 5;
constexpr double kPitch = 55;
constexpr double kMargin = 10;
constexpr double kMenuWidth = 90;

void showHover(CustomButton& item, bool hovered) {
    item.setTextFormat({.font = "Arial", .size = 16, .color = hovered ? 0x00FF00 : 0xFFFFFF});
}

} // namespace

CustomBtnMenu::CustomBtnMenu(const std::vector<MenuEntry>& entries)
    : background_(placeSymbol(*this, "commonBg4", 0, 0, kMenuWidth)) {
    double y = kMargin;
    for (const MenuEntry& entry : entries) {
        defaultBtnArr.push_back(addItem(entry));
        defaultBtnArr.back()->setY(y);
        y += kPitch;
    }
    background_->setHeight(y + kMargin);
}

// The button starts at height 0, and the caller places it. Its listeners are registered under this
// menu, so that `dropExtraItems` can take them off together.
Ref<CustomButton> CustomBtnMenu::addItem(const MenuEntry& entry) {
    auto button = place<CustomButton>(*this, kItemX, 0, kButtonStyle, "", kItemWidth, kItemHeight);
    CustomButton* const item = button.get();
    item->setName(entry.buttonName);
    item->setLabel(entry.label);
    showHover(*item, false);
    item->addEventListener(MouseEvent::ROLL_OVER, this, [this, item] { onItemOver(*item); });
    item->addEventListener(MouseEvent::ROLL_OUT, this, [this, item] { onItemOut(*item); });
    item->addEventListener(MouseEvent::CLICK, this, [this, item] { onItemClick(*item); });
    return button;
}

void CustomBtnMenu::dropExtraItems() {
    for (const Ref<CustomButton>& item : menuBtnArr) {
        if (std::find(defaultBtnArr.begin(), defaultBtnArr.end(), item) == defaultBtnArr.end()) {
            item->removeEventListeners(this);
            removeChild(item);
        }
    }
    // Replaced only after the loop, so that the list still holds each extra while it is detached.
    menuBtnArr = defaultBtnArr;
}

void CustomBtnMenu::resetButtons() {
    dropExtraItems();
    hiddenLabels_.clear();
    for (const Ref<CustomButton>& item : menuBtnArr) {
        item->setVisible(true);
    }
    layOutItems();
}

void CustomBtnMenu::hideButtons(const std::vector<std::string>& labels) {
    // Without this, hiding before the first reset would lay out an empty list.
    if (menuBtnArr.empty()) {
        menuBtnArr = defaultBtnArr;
    }
    for (const std::string& label : labels) {
        if (!isHide(label)) {
            hiddenLabels_.push_back(label);
        }
    }
    layOutItems();
}

void CustomBtnMenu::addButtons(const std::vector<MenuEntry>& entries) {
    dropExtraItems();
    auto place = menuBtnArr.begin();
    for (const MenuEntry& entry : entries) {
        // Inserting can move the list's storage, so the position is taken from the result;
        // stepping past it keeps the entries in their given order.
        place = menuBtnArr.insert(place, addItem(entry)) + 1;
    }
    // A default item that was kept may still have its hover colour.
    for (const Ref<CustomButton>& item : menuBtnArr) {
        showHover(*item, false);
    }
    layOutItems();
}

void CustomBtnMenu::layOutItems() {
    double y = kMargin;
    for (const Ref<CustomButton>& item : menuBtnArr) {
        // Visibility only narrows here: a hidden item stays hidden until `resetButtons` shows it
        // again.
        item->setVisible(item->visible() && !isHide(item->label()));
        if (item->visible()) {
            item->setY(y);
            y += kPitch;
        }
    }
    // Hidden items leave no gap: two shown ones stand at 10 and 65, and the background ends at
    // 120.
    background_->setHeight(y);
}

bool CustomBtnMenu::isHide(std::string_view label) const {
    return std::ranges::find(hiddenLabels_, label) != hiddenLabels_.end();
}

// Reaches only the items in the working list and does not lay them out again. A default item keeps
// its new label through `resetButtons`, and later hiding must name that label.
void CustomBtnMenu::changeBtnLabel(std::string_view buttonName, std::string_view label) {
    for (const Ref<CustomButton>& item : menuBtnArr) {
        if (item->name() == buttonName) {
            item->setLabel(std::string(label));
        }
    }
}

void CustomBtnMenu::onItemOver(CustomButton& item) {
    showHover(item, true);
}

void CustomBtnMenu::onItemOut(CustomButton& item) {
    showHover(item, false);
}

void CustomBtnMenu::onItemClick(CustomButton& item) {
    dispatchEvent(EventName::MENU_BUTTON_CLICK, {.buttonName = item.name()});
}

} // namespace korivan
