/// The client in scene 101, with short ways to what the scene controller writes to.
#pragma once

#include "core/GameDispatcher.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/events.hpp"
#include "game/sync/fightRecords.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"

namespace korivan::test {

inline Scene& scene() {
    return Scene::getInstance();
}

inline SceneManager& model() {
    return SceneManager::getInstance();
}

inline PlayerBaseVo& own() {
    return ownRole();
}

inline GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

// Takes x and y as they stand, without going through the actor's parents, so the result is the
// tile in the coordinates the actor is placed in.
inline TilePoint tileUnder(const Ref<DisplayObject>& actor) {
    return TileUtil::tileOf({actor->x(), actor->y()});
}

// The answer holds for the scene's position at the time of the call; once the scene has scrolled,
// take the point anew.
inline Point onStage(TilePoint tile) {
    return scene().localToGlobal(TileUtil::centreOf(tile));
}

/// Where a finger hits a figure.
inline Point bodyOf(const Ref<DisplayObject>& actor) {
    return actor->localToGlobal({0, -22});
}

// Hands the figure manager a list with one sword directly, so no server push is needed.
inline void wearWeapon() {
    SCMDGoodsList sword;
    sword.a_id = 1;
    sword.b_typeId = 17001;
    sword.c_sitGrid = 1;
    sword.d_number = 1;
    FigureManager::getInstance().createEquipment({sword});
}

class InScene : public InWorld {
public:
    static constexpr int kOther = 7;
    static constexpr int kWolf = 50;
    static constexpr TilePoint kStart{12, 22};

    // Fills the contents in the constructor because SetUp, which enters the world, runs after it.
    // The player stands two tiles to the left of kStart and the wolf two to the right.
    InScene() {
        contents.b_playerList = {playerAt(kOther, {10, 22})};
        contents.c_monList = {monsterAt(kWolf, {14, 22})};
    }

    /// A blow on the own role.
    SCMD20001 blowBy(int attackerId, int healthLeft) const {
        // The damage stays at 30 whatever healthLeft is; the two are not worked out from each
        // other.
        return {.a_attackId = attackerId,
                .b_hp = 100,
                .g_hitList = {
                    {.c_type = 2, .d_hitedId = role.d_id, .e_hp = healthLeft, .f_mp = 200, .g_damage = 30}}};
    }

protected:
    // A fixture that derives from this one and overrides SetUp has to call it first.
    void SetUp() override {
        enterWorld();
        wearWeapon();
        advance(1500);
    }
};

} // namespace korivan::test
