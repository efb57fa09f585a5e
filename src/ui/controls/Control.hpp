/// The base of the standard controls: a box of a set size whose look comes from named styles.
#pragma once

#include "display/Sprite.hpp"
#include "ui/controls/StyleManager.hpp"

namespace korivan {

class TextField;

/// Resizing lays a control out afresh and never stretches it. On the stage it redraws at once; off the stage,
/// when it gets there. A style comes from the control, else from `StyleManager`; a skin that neither gives,
/// or whose symbol does not exist, is the theme's symbol `<kind>_<style name>`.
class Control : public Sprite {
public:
    /// The player changed the control's value, text or selection. Changes made by code raise nothing.
    static constexpr Event<> CHANGE{"change"};

    explicit Control(std::string_view kind = "Control", double width = 100, double height = 22);

    double width() const override { return width_ * scaleX(); }
    double height() const override { return height_ * scaleY(); }
    void setWidth(double width) override { setSize(width, height_); }
    void setHeight(double height) override { setSize(width_, height); }
    virtual void setSize(double width, double height);

    /// A disabled control looks so and takes no input.
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    void setStyle(std::string_view name, StyleValue value);
    void clearStyle(std::string_view name);
    /// The control's own value of a style, or null.
    const StyleValue* getStyle(std::string_view name) const;
    /// Sets the style "textFormat".
    void setTextFormat(const TextFormat& format) { setStyle("textFormat", format); }

    /// Draws a control that is off the stage now, to measure its parts.
    void validateNow();
    void dispose() override;

protected:
    /// Places and skins the parts for the present size, state and styles.
    virtual void draw() {}
    virtual void styleChanged(std::string_view /*name*/) {}
    void redraw();

    Rect box() const { return {0, 0, width_, height_}; }
    Rect contentBounds() const override { return box(); }
    bool contentContains(Point point) const override { return box().contains(point); }

    double numberStyle(std::string_view name, double fallback) const;
    /// "textFormat", or "disabledTextFormat" over a greyed "textFormat" while the control is disabled.
    TextFormat currentTextFormat() const;
    /// Gives `field` and its text that format, when it is not the one that was applied last.
    void applyTextFormat(TextField& field);
    /// What the skin style stands for: a symbol that exists, or an object.
    StyleValue resolveSkin(std::string_view name) const;
    bool hasSkin(std::string_view name) const;
    /// Makes `slot` the picture of a skin style, as a child at `index`; empty when there is none.
    void showSkin(Ref<DisplayObject>& slot, std::string_view name, int index = 0);
    /// The same, stretched over `area`.
    void showSkin(Ref<DisplayObject>& slot, std::string_view name, const Rect& area, int index = 0);

private:
    Ref<DisplayObject> skinObject(std::string_view name);

    std::string kind_;
    StyleTable styles_;
    std::map<std::string, Ref<DisplayObject>, std::less<>> symbols_;
    std::optional<TextFormat> appliedFormat_;
    double width_;
    double height_;
    bool enabled_ = true;
    bool mouseChildrenWhenEnabled_ = true;
    bool stale_ = true;
    bool drawing_ = false;
    bool disposed_ = false;
};

} // namespace korivan
