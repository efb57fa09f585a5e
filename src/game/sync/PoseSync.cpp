/*
 * Sitting is a round trip: toggleSit() only sends a request, and the pose changes when reply 13015
 * arrives. Practice (12090) and cultivation (13047) use the same seated pose but keep states of
 * their own. The seated flag lives in the own record, the scene model and the player's record, and
 * markSeated() keeps them in step. The handlers run for every player, so changes to own() or to
 * the model's flags stand behind isOwn().
 */
#include "game/sync/PoseSync.hpp"

#include "core/CodeText.hpp"
#include "game/actors/Player.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/FlyGuide.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"

namespace korivan {
namespace {

// The same request without a body serves for sitting down and getting up, so sending it twice
// undoes itself.
constexpr int kToggleSit = 13015;
constexpr int kNoPeach = 1;

constexpr CodeText kSitRefusals[] = {
    {1, "禁止，不能打坐!"},    {2, "战斗中,不能打坐!"},    {3, "死亡,不能打坐!"},
    {4, "灰名,不能打坐"},      {5, "挂机状态，不能打坐!"}, {7, "修炼状态，不能打坐!"},
    {8, "有坐骑，不能打坐！"}, {9, "在温泉里，不能打坐"},  {10, "双修状态不能打坐"},
    {11, "竞技场不能打坐"},
};

} // namespace

PoseSync::PoseSync(SceneReplies& replies) {
    scene().addEventListener(Scene::TO_SIT, this, &PoseSync::toggleSit);
    dispatcher.addEventListener(EventName::ROLE_ACTION_SIT_DOWN, this, &PoseSync::toggleSit);
    replies.on(13015, this, &PoseSync::handler13015);
    replies.on(12090, this, &PoseSync::handler12090);
    replies.on(13047, this, &PoseSync::handler13047);
}

void PoseSync::toggleSit() {
    // A dead role sends nothing. The refusal table has a text for this case, but that is for a
    // death the client has not yet seen.
    if (own().hp() <= 0) {
        return;
    }
    // The walk is ended first, so the role is not still moving when the server's answer seats it.
    if (scene().getRolePose() == PoseState::MOVE) {
        scene().roleCancelMove();
    }
    send(kToggleSit);
}

void PoseSync::standUp(int id) {
    markSeated(id, false);
    scene().roleSitEnd(id);
}

void PoseSync::handler13015(const SCMD13015& reply) {
    if (reply.b_code == SCMD13015::kStood) {
        standUp(reply.a_id);
    } else if (reply.b_code == SCMD13015::kSat) {
        // Refusals are reported for the own role only; a code without a text in the table stays
        // silent.
        sitDown(reply.a_id);
    } else if (std::string text = textOfCode(kSitRefusals, reply.b_code);
               isOwn(reply.a_id) && !text.empty()) {
        systemMessage(std::move(text));
    }
    if (isOwn(reply.a_id) && reply.b_code != SCMD13015::kStood && reply.b_code != SCMD13015::kSat &&
        scene().getRolePose() == PoseState::SIT) {
        // The role stays seated, so the walk that waited for it to get up does not run.
        scene().cancelPosition();
        MapManager::getInstance().cancelAutoPath();
    }
}

void PoseSync::sitDown(int id) {
    markSeated(id, true);
    scene().roleSit(id);
    // The flight tutorial needs the own role on its feet.
    if (isOwn(id) && FlyGuide::isRunning()) {
        // The toggle is sent back at once. The role gets up only when the server answers with
        // kStood, which leads to standUp().
        send(kToggleSit);
    }
}

// Any other code is ignored. Starting practice seats the player in the scene without setting the
// seated flag; the own role has isXiuLian set instead.
void PoseSync::handler12090(const SCMD12090& practice) {
    if (practice.b_code == SCMD12090::kEnded) {
        endPractice(practice.a_id);
    } else if (practice.b_code == SCMD12090::kPractising) {
        if (isOwn(practice.a_id)) {
            model().setIsXiuLian(true);
        }
        scene().roleSit(practice.a_id);
    }
}

void PoseSync::endPractice(int id) {
    if (isOwn(id)) {
        model().setIsXiuLian(false);
        own().setState(0);
    }
    // Whoever is eating a peach stays seated.
    const Ref<PlayerBaseVo> player = playerRecord(id);
    // With peachState 1 the player gets up. With any other value the pose stays, and the own role
    // is marked as seated, because it now sits without practising. A player without a record is
    // left seated too.
    if (player && player->peachState() == kNoPeach) {
        scene().roleSitEnd(id);
    } else if (isOwn(id)) {
        markSeated(id, true);
    }
}

void PoseSync::handler13047(const SCMD13047& cultivation) {
    const int id = cultivation.a_id;
    if (cultivation.b_reslut == SCMD13047::kStarted) {
        if (isOwn(id)) {
            own().setCultivationState(PlayerBaseVo::kDoubleCultivation);
        }
        scene().roleCultivation(id, cultivation.c1_playerX, cultivation.c2_playerY);
    } else if (cultivation.b_reslut == SCMD13047::kEnded) {
        if (isOwn(id)) {
            own().setCultivationState(PlayerBaseVo::kCultivatingAlone);
        }
        // Seated as by a sit of its own, so that getting up takes the icons of one who sits alone away.
        markSeated(id, true);
        // The player is seated singly before the joint pose is ended.
        scene().roleSit(id);
        scene().roleCultivationEnd(id);
    }
}

// For the own role, the record found by id is updated besides own() and the model. Others have
// only that record, and a player without one is skipped.
void PoseSync::markSeated(int id, bool isSeated) {
    if (isOwn(id)) {
        own().setIsSit(isSeated);
        model().setIsRoleSit(isSeated);
    }
    if (const Ref<PlayerBaseVo> record = model().getPlayer(id)) {
        record->setIsSit(isSeated);
    }
}

} // namespace korivan
