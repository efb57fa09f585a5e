/// A row or column of text tabs, of which one is current.
#pragma once

#include "display/Sprite.hpp"
#include "display/text/TextFormat.hpp"

#include <set>

namespace korivan {

class ButtonExtension;

enum class TabBarDirection : std::uint8_t { HORIZONTAL, VERTICAL };

struct TabBarEvent {
    /// Raised whenever a valid index is set, the current one included.
    static constexpr Event<TabBarEvent> TAB_CHANGE{"tabChange"};

    int index = 0;
    std::string label{};
};

class TabBar : public Sprite {
public:
    /// A label, or a label and a width that also holds for the tabs after it.
    struct Entry {
        Entry(const char* text) : label(text) {}
        Entry(std::string text, std::optional<double> tabWidth = {})
            : label(std::move(text)), width(tabWidth) {}

        std::string label;
        std::optional<double> width;
    };

    TabBar(double tabWidth, double tabHeight, double gap = 1, unsigned skinSet = 1, bool bold = false,
           double fontSize = 16, std::uint32_t color = 0xFFFFFF, std::uint32_t selectedColor = 0xFBF670);

    /// Builds the tabs, none of them selected. An empty list changes nothing.
    void setDataProvider(std::vector<Entry> entries);
    TabBarDirection direction() const { return direction_; }
    void setDirection(TabBarDirection direction);
    int index() const { return currentIndex_; }
    void setIndex(int index);
    /// Whether the chosen tab is left in its selected state.
    bool selected() const { return isSelected_; }
    void setSelected(bool selected) { isSelected_ = selected; }
    std::uint32_t selectedColor() const { return selectColor_; }
    void setSelectedColor(std::uint32_t color) { selectColor_ = color; }
    bool background() const { return bgFlag_; }
    void setBackground(bool on);
    /// Gives a tab a label colour that selection leaves alone.
    void setButtonColor(int index, std::uint32_t color);
    /// Empty when there is no such tab.
    Ref<ButtonExtension> tabAt(int index) const;
    void removeAllChildren();

    /// How far a horizontal bar reaches, its last gap included; 0 for a vertical one.
    double width() const override { return extent_.x; }
    double height() const override { return btnHeight; }

    /// Read when the tabs are built.
    double btnWidth;
    double btnHeight;
    double btnGap;
    unsigned skin;

private:
    void addTab(const Entry& entry, int index, double position);
    void markTab(int index, bool current);

    TextFormat textFormat_;
    std::uint32_t selectColor_;
    std::vector<Entry> buttons_;
    std::set<int> fixedColorTabs_;
    Ref<DisplayObject> background_;
    Point extent_;
    TabBarDirection direction_ = TabBarDirection::HORIZONTAL;
    int currentIndex_ = 0;
    double padding_ = 0;
    bool isSelected_ = true;
    bool bgFlag_ = false;
};

} // namespace korivan
