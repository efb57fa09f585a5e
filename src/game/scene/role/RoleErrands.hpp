/// Walks the own role up to something and acts on it: portals, NPCs, flags, ores, treasures and tables.
#pragma once

#include "base/geometry.hpp"
#include "game/scene/SceneParts.hpp"

#include <cstdint>
#include <optional>

namespace korivan {

class BattlegroundDropableElement;
class BattlegroundFlag;
class BattlegroundFlagReceiver;
class Exit;
class HotSpringLotus;
class IElement;
class NPC;
class OreBody;
class Table;
class Treasure;

/// An errand makes its object the click target and, if that is too far away, only starts the walk;
/// `RestHandler` runs it again on arrival. An empty reference is ignored.
class RoleErrands final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// The NPC that a quest walk is heading for; 0 is none.
    int lastClickNpc = 0;

    /// Whether `runErrand` knows what to do with the element.
    static bool hasErrand(const IElement& element);
    void runErrand(const Ref<IElement>& element);
    /// The player has given a new order.
    void forgetPendingErrands();

    void roleToExit(const Ref<Exit>& portal);
    void roleToExitById(int sceneId);
    void roleTalkToNPC(const Ref<NPC>& npc);
    void roleCollectOreBody(const Ref<OreBody>& ore);
    void roleWalkToTable(const Ref<Table>& table);
    void roleGetLotus(const Ref<HotSpringLotus>& lotus, Point tap);

    /// The battlefield's rage skill, on the selected player.
    void pressSportSkill();
    bool isSportSkillWaiting() const { return isSportSkillWaiting_; }
    /// At rest: a walk to the pillar has ended, and its banner goes unless a walk across scenes goes on.
    void endPillarWalk();
    void useSportSkill();

protected:
    void init() override;

private:
    bool select(const Ref<IElement>& element);
    void approach(Point target, int stopDistance);
    /// Selects the element. True when the role is close enough; otherwise it sets off.
    bool reachTile(const Ref<IElement>& element, int column, int row);
    bool reachPosition(const Ref<IElement>& element);
    void finish();

    void roleTake(const Ref<BattlegroundFlag>& flag);
    void rolePickup(const Ref<BattlegroundDropableElement>& flag);
    void roleTurnIn(const Ref<BattlegroundFlagReceiver>& receiver);
    void roleDigToTreasure(const Ref<Treasure>& treasure);
    void autoTakeFlag(int color);
    void autoTurnIn(int stronghold);
    void findDragonTower();

    std::optional<std::int64_t> lastExitAt_;
    bool isSportSkillWaiting_ = false;
    bool isWalkingToPillar_ = false;
};

} // namespace korivan
