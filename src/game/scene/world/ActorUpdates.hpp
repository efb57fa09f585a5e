/// Moves, poses and decorates the actors as the server and other features report.
#pragma once

#include "game/map/TilePoint.hpp"
#include "game/scene/SceneParts.hpp"

#include <string>
#include <vector>

namespace korivan {

class LiveThing;

/// `Scene` describes the operations.
class ActorUpdates final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// A player in double cultivation bobs round the height it has now.
    static void addCultivationPlayer(Player& player);
    static void removeCultivationPlayer(Player& player);

    void setNPCTaskTip(int npcTypeId, int mark);
    void clearAllNPCTip();
    void npcSay(int npcTypeId, const std::string& text);
    void npcHush(int npcTypeId);
    void npcUpdateIcon(int npcId, int icon);

    void monsterMove(int id, double speed, TilePoint tile);
    void monsterMovePosition(int id, TilePoint tile);

    void playerMove(int id, TilePoint tile);
    void playerFly(int id, TilePoint tile);
    void playerMovePosition(int id, TilePoint tile);
    void playerPositionChange(int id, TilePoint tile);
    void playerPositionGlide(int id, TilePoint tile, int kind);
    void changePlayerHorse(int id, int horseTypeId, int speed, int horseId, int horseLevel);
    void changePlayerDart(int id, int state);
    void playerSay(int id, const std::string& text);
    void playerHush(int id);
    void playerMarry(int id, int act);

    void roleSit(int id);
    void roleSitEnd(int id);
    void roleCultivation(int id, TilePoint tile);
    void roleCultivationEnd(int id);

protected:
    void init() override;

private:
    Ref<Player> player(int id) const;
    /// A player whose pose may change: none while there is no own role, nor the own role while it is dead.
    Ref<Player> posablePlayer(int id) const;
    void putOn(const Ref<LiveThing>& actor, TilePoint tile);
    void stopDigging(const std::vector<int>& playerIds);
};

} // namespace korivan
