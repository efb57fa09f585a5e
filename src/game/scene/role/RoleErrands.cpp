/*
 * Does the own role's business with things on the scene: talking, taking and turning in flags,
 * gathering, digging, joining a table and leaving through portals. An errand typically runs in
 * passes: it selects its element, acts if the role is within reach, and otherwise sets off and
 * returns. The element stays the click target during the walk, so the rest handler runs the errand
 * again on arrival. The sport skill and the walk to the dragon tower are carried from pass to pass
 * by flags, which the rest handler has checked at each rest before it looks at the target.
 */
#include "game/scene/role/RoleErrands.hpp"

#include "core/GameDispatcher.hpp"
#include "game/actors/BattlegroundDropableElement.hpp"
#include "game/actors/BattlegroundFlag.hpp"
#include "game/actors/BattlegroundFlagReceiver.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/HotSpringLotus.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/OreBody.hpp"
#include "game/actors/Player.hpp"
#include "game/actors/Table.hpp"
#include "game/actors/Treasure.hpp"
#include "game/battlefield/events.hpp"
#include "game/daily/events.hpp"
#include "game/leisure/events.hpp"
#include "game/map/MapManager.hpp"
#include "game/quests/records.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/role/AutoFight.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/wars/events.hpp"
#include "game/wars/guildWarTiles.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Clock.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace korivan {
namespace {

// In tiles.
constexpr int kReach = 2;
constexpr int kTalkingDistance = 3;
constexpr int kPortalReach = 1;

// In milliseconds, counted across all portals together.
constexpr int kExitInterval = 5000;
/// They open the escort window instead of a dialog.
constexpr std::array kEscortNpcTypes{20920, 20922, 20924};
constexpr TilePoint kDragonTower{20, 40};

constexpr int kReportToQuests = 30010;
constexpr int kTreasureDug = 9;
constexpr int kJoinBanquet = 48010;

constexpr int kWhiteFlag = 1;
constexpr int kOtherWhiteFlag = 4;
constexpr int kHeldStronghold = 1;
// By the number that the guild war's panel sends, from 1.
constexpr std::array kFlagTiles{GuildWarTiles::whiteFlag, GuildWarTiles::greenFlag, GuildWarTiles::blueFlag};
constexpr std::array kStrongholdTiles{GuildWarTiles::emptyStronghold, GuildWarTiles::publicStronghold};

// Turns a number counted from 1 into a tile: of three tiles, 3 gives the one at index 2, while 0,
// -1 and 4 give nothing. The lower bound is tested first because a negative number would become a
// huge one in the cast.
template <std::size_t Size>
std::optional<TilePoint> numbered(const std::array<TilePoint, Size>& tiles, int number) {
    if (number < 1 || static_cast<std::size_t>(number) > Size) {
        return std::nullopt;
    }
    return tiles.at(static_cast<std::size_t>(number) - 1);
}

} // namespace

void RoleErrands::init() {
    bus().addWeakEventListener(EventName::PRESS_SPORT_SKILL, this, &RoleErrands::pressSportSkill);
    bus().addWeakEventListener(EventName::BATTLEGROUND_AUTO_TAKE_FLAG, this, &RoleErrands::autoTakeFlag);
    bus().addWeakEventListener(EventName::BATTLEGROUND_AUTO_TURN_IN, this, &RoleErrands::autoTurnIn);
    bus().addWeakEventListener(EventName::SIEGEBATTLE_FIND_DRAGONTOWER, this, &RoleErrands::findDragonTower);
}

// Must cover the same kinds as runErrand(), which takes whatever it does not recognise for a
// table. Ore is left out because the rest handler deals with it before asking here.
bool RoleErrands::hasErrand(const IElement& element) {
    constexpr std::array kTypes{ElementType::kNpc,          ElementType::kFlag,     ElementType::kDroppedFlag,
                                ElementType::kFlagReceiver, ElementType::kTreasure, ElementType::kTable};
    // A lotus reached on foot is gathered on arrival.
    return std::ranges::find(kTypes, element.type()) != kTypes.end() ||
           dynamic_cast<const HotSpringLotus*>(&element) != nullptr;
}

void RoleErrands::runErrand(const Ref<IElement>& element) {
    if (const auto npc = element.as<NPC>()) {
        roleTalkToNPC(npc);
    } else if (const auto flag = element.as<BattlegroundFlag>()) {
        roleTake(flag);
    } else if (const auto dropped = element.as<BattlegroundDropableElement>()) {
        rolePickup(dropped);
    } else if (const auto receiver = element.as<BattlegroundFlagReceiver>()) {
        roleTurnIn(receiver);
    } else if (const auto treasure = element.as<Treasure>()) {
        roleDigToTreasure(treasure);
    } else if (const auto lotus = element.as<HotSpringLotus>()) {
        // On arrival there is no tap to pass on, so the lotus's own position takes its place.
        roleGetLotus(lotus, lotus->position());
    } else {
        // If the element is not a table either, the reference is empty and reachPosition() stops
        // at it.
        roleWalkToTable(element.as<Table>());
    }
}

// Drops what the next rest would otherwise take up by itself. For lastClickNpc, 0 means that no
// NPC is remembered.
void RoleErrands::forgetPendingErrands() {
    isSportSkillWaiting_ = false;
    isWalkingToPillar_ = false;
    lastClickNpc = 0;
}

// The first step of most errands. It gives false before changing anything when there is no element
// or no role.
bool RoleErrands::select(const Ref<IElement>& element) {
    if (!element || !role()) {
        return false;
    }
    // At rest a pending click position is served before the target, so an older goal has to go
    // when a new element is selected.
    parts().walker->cancelPosition();
    parts().targets->setClickTarget(element);
    return true;
}

// The auto path follows the walk: it is continued once the walk has been asked for, and cancelled
// when the role cannot move.
void RoleErrands::approach(Point target, int stopDistance) {
    if (RoleWalker::isRoleCanMove()) {
        parts().walker->roleMove(target, stopDistance);
        MapManager::getInstance().contiueAutoPath();
    } else {
        MapManager::getInstance().cancelAutoPath();
    }
}

// True means that the caller may act at once. False covers both a walk that has been asked for and
// an element that could not be selected, so the caller just returns.
bool RoleErrands::reachTile(const Ref<IElement>& element, int column, int row) {
    if (!select(element)) {
        return false;
    }
    const Point centre = TileUtil::centreOf({column, row});
    if (isWithinTiles(role()->position(), centre, kReach)) {
        return true;
    }
    // The stop distance equals the reach tested above. A longer one would end the walk outside the
    // reach, and the errand would set off again at each rest instead of acting.
    approach(centre, kReach);
    return false;
}

// Works as reachTile() does, but for things placed by a point instead of a column and row.
bool RoleErrands::reachPosition(const Ref<IElement>& element) {
    if (!select(element)) {
        return false;
    }
    if (isWithinTileSizes(role()->position(), element->position(), kReach)) {
        return true;
    }
    approach(element->position(), kReach);
    return false;
}

// Letting go of the target is what ends an errand; if it were kept, the next rest would run the
// same errand again.
void RoleErrands::finish() {
    MapManager::getInstance().cancelAutoPath();
    parts().targets->cancelClickTarget();
}

void RoleErrands::roleToExit(const Ref<Exit>& portal) {
    if (!portal || !role()) {
        return;
    }
    RoleWalker& walker = *parts().walker;
    walker.cancelPosition();
    // A walk that ends on a portal in auto-fight stays in the scene, and the hunt would turn the role away
    // from the portal: the role that is sent through one leaves the hunt, as it does on a tap.
    AutoFight::stopAutoFight();
    if (!isWithinTileSizes(role()->position(), portal->position(), kPortalReach)) {
        // Set after cancelPosition(), and kept so that a role that comes to rest on the way is
        // sent on to the portal by the rest handler.
        walker.clickPosition = portal->position();
        walker.roleMove(portal->position());
        return;
    }
    const std::int64_t now = Clock::getInstance().now();
    // After an exit at 20000 a call at 24999 does nothing and one at 25000 goes through. Refused
    // calls do not lengthen the wait, since the time is noted only when the event is sent.
    if (!lastExitAt_ || now - *lastExitAt_ >= kExitInterval) {
        lastExitAt_ = now;
        scene().dispatchEvent(MapEvent::TRIGGER_EXIT, {.clickId = portal->id()});
    }
}

// Portals are looked up by their id, which is compared with sceneId. The first match is used, and
// without one nothing happens.
void RoleErrands::roleToExitById(int sceneId) {
    const std::vector<Ref<Exit>> portals = allOf(parts().objects->exits());
    const auto found =
        std::ranges::find(portals, sceneId, [](const Ref<Exit>& portal) { return portal->id(); });
    if (found != portals.end()) {
        roleToExit(*found);
    }
}

void RoleErrands::roleTalkToNPC(const Ref<NPC>& npc) {
    if (!select(npc)) {
        return;
    }
    if (!isWithinTileSizes(role()->position(), npc->position(), kTalkingDistance)) {
        approach(npc->position(), kTalkingDistance);
        // A role that cannot move will not arrive, so the NPC is forgotten and no later rest
        // returns to it through lastClickNpc.
        if (!RoleWalker::isRoleCanMove()) {
            lastClickNpc = 0;
        }
        return;
    }
    const int typeId = npc->npcVo->typeId;
    // The walk has arrived, at an escort master as at any other NPC, and its banner goes.
    MapManager::getInstance().cancelAutoPath();
    if (std::ranges::find(kEscortNpcTypes, typeId) != kEscortNpcTypes.end()) {
        bus().dispatchEvent(EventName::TALK_TO_SPECIAL_NPC, typeId);
    } else {
        scene().dispatchEvent(MapEvent::TRIGGER_NPC, {.clickId = npc->id()});
    }
    // Both ways back to this NPC are closed, the selection and the remembered id. With either
    // left, a later rest could open the same talk again.
    parts().targets->cancelClickTarget();
    lastClickNpc = 0;
}

void RoleErrands::roleTake(const Ref<BattlegroundFlag>& flag) {
    if (reachTile(flag, flag->xx, flag->yy)) {
        bus().dispatchEvent(EventName::BATTLEGROUND_TAKE, flag);
        finish();
    }
}

void RoleErrands::rolePickup(const Ref<BattlegroundDropableElement>& flag) {
    if (reachTile(flag, flag->xx, flag->yy)) {
        bus().dispatchEvent(EventName::BATTLEGROUND_PICKUP, flag);
        finish();
    }
}

void RoleErrands::roleTurnIn(const Ref<BattlegroundFlagReceiver>& receiver) {
    // The receiver is tested here because its tile is read before reachTile() can look at it.
    // autoTurnIn() passes an empty one when none is found on the tile.
    if (!receiver || !reachTile(receiver, receiver->xx, receiver->yy)) {
        return;
    }
    const std::string holder = receiver->guildName();
    // Flags are turned in only at the receiver with id 1, and only while its holder is the public
    // one or the role's own bangName(). A receiver with id 2 is occupied, whoever holds it.
    const bool takesOurFlags =
        receiver->id() == kHeldStronghold && (holder == "公用据点" || holder == ownRecord().bangName());
    bus().dispatchEvent(takesOurFlags ? EventName::BATTLEGROUND_TURN_IN : EventName::BATTLEGROUND_OCCUPY,
                        receiver);
    finish();
}

void RoleErrands::roleGetLotus(const Ref<HotSpringLotus>& lotus, Point tap) {
    // A tap during gathering breaks it off and sends the role to the tapped point. Only this
    // branch uses the tap; otherwise the lotus's tile is the goal.
    if (lotus->isGettingLotus) {
        lotus->cancelCountdown();
        approach(tap, kReach);
    } else if (reachTile(lotus, lotus->xx, lotus->yy)) {
        bus().dispatchEvent(EventName::HOTSPRING_GET_LOTUS, lotus);
        finish();
    }
}

// The ore stays selected in both cases. After a walk the rest handler opens the window itself,
// without coming back here, and then lets go of the ore.
void RoleErrands::roleCollectOreBody(const Ref<OreBody>& ore) {
    if (!select(ore)) {
        return;
    }
    if (isWithinTileSizes(role()->position(), ore->position(), kReach)) {
        bus().dispatchEvent(EventName::SHOW_UI_DIGMINEVIEW, ore->id());
    } else {
        parts().walker->roleMove(ore->position(), kReach);
    }
}

void RoleErrands::roleDigToTreasure(const Ref<Treasure>& treasure) {
    if (reachPosition(treasure)) {
        CustomSocket::getInstance().sendMessage(kReportToQuests, CCMD30010{.a_windowId = kTreasureDug});
        // Only the target is dropped here; unlike finish(), this leaves the auto path alone.
        parts().targets->cancelClickTarget();
    }
}

void RoleErrands::roleWalkToTable(const Ref<Table>& table) {
    if (reachPosition(table)) {
        CustomSocket::getInstance().sendMessage(kJoinBanquet);
        finish();
    }
}

void RoleErrands::autoTakeFlag(int color) {
    const std::optional<TilePoint> tile = numbered(kFlagTiles, color);
    if (!tile) {
        return;
    }
    const auto& flags = parts().objects->flags();
    Ref<BattlegroundFlag> flag = heldUnder(flags, {color, tile->x, tile->y});
    // A white flag can be held under either of two numbers on the same tile, so the second is
    // tried when the first finds nothing.
    if (!flag && color == kWhiteFlag) {
        flag = heldUnder(flags, {kOtherWhiteFlag, tile->x, tile->y});
    }
    if (flag) {
        roleTake(flag);
    } else {
        // With no flag to select, this is a plain walk to the tile, and the flag has to be asked
        // for again afterwards.
        parts().walker->roleMove(TileUtil::centreOf(*tile));
    }
}

void RoleErrands::autoTurnIn(int stronghold) {
    if (const std::optional<TilePoint> tile = numbered(kStrongholdTiles, stronghold)) {
        roleTurnIn(heldUnder(parts().objects->receivers(), {tile->x, tile->y}));
    }
}

// The tower is a bare tile with no element to select, so isWalkingToPillar_ marks the walk
// instead.
void RoleErrands::findDragonTower() {
    const Point tower = TileUtil::centreOf(kDragonTower);
    if (role() && !isWithinTiles(role()->position(), tower, kReach)) {
        approach(tower, kReach);
        // Takes the same condition that approach() walks on, so the flag is not raised for a walk
        // that was never asked for.
        isWalkingToPillar_ = RoleWalker::isRoleCanMove();
    }
}

void RoleErrands::endPillarWalk() {
    MapManager& walk = MapManager::getInstance();
    // The exchange comes first, so the flag is down after this call whatever the path holds. The
    // auto path is cancelled only when no part of it is left.
    if (std::exchange(isWalkingToPillar_, false) && walk.getPath().empty()) {
        walk.cancelAutoPath();
    }
}

// A second press while a use is waiting changes nothing, as the next rest carries that use on.
void RoleErrands::pressSportSkill() {
    if (!isSportSkillWaiting_) {
        useSportSkill();
    }
}

// Runs on the press and again at each rest while the use waits. With the target five tiles off,
// the first pass raises the flag and walks; the rest on arrival finds it within two tiles, lowers
// the flag and sends the event.
void RoleErrands::useSportSkill() {
    const Ref<Player> own = role();
    const Ref<Player> target = parts().targets->clickTarget().as<Player>();
    // A use whose target has gone must not hold up everything else that the role does at rest.
    isSportSkillWaiting_ = own && target && target != own;
    if (!isSportSkillWaiting_) {
        return;
    }
    parts().walker->cancelPosition();
    // In the middle of a blow the flag stays up, so the rest after it uses the skill.
    if (own->pose() == PoseState::ATTACK) {
        return;
    }
    if (isWithinTiles(own->position(), target->position(), kReach)) {
        // Lowered before the event, so a rest that the event brings about does not use the skill a
        // second time.
        isSportSkillWaiting_ = false;
        bus().dispatchEvent(EventName::USE_SPORT_SKILL, target->id());
    } else {
        parts().walker->roleMove(target->position(), kReach);
    }
}

} // namespace korivan
