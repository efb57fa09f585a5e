/// A column of buttons of which one is open, with its content shown under it; the items after it move down to
/// make room, at once or in a short slide.
#pragma once

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class CustomButton;

class ShortAccordion : public Sprite {
public:
    /// With the index of the item opened.
    static constexpr Event<int> ACCORDION_CHANGE{"accordionChange"};
    /// The name by which a formula list is known, whose own height sets the room it takes.
    static constexpr std::string_view kFormulaList = "composeComponent";

    ShortAccordion(double width, double height, int buttonStyle = 2, bool animated = false);

    void addItem(std::string_view label, const Ref<DisplayObject>& content = {});
    /// Empty for an index of no item, or an item without content.
    Ref<DisplayObject> getItemDO(int index) const;
    void removeItemAt(int index);
    void removeAllItems();
    void updateBtnLabel(int index, std::string_view label);
    void setSelected(int index, bool animated);
    void setSelectedBtnColor(int index);

    int selectedIndex() const { return selectedIndex_; }
    bool moveTween() const { return moveTween_; }
    const std::vector<Ref<CustomButton>>& btnArray() const { return btnArray_; }
    double btnHeight = 32;

private:
    struct Item {
        Ref<Sprite> holder;
        Ref<DisplayObject> content;
    };

    double openHeight(int index) const;
    void moveHolder(const Ref<Sprite>& holder, double y, bool animated);

    double width_;
    double height_;
    int buttonStyle_;
    bool moveTween_;
    int selectedIndex_ = 0;
    int colouredIndex_ = -1;
    Ref<Sprite> items_;
    std::vector<Item> list_;
    std::vector<Ref<CustomButton>> btnArray_;
};

} // namespace korivan
