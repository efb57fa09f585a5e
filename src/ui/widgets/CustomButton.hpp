/// The push button of every window, in one of the game's numbered styles.
#pragma once

#include "ui/controls/Button.hpp"

namespace korivan {

/// Style 24 is for general use, 9 for dialogs, 12 for small buy buttons, 25 for side tabs. A style changes
/// only what it names. The constructor's size holds over the style's own, which shows only after `setStyle`.
class CustomButton : public Button {
public:
    /// `picture` names a bitmap symbol to show in the middle.
    explicit CustomButton(int style = 0, const std::string& picture = "", double width = 83,
                          double height = 36);

    int style() const { return style_; }
    void setStyle(int style);
    using Button::setStyle;
    void setTextColor(std::uint32_t color);
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    /// Shows or hides an overlay that marks the current one of a row. The first call fixes its picture.
    void setSelected(const std::string& overlaySymbol, bool on);
    void dispose() override;

    /// Free for the owner's use.
    int index = 0;

protected:
    void draw() override;
    void styleChanged(std::string_view name) override;

private:
    void showPicture(const std::string& symbol);
    void showOwnFormat();
    void recolor(std::uint32_t color);

    int style_ = 0;
    TextFormat format_;
    GlowFilter outline_;
    Ref<DisplayObject> overlay_;
    std::vector<std::string> pictures_;
    /// False once the owner has put a format of its own on the label.
    bool formatShown_ = false;
    bool formatServesDisabled_ = false;
};

struct ButtonSpec {
    double x = 0;
    double y = 0;
    double width = 83;
    double height = 36;
    int style = 24;
    std::string name{};
};

/// `addButton(*this, "确定", {.x = 20, .y = 200}, {this, &ShopView::buy})`
Ref<CustomButton> addButton(DisplayObjectContainer& parent, std::string label, const ButtonSpec& spec,
                            const Listener<MouseEvent>& onClick = {});

} // namespace korivan
