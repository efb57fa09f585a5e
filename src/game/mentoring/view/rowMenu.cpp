/*
 * Places a row's menu on its owner and takes it down again; the caller keeps the reference, which
 * close() empties.
 */
#include "game/mentoring/view/rowMenu.hpp"

#include "display/Stage.hpp"
#include "ui/navigation/CustomDownMenu.hpp"

#include <utility>

namespace korivan::rowMenu {
namespace {

constexpr double kMenuRight = 1000;
constexpr double kMenuBottom = 580;

} // namespace

void showAtPointer(DisplayObjectContainer& owner, const Ref<CustomDownMenu>& menu) {
    const Point pointer = Stage::getInstance().pointer();
    Point at = pointer;
    // With the pointer at x = 900 and a menu 120 wide, only 100 are left, so the menu starts at
    // 780.
    if (kMenuRight - pointer.x < menu->width()) {
        at.x -= menu->width();
    } else if (kMenuBottom - pointer.y < menu->height()) {
        at.y -= menu->height();
    }
    menu->move(owner.globalToLocal(at));
    menu->setTimer();
    owner.addChild(menu);
}

void close(Ref<CustomDownMenu>& menu, const Object* listener) {
    if (menu) {
        // Empties the caller's reference first, while the local one keeps the menu alive until it
        // is disposed of.
        const Ref<CustomDownMenu> shown = std::exchange(menu, {});
        shown->removeEventListeners(listener);
        shown->removeThis();
        shown->dispose();
    }
}

} // namespace korivan::rowMenu
