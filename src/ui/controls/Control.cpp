/*
 * Keeps a control's size, enabled state and styles, and turns changes to them into calls of
 * draw(). A change marks the control stale; on the stage it is drawn at once, otherwise when
 * ADDED_TO_STAGE arrives or validateNow() is called. While drawing, subclasses ask for skins and
 * text formats by style name, which are looked up in the control's own table and then in the
 * global one. Skins made from symbols are kept and reused, so a change of state swaps children
 * rather than building them anew.
 */
#include "ui/controls/Control.hpp"

#include "base/failures.hpp"
#include "display/art/SymbolSpace.hpp"
#include "display/text/TextField.hpp"

#include <cmath>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr std::uint32_t kTextColor = 0xF5EBD0;
constexpr std::uint32_t kDisabledTextColor = 0xA3A8A4;

const StyleValue* find(const StyleTable& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

const StyleValue* globalStyle(std::string_view name) {
    return find(StyleManager::getInstance().styles(), name);
}

// A null value, or one of another type, leaves the style as it is.
void overlay(TextStyle& style, const StyleValue* value) {
    if (const auto* format = std::get_if<TextFormat>(value)) {
        style.apply(*format);
    }
}

bool isUsableSkin(const StyleValue* value) {
    if (const auto* symbol = std::get_if<std::string>(value)) {
        return SymbolSpace::getInstance().has(*symbol);
    }
    const auto* object = std::get_if<Ref<DisplayObject>>(value);
    return object != nullptr && *object;
}

} // namespace

Control::Control(std::string_view kind, double width, double height)
    : kind_(kind), width_(width), height_(height) {
    addEventListener(ADDED_TO_STAGE, this, &Control::validateNow);
}

void Control::setSize(double width, double height) {
    // Infinite and NaN sizes are ignored, and negative ones become 0.
    if (std::isfinite(width) && std::isfinite(height) && (width != width_ || height != height_)) {
        width_ = std::max(width, 0.0);
        height_ = std::max(height, 0.0);
        invalidate();
        redraw();
    }
}

void Control::setEnabled(bool enabled) {
    // A repeated call must stop here: a second setEnabled(false) would save the children's mouse
    // setting as already off, and enabling would not bring it back.
    if (std::exchange(enabled_, enabled) == enabled) {
        return;
    }
    if (!enabled) {
        mouseChildrenWhenEnabled_ = mouseChildren();
    }
    setMouseEnabled(enabled);
    setMouseChildren(enabled && mouseChildrenWhenEnabled_);
    redraw();
}

void Control::setStyle(std::string_view name, StyleValue value) {
    // The old value has to be compared before the table is written, as the pointer refers to the
    // entry being replaced. styleChanged() runs even for an equal value; only the redraw is
    // spared.
    const StyleValue* old = getStyle(name);
    const bool changed = old == nullptr || *old != value;
    styles_.insert_or_assign(std::string(name), std::move(value));
    styleChanged(name);
    if (changed) {
        redraw();
    }
}

void Control::clearStyle(std::string_view name) {
    if (styles_.erase(std::string(name)) > 0) {
        styleChanged(name);
        redraw();
    }
}

const StyleValue* Control::getStyle(std::string_view name) const {
    return find(styles_, name);
}

void Control::redraw() {
    stale_ = true;
    if (isOnStage()) {
        validateNow();
    }
}

void Control::validateNow() {
    // A draw() that changes its own size or styles gets back here through redraw(); the drawing_
    // flag stops the recursion. Since stale_ is cleared last, such requests count as met by the
    // draw under way.
    if (!stale_ || drawing_ || disposed_) {
        return;
    }
    drawing_ = true;
    contain("drawing a control", [this] { draw(); });
    drawing_ = false;
    stale_ = false;
}

void Control::dispose() {
    // Set first, so that nothing done from here on can draw the control again.
    disposed_ = true;
    removeChildren();
    styles_.clear();
    symbols_.clear();
}

double Control::numberStyle(std::string_view name, double fallback) const {
    // The control's own value wins, but one that is not a number is passed over for the global
    // one.
    for (const StyleValue* value : {getStyle(name), globalStyle(name)}) {
        if (const auto* number = std::get_if<double>(value)) {
            return *number;
        }
    }
    return fallback;
}

// Later layers override earlier ones. While disabled, the grey replaces any colour set so far,
// including one from the control's own "textFormat"; only its own "disabledTextFormat" can still
// change it.
TextFormat Control::currentTextFormat() const {
    TextStyle style{.color = kTextColor};
    overlay(style, globalStyle("textFormat"));
    if (!enabled_) {
        overlay(style, globalStyle("disabledTextFormat"));
    }
    overlay(style, getStyle("textFormat"));
    if (!enabled_) {
        style.color = kDisabledTextColor;
        overlay(style, getStyle("disabledTextFormat"));
    }
    return style.toFormat();
}

void Control::applyTextFormat(TextField& field) {
    const TextFormat format = currentTextFormat();
    // The last format is remembered per control, not per field, so this suits a control with a
    // single text field.
    if (format != appliedFormat_) {
        appliedFormat_ = format;
        field.applyFormat(format);
    }
}

StyleValue Control::resolveSkin(std::string_view name) const {
    for (const StyleValue* value : {getStyle(name), globalStyle(name)}) {
        if (isUsableSkin(value)) {
            return *value;
        }
    }
    // The name is built without checking that such a symbol exists: kind "Button" and style
    // "upSkin" give "Button_upSkin". hasSkin() makes that check.
    return fmt::format("{}_{}", kind_, name);
}

bool Control::hasSkin(std::string_view name) const {
    const StyleValue skin = resolveSkin(name);
    return isUsableSkin(&skin);
}

Ref<DisplayObject> Control::skinObject(std::string_view name) {
    const StyleValue skin = resolveSkin(name);
    if (const auto* object = std::get_if<Ref<DisplayObject>>(&skin)) {
        return *object;
    }
    const auto& symbol = std::get<std::string>(skin);
    // One object per symbol is kept, so returning to an earlier state yields the same object and
    // showSkin() can see when nothing has changed.
    const auto [entry, isNew] = symbols_.try_emplace(symbol);
    if (isNew) {
        entry->second = SymbolSpace::getInstance().createDisplayObject(symbol);
    }
    return entry->second;
}

void Control::showSkin(Ref<DisplayObject>& slot, std::string_view name, int index) {
    const Ref<DisplayObject> skin = skinObject(name);
    if (skin == slot) {
        return;
    }
    removeChild(slot);
    slot = skin;
    if (!skin) {
        return;
    }
    // Were a skin the pointer's target, swapping it between press and release would lose the tap.
    if (DisplayObjectContainer* container = skin->asContainer()) {
        container->setTouchable(false);
    }
    // The index is capped, so asking for 1 in a control without children adds at 0.
    addChildAt(skin, std::min(index, numChildren()));
}

void Control::showSkin(Ref<DisplayObject>& slot, std::string_view name, const Rect& area, int index) {
    showSkin(slot, name, index);
    if (slot) {
        slot->move(area.topLeft());
        slot->setWidth(area.width);
        slot->setHeight(area.height);
    }
}

} // namespace korivan
