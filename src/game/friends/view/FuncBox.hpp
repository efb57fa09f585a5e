/// The small menu that opens beside a row of the social window's lists.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class CustomTextfield;
class Shape;

/// One entry: its label, with a light behind it while the pointer is over it.
class FuncBoxElement : public Sprite {
public:
    static constexpr double kHeight = 24;

    FuncBoxElement(double width, std::string_view label);

    void setLabelColor(std::uint32_t color);
    void showBackground(bool shown);

private:
    Ref<Shape> background_;
    Ref<CustomTextfield> label_;
};

/// Entries stacked from the top, all as wide as the menu. It raises `CLICK` with the tapped entry's key, and
/// never takes itself off the screen: its page does.
class FuncBox : public Sprite {
public:
    static constexpr Event<std::string> CLICK{"funcBoxClick"};

    explicit FuncBox(double width);

    void addItem(std::string_view label = {}, std::string_view key = {});
    void removeItemAt(int index);
    /// The last first.
    void removeAllItems();
    int length() const { return static_cast<int>(items_.size()); }
    double width() const override { return width_; }

private:
    void drawBackground();

    double width_;
    Ref<Shape> background_;
    std::vector<Ref<FuncBoxElement>> items_;
};

} // namespace korivan
