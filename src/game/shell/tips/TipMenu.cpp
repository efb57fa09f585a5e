/*
 * Ties a menu of actions to the open tooltip: the canvas holds the tip while the stage listens for
 * the next release, and both ways of closing run through the owner's callback back into `close`.
 */
#include "game/shell/tips/TipMenu.hpp"

#include "display/Stage.hpp"
#include "display/events.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "ui/navigation/CustomBtnMenu.hpp"

#include <utility>

namespace korivan {

TipMenu::TipMenu() = default;
TipMenu::~TipMenu() = default;

void TipMenu::open(const Ref<CustomBtnMenu>& menu, const Callback<>& close) {
    menu_ = menu;
    close_ = close;
    TipsCanvas::getInstance().hold(close);
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &TipMenu::onRelease);
}

void TipMenu::onRelease(const MouseEvent& event) {
    if (menu_ && menu_->contains(event.targetAs<DisplayObject>())) {
        // The entry has yet to hear its tap.
        closing_.start(0, close_);
    } else {
        close_();
    }
}

void TipMenu::close() {
    // Emptying `menu_` first makes a repeated or nested call do nothing.
    if (const Ref<CustomBtnMenu> menu = std::exchange(menu_, nullptr)) {
        menu->removeFromParent();
        closing_.cancel();
        Stage::getInstance().removeEventListeners(this);
        TipsCanvas::getInstance().cancelTip();
    }
}

} // namespace korivan
