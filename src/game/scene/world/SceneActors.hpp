/// The players, NPCs and monsters of the scene: made, replaced and removed as the scene model reports.
#pragma once

#include "base/Event.hpp"
#include "game/scene/FighterKind.hpp"
#include "game/scene/SceneParts.hpp"

#include <map>

namespace korivan {

class IElement;
class LiveThing;
class Monster;
class MonsterVo;
class NPC;
class NPCVo;

/// An actor is only held here; `SceneCulling` shows it while it is on screen.
class SceneActors final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// The own role is among them.
    const std::map<int, Ref<Player>>& players() const { return players_; }
    const std::map<int, Ref<Monster>>& monsters() const { return monsters_; }
    const std::map<int, Ref<NPC>>& npcs() const { return npcs_; }
    /// Of several NPCs of one type, the latest.
    const std::map<int, Ref<NPC>>& npcsByType() const { return npcsByType_; }

    // Empty for an id that is not held.
    Ref<Player> player(int id) const;
    Ref<Monster> monster(int id) const;
    Ref<NPC> npc(int id) const;
    Ref<LiveThing> fighter(FighterKind kind, int id) const;

    void holdRole(const Ref<Player>& role);
    void releaseRole(const Ref<Player>& role);
    /// Takes any element off the display, disposes of it, and sees to it that no target refers to it.
    void discard(const Ref<IElement>& element);
    /// Disposes of all but the own role, without announcing anything.
    void clear();

protected:
    void init() override;

private:
    void addPlayer(const Ref<PlayerBaseVo>& record);
    void removePlayer(int id);
    void addNPC(const Ref<NPCVo>& record);
    void removeNPC(int id);
    void addMonster(const Ref<MonsterVo>& record);
    void huntOnSight(const MonsterVo& record);
    void removeMonster(int id);
    bool dropMonster(int id);
    void onPlayerDead(NoPayload, const EventFlow& flow);
    void onMonsterDead(NoPayload, const EventFlow& flow);
    void onRemoveDeadBody(NoPayload, const EventFlow& flow);

    std::map<int, Ref<Player>> players_;
    std::map<int, Ref<Monster>> monsters_;
    std::map<int, Ref<NPC>> npcs_;
    std::map<int, Ref<NPC>> npcsByType_;
};

} // namespace korivan
