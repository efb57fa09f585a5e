/*
 * Fits one design position to the screen and hands out its two coordinates; both getters read the
 * same shared instance, which computes x and y together when it is created.
 */
#include "game/shell/Global.hpp"

#include "base/Instances.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {
namespace {

constexpr int kDesignX = 520;
constexpr int kDesignY = 60;

struct LeaveButtonPlace : Object, Single<LeaveButtonPlace> {
    int x = AssetManagement::getWidth(kDesignX, 1, false, AssetManagement::SHOW_ALL);
    int y = AssetManagement::getHeight(kDesignY, 1, false, AssetManagement::SHOW_ALL);
};

} // namespace

int Global::leaveFubenBtnPosX() {
    return LeaveButtonPlace::getInstance().x;
}

int Global::leaveFubenBtnPosY() {
    return LeaveButtonPlace::getInstance().y;
}

} // namespace korivan
