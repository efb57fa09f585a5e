/// A grid of choices that pops up at the pointer, and goes after a choice, after a while or when it is left.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

#include <string>
#include <vector>

namespace korivan {

class Timer;

class CustomDownMenu : public Sprite, public Closable {
public:
    /// With the index of the chosen label.
    static constexpr Event<int> DOWN_MENU_CHANGE{"downMenuChange"};

    CustomDownMenu();

    /// Adds to the choices that are there.
    void setBtn(const std::vector<std::string>& labels);
    /// Starts the six seconds after which the menu goes, unless they are running. The pointer stops them.
    void setTimer();
    /// The background's height.
    double height() const override;
    /// Shows the menu at a point of an owner that stands on the HUD, on the window layer, as large as the
    /// owner shows it: the menu is something the player opened, and nothing of the HUD covers it. A question
    /// that the game asks stands in front of it on its own layer, over every window, whether it came before
    /// the menu or after: it is answered first, by a tap or by Escape, and the menu waits behind it.
    void openOver(const DisplayObject& owner, Point at);
    /// Also stops the six seconds, so that a menu shown again has them whole.
    void removeThis();
    /// Escape takes the menu away, and nothing behind it: the menu is what the player looks at.
    bool closeOnEscape() override;
    void dispose() override;

private:
    void addChoice(const std::string& label, int index);
    void onTimeUp();
    void onPointerEnter();
    void onPointerLeave();

    Ref<DisplayObject> background_;
    Ref<Timer> timer_;
};

} // namespace korivan
