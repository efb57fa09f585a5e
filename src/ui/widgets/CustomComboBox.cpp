/*
 * Sets up a drop-down box whose face, list and scroll bar follow a skin number. The constructor
 * uses the same number for setSkin and setMyStyle, and each can be called alone later. The list's
 * background is renewed on every OPEN event.
 */
#include "ui/widgets/CustomComboBox.hpp"

#include "display/Shape.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/widgets/ButtonSkins.hpp"
#include "ui/widgets/CustomComboItem.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kStandardSet = 3;
constexpr unsigned kSetWithoutScrollBar = 2;
constexpr Point kStandardSize{95, 37};

} // namespace

CustomComboBox::CustomComboBox(int skin) {
    setSkin(static_cast<unsigned>(skin));
    setMyStyle(skin);
    addEventListener(OPEN, this, &CustomComboBox::renewListBackground);
}

void CustomComboBox::setSkin(unsigned skin) {
    // Number 2 borrows the scroll bar of set 3; other numbers are used directly.
    dropdown()->verticalScrollBar()->setSkinSet(skin == kSetWithoutScrollBar ? kStandardSet : skin);
}

void CustomComboBox::setMyStyle(int style) {
    if (style == kStandardSet) {
        setSize(kStandardSize.x, kStandardSize.y);
    }
    const TextFormat format{.font = "_sans", .size = 18, .color = 0xEE9A00, .leftMargin = 2};
    setTextFormat(format);
    dropdown()->setStyle("contentPadding", 1.0);
    // The face and the rows of the list get the same format, so the chosen entry looks alike in
    // both.
    dropdown()->setRendererStyle("textFormat", format);
    dropdown()->setCellRenderer<CustomComboItem>();
    // Only four names are given, so the skins of the selected states are not touched. These names
    // match no short form and are used as written.
    applyButtonSkins(*this, fmt::format("comboBox_skin_up{0} comboBox_skin_over{0} comboBox_skin_down{0} "
                                        "comboBox_skin_disable{0}",
                                        style));
}

void CustomComboBox::dispose() {
    ComboBox::dispose();
    removeEventListener(OPEN, this, &CustomComboBox::renewListBackground);
}

void CustomComboBox::renewListBackground() {
    // A new shape is made for each opening instead of one being kept, so the style receives a
    // different object every time.
    const auto background = make<Shape>();
    background->graphics().lineStyle(1, 0x040508).beginFill(0x090B12).drawRect(0, 0, 100, 100).endFill();
    dropdown()->setStyle("skin", Ref<DisplayObject>(background));
}

} // namespace korivan
