/*
 * Turns server messages about players, NPCs and monsters into changes of the scene's model and
 * into health effects. The constructor registers the handlers by command number, first those for
 * coming and going, then those for health. The area message 12011 reuses the handlers of the
 * single messages for its lists. Where a handler looks up a record and finds none, it drops the
 * message. `visit_` ties a delayed removal to the scene in which it was ordered.
 */
#include "game/sync/ActorSync.hpp"

#include "core/events.hpp"
#include "game/map/MonsterVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/conversions.hpp"
#include "game/sync/fightRecords.hpp"
#include "game/sync/records.hpp"
#include "platform/Loop.hpp"

namespace korivan {
namespace {

constexpr int kMonsterRemovalDelayMs = 1500;
// The kinds of `Scene::showHpChangeEffect`.
constexpr int kOnPlayer = 1;
constexpr int kOnMonster = 2;

} // namespace

ActorSync::ActorSync(SceneReplies& replies) {
    // Each entry makes the count differ from the one held by removals that still wait from the
    // scene before.
    dispatcher.addEventListener(EventName::INTOSCENE, this, [this] { ++visit_; });
    listenToPresence(replies);
    listenToHealth(replies);
}

void ActorSync::listenToPresence(SceneReplies& replies) {
    replies.on(12003, this, &ActorSync::handler12003);
    replies.on(12004, this, &ActorSync::handler12004);
    replies.on(12006, this, [](const SCMD12006& npc) { model().removeNPC(npc.a_id); });
    replies.on(12007, this, &ActorSync::handler12007);
    replies.on(12011, this, &ActorSync::handler12011);
    replies.on(20011, this, &ActorSync::handler20011);
    // The list of lines means nothing to the scene.
    replies.on(12022, this, [] {});
}

void ActorSync::listenToHealth(SceneReplies& replies) {
    // The next six differ in their field names and in one choice: 12009 and 12014 go through the
    // effect, the other four write the health at once.
    replies.on(12009, this, [](const SCMD12009& now) { showPlayerHealth(now.a_id, now.b_hp, now.c_hplim); });
    replies.on(12014, this, [](const SCMD12014& now) { showPlayerHealth(now.a_id, now.d_hp, now.e_hplim); });
    replies.on(12012, this, [](const SCMD12012& now) { setPlayerHealth(now.a_id, now.d_hp, now.e_hplim); });
    replies.on(12013, this, [](const SCMD12013& now) { setPlayerHealth(now.a_id, now.d_hp, now.e_hplim); });
    replies.on(12015, this, [](const SCMD12015& now) { setPlayerHealth(now.a_id, now.b_hp, now.c_hplim); });
    replies.on(12016, this, [](const SCMD12016& now) { setPlayerHealth(now.a_id, now.b_hp, now.c_hplim); });
    replies.on(13016, this, &ActorSync::handler13016);

    replies.on(12081, this, &ActorSync::handler12081);
    // Has the layout of 12081, but hands the health to the effect instead of writing it to the
    // record.
    replies.on(12082, this,
               [](const SCMD12081& now) { scene().showHpChangeEffect(now.a_id, kOnMonster, now.b_hp); });
    replies.on(12083, this, &ActorSync::handler12083);
    replies.on(12084, this, [](const SCMD12084& changes) {
        scene().showMonsterValueChangeEffect(changes.a_monsterId, changes.b_list);
    });
}

void ActorSync::handler12003(const SCMD12003& player) {
    model().addPlayer(playerOf(player));
}

void ActorSync::handler12004(const SCMD12004& player) {
    // The own player stays in the model even if the server reports that he left the view.
    if (!isOwn(player.a_id)) {
        model().removePlayer(player.a_id);
    }
}

void ActorSync::handler12007(const SCMD12007& monster) {
    model().addMonster(monsterOf(monster));
}

void ActorSync::handler12011(const SCMD12011& area) {
    // Removals come first, so a player named in both lists is present at the end.
    for (const SCMD12004& player : area.b_removeList) {
        handler12004(player);
    }
    for (const SCMD12003& player : area.a_addList) {
        // The test stands here because `handler12003` adds whoever it is given.
        if (!isOwn(player.c_id)) {
            handler12003(player);
        }
    }
    // Dungeons and towers hold all their monsters from the entry on.
    if (const int kind = model().sceneKind(); kind == SceneKind::kDungeon || kind == SceneKind::kTower) {
        // Ends only the monster part; the player lists are done by now.
        return;
    }
    for (const int id : area.d_removeMonsterList) {
        model().removeMonster(id);
    }
    for (const SCMD12007& monster : area.c_addMonsterList) {
        handler12007(monster);
    }
}

void ActorSync::handler20011(const SCMD20011& monster) {
    // Id and count are copied because this runs 1.5 seconds later. If it was ordered in visit 3
    // and the player has since entered another scene, `visit_` is 4 and a monster with the same id
    // there stays.
    const auto remove = [this, id = monster.a_id, visit = visit_] {
        if (visit == visit_) {
            model().removeMonster(id);
        }
    };
    Loop::getInstance().delay(kMonsterRemovalDelayMs, {this, remove});
}

void ActorSync::handler12081(const SCMD12081& health) {
    if (const Ref<MonsterVo> record = model().getMonster(health.a_id)) {
        record->setHp(health.b_hp);
    }
}

void ActorSync::handler12083(const SCMD12083& monster) {
    if (const Ref<MonsterVo> record = model().getMonster(monster.a_id)) {
        // The limit is written before the health, here and in `setPlayerHealth`, so the new health
        // never meets the old limit.
        record->setMaxHp(monster.c_maxHp);
        record->setHp(monster.b_hp);
        record->setName(monster.d_name);
    }
}

void ActorSync::handler13016(const SCMD13016& player) {
    if (const Ref<PlayerBaseVo> record = playerRecord(player.a_id)) {
        record->setHp(player.b_hp);
        record->setMp(player.c_mp);
    }
}

// Writes only the limit to the record itself and passes the new health to the scene's effect.
void ActorSync::showPlayerHealth(int id, int hp, int limit) {
    if (const Ref<PlayerBaseVo> record = playerRecord(id)) {
        record->setMaxHp(limit);
        scene().showHpChangeEffect(id, kOnPlayer, hp);
    }
}

void ActorSync::setPlayerHealth(int id, int hp, int limit) {
    if (const Ref<PlayerBaseVo> record = playerRecord(id)) {
        record->setMaxHp(limit);
        record->setHp(hp);
    }
}

} // namespace korivan
