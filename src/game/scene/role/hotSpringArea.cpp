/*
 * Decides whether the own role may go to a point, by turning it into a tile and testing that
 * against the rectangles of the VIP pool. A refusal shows its message here, so callers need only
 * stop.
 */
#include "game/scene/role/hotSpringArea.hpp"

#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/role/ownRole.hpp"
#include "ui/messages/Message.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

constexpr int kFirstHotSpring = 525;
constexpr int kLastHotSpring = 530;

/// In tiles.
constexpr std::array kVipPool{Rect(0, 3, 19, 29), Rect(19, 5, 10, 16), Rect(20, 22, 3, 1),
                              Rect(20, 23, 1, 1)};

bool isInVipPool(TilePoint tile) {
    const int scene = baseSceneId(SceneManager::getInstance().currentId);
    // Both ends belong to the range: 525 and 530 count, 531 does not.
    return scene >= kFirstHotSpring && scene <= kLastHotSpring &&
           std::ranges::any_of(kVipPool, [tile](const Rect& part) { return part.contains(tile.x, tile.y); });
}

} // namespace

bool CheckHotspringArea(Point point) {
    const PlayerBaseVo& own = ownRole();
    // Either a `HotspringStat` of 0 or a non-zero `vipType` lets the role through before the tile
    // matters.
    if (own.HotspringStat() == 0 || own.vipType() != 0 || !isInVipPool(TileUtil::tileOf(point))) {
        return true;
    }
    Message::show("您不是VIP，不能进入！");
    return false;
}

} // namespace korivan
