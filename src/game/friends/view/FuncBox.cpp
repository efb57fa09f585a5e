/*
 * Builds a pop-up menu out of stacked entries and turns a tap on one into a single menu event
 * carrying that entry's key. Each added entry takes its place from the number already there, then
 * the shared frame is redrawn to the new count. The pointer handlers live on the entries but are
 * registered with the menu as their owner, which is how removal finds and drops them.
 */
#include "game/friends/view/FuncBox.hpp"

#include "display/Shape.hpp"
#include "display/events.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kTop = 3;
constexpr std::uint32_t kBorder = 0xCE9C6C;
constexpr std::uint32_t kFill = 0x150507;
constexpr std::uint32_t kLabel = 0xFFBB00;
constexpr std::uint32_t kLabelOver = 0x00FF00;
constexpr std::uint32_t kLight = 0x6B4A22;

} // namespace

FuncBoxElement::FuncBoxElement(double width, std::string_view label) {
    background_ = add<Shape>();
    background_->graphics().fillRect({2, 0, width - 4, kHeight}, kLight, 0.8);
    background_->setVisible(false);
    label_ = addLabel(*this, label,
                      {.y = 1, .width = width, .size = 14, .color = kLabel, .align = TextAlign::Center});
    // Filled with alpha 0, so it is invisible, yet it gives the entry a surface over its full
    // width and height, not just where the label has glyphs.
    graphics().fillRect({0, 0, width, kHeight}, 0, 0);
    setButtonMode(true);
}

void FuncBoxElement::setLabelColor(std::uint32_t color) {
    label_->setColor(color);
}

void FuncBoxElement::showBackground(bool shown) {
    background_->setVisible(shown);
}

FuncBox::FuncBox(double width) : width_(width) {
    background_ = add<Shape>();
}

void FuncBox::addItem(std::string_view label, std::string_view key) {
    const auto item = add<FuncBoxElement>(width_, label);
    item->setName(std::string(key));
    // The entry isn't in `items_` yet, so the count is its own index: the first sits at 3, the
    // second at 27.
    item->setY(static_cast<double>(items_.size()) * FuncBoxElement::kHeight + kTop);
    // The handlers hold a plain pointer: a `Ref` kept inside the entry's own listener would make
    // the entry own itself and never be released.
    item->addEventListener(MouseEvent::ROLL_OVER, this, [item = item.get()] {
        item->setLabelColor(kLabelOver);
        item->showBackground(true);
    });
    item->addEventListener(MouseEvent::ROLL_OUT, this, [item = item.get()] {
        item->setLabelColor(kLabel);
        item->showBackground(false);
    });
    // The key is copied into a string because the caller's view may end before the tap comes.
    item->addEventListener(MouseEvent::CLICK, this,
                           [this, key = std::string(key)] { dispatchEvent(CLICK, key); });
    items_.push_back(item);
    drawBackground();
}

void FuncBox::removeItemAt(int index) {
    if (index < 0 || index >= length()) {
        return;
    }
    const Ref<FuncBoxElement> item = items_.at(index);
    item->removeEventListeners(this);
    removeChild(item);
    items_.erase(items_.begin() + index);
}

void FuncBox::removeAllItems() {
    while (!items_.empty()) {
        removeItemAt(length() - 1);
    }
}

// Clearing first keeps earlier frames from piling up. Three entries give a height of 3 * 24 + 4 =
// 76, one more than the last entry's lower edge at 75.
void FuncBox::drawBackground() {
    background_->graphics()
        .clear()
        .lineStyle(1, kBorder)
        .beginFill(kFill)
        .drawRoundRect(0, 0, width_, static_cast<double>(items_.size()) * FuncBoxElement::kHeight + 4, 6)
        .endFill();
}

} // namespace korivan
