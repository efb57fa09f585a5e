/// A column of actions beside a tapped item. It raises `EventName::MENU_BUTTON_CLICK` on itself.
#pragma once

#include "display/Sprite.hpp"
#include "ui/events.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomButton;

struct MenuEntry {
    std::string label;
    /// What the click notification calls it.
    std::string buttonName;
};

/// Before each showing: `resetButtons`, then `hideButtons` and `addButtons`. The owner removes the menu.
class CustomBtnMenu : public Sprite {
public:
    explicit CustomBtnMenu(const std::vector<MenuEntry>& entries);

    /// Back to the default items, all shown.
    virtual void resetButtons();
    void hideButtons(const std::vector<std::string>& labels);
    /// Puts extra items on top, in place of any earlier extras.
    void addButtons(const std::vector<MenuEntry>& entries);
    bool isHide(std::string_view label) const;
    void changeBtnLabel(std::string_view buttonName, std::string_view label);
    const Ref<DisplayObject>& background() const { return background_; }

protected:
    virtual void onItemOver(CustomButton& item);
    virtual void onItemOut(CustomButton& item);
    virtual void onItemClick(CustomButton& item);

    /// The items that are laid out; empty until the first `resetButtons` or `addButtons`.
    std::vector<Ref<CustomButton>> menuBtnArr;
    std::vector<Ref<CustomButton>> defaultBtnArr;

private:
    Ref<CustomButton> addItem(const MenuEntry& entry);
    void dropExtraItems();
    void layOutItems();

    Ref<DisplayObject> background_;
    std::vector<std::string> hiddenLabels_;
};

} // namespace korivan
