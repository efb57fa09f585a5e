/*
 * The own role's walks and flights go out as tiles computed from scene points. In the other
 * direction, 12001, 12008 and 12062 start movements, while 12110 and 20010 correct positions.
 * Broadcasts of the own role's walking and its 20010 corrections are ignored, but 12062 and 12110
 * are passed on for any player. The last tile sent is the only state kept.
 */
#include "game/sync/MovementSync.hpp"

#include "core/CodeText.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/scene/MouseCursor.hpp"
#include "game/scene/Scene.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/sync/FightVo.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/fightRecords.hpp"
#include "game/sync/records.hpp"
#include "ui/messages/toastResult.hpp"

namespace korivan {
namespace {

// One of the codes in kFlightRefusals; it gets its text like the others but leaves the mouse
// cursor alone.
constexpr int kRefusedWhileCultivating = 16;

constexpr CodeText kFlightRefusals[] = {
    {2, "等级不足30级,不能使用轻功"},
    {3, "没有学轻功技能,不能使用轻功"},
    {4, "学轻功技能信息异常,不能使用轻功"},
    {5, "技能冷却中,不能使用轻功"},
    {6, "距离太远,不能使用轻功"},
    {7, "运镖状态，不能使用轻功"},
    {8, "跑商状态，不能使用轻功"},
    {9, "帮派之战运旗中，不能使用轻功"},
    {10, "帮派之战运内丹中，不能使用轻功"},
    {11, "温泉内，不能使用轻功"},
    {12, "被晕，被沉默，被定神，不能使用轻功"},
    {13, "采矿状态，不能使用轻功"},
    {14, "战场开始之前，不能使用轻功"},
    {15, "打坐，醍醐灌顶,吃灵叶不能使用轻功"},
    {16, "双修不能使用轻功"},
    {17, "运旗状态不能使用轻功"},
    {18, "婚宴场景不能使用轻功"},
    {19, "洞房场景不能使用轻功"},
};

} // namespace

MovementSync::MovementSync(SceneReplies& replies) {
    scene().addEventListener(Scene::WALK_START, this, &MovementSync::onWalkStart);
    scene().addEventListener(Scene::FLY_START, this, &MovementSync::onFlyStart);
    replies.on(12001, this, &MovementSync::handler12001);
    replies.on(12008, this, &MovementSync::handler12008);
    replies.on(12062, this, &MovementSync::handler12062);
    replies.on(12110, this, &MovementSync::handler12110);
    replies.on(20010, this, &MovementSync::handler20010);
}

void MovementSync::onWalkStart(Point node) {
    const TilePoint tile = TileUtil::tileOf(node);
    // Stores the new tile and compares the old one in a single step. Two nodes within tile (5, 7)
    // send one request, and a node in (6, 7) sends the next. The optional starts empty, which
    // differs from any tile, so the first step is always sent.
    if (std::exchange(lastTileSent_, tile) != tile) {
        send(12001, CCMD12001{tile.x, tile.y, model().currentId});
    }
}

void MovementSync::onFlyStart(Point landing) {
    const TilePoint tile = TileUtil::tileOf(landing);
    send(12062, CCMD12062{tile.x, tile.y});
}

void MovementSync::handler12001(const SCMD12001& walk) {
    // The own role has already moved, so replaying its own broadcast could pull it back to a tile
    // it has left.
    if (!isOwn(walk.c_id)) {
        scene().playerMove(walk.c_id, {walk.a_x, walk.b_y});
    }
}

void MovementSync::handler12008(const SCMD12008& walk) {
    scene().monsterMove(walk.d_id, walk.c_speed, {walk.a_x, walk.b_y});
}

void MovementSync::handler12062(const SCMD12062& flight) {
    if (flight.b_error == SCMD12062::kFlies) {
        scene().playerFly(flight.a_id, {flight.c_x, flight.d_y});
        return;
    }
    // From here on the reply is treated as a refusal of the own role's flight: flying is switched
    // off and the reason shown.
    SkillManager::getInstance().setCanFly(false);
    if (flight.b_error != kRefusedWhileCultivating) {
        MouseCursor::getInstance().setState(MouseCursor::NORMAL);
    }
    toastResult(kFlightRefusals, flight.b_error);
}

// Every operation other than kJump glides, and only a glide takes the extra a1_AtterType.
void MovementSync::handler12110(const SCMD12110& correction) {
    if (correction.d_opType == SCMD12110::kJump) {
        scene().playerPositionChange(correction.a2_id, correction.b_x, correction.c_y);
    } else {
        scene().playerPositionGlide(correction.a2_id, correction.b_x, correction.c_y,
                                    correction.a1_AtterType);
    }
}

void MovementSync::handler20010(const SCMD20010& correction) {
    const TilePoint tile{correction.c_x, correction.d_y};
    if (correction.b_type == HitedVo::kMonster) {
        scene().monsterMovePosition(correction.a_id, tile);
    } else if (correction.b_type == HitedVo::kPlayer) {
        if (isOwn(correction.a_id)) {
            // Returns before continueAttack() as well, so a correction of the own role has no
            // effect at all.
            return;
        }
        scene().playerMovePosition(correction.a_id, tile);
    }
    // A target may just have been shifted, so the attack is taken up again. An unknown b_type
    // moves nobody but still gets here.
    scene().continueAttack();
}

} // namespace korivan
