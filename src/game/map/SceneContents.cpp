/*
 * Keeps one dictionary per sort of element and raises events for changes, so that listeners can
 * mirror the scene. An add stores before it dispatches and a removal erases before it dispatches,
 * so a listener that looks the element up already sees the new state. The calls from
 * `addDungenoLord` up to `forgetContents` keep nothing and just pass their values along.
 * `forgetContents` empties everything silently and leaves any announcement to the derived class.
 */
#include "game/map/SceneContents.hpp"

#include "core/GameDispatcher.hpp"
#include "game/guide/events.hpp"
#include "game/map/MonsterVo.hpp"
#include "game/marriage/TableVo.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "ui/messages/BigMessage.hpp"

namespace korivan {
namespace {

constexpr int kFirstMysteriousShopkeeper = 21048;
constexpr int kLastMysteriousShopkeeper = 21051;

/// When this monster goes, the guide explains auto-fight.
constexpr int kAutoFightLessonMonster = 41044;
constexpr int kAutoFightLessonText = 2;
/// When this monster goes, the story falls silent.
constexpr int kSpeechlessMonster = 41114;

template <class Vo>
Ref<Vo> lookUp(const SceneDictionary<Vo>& dictionary, int key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : found->second;
}

// The dictionary is ordered by key, so of several elements of one type the one with the lowest id
// is returned.
template <class Vo>
Ref<Vo> firstOfType(const SceneDictionary<Vo>& dictionary, int typeId) {
    for (const auto& [id, element] : dictionary) {
        if (element->typeId == typeId) {
            return element;
        }
    }
    return nullptr;
}

} // namespace

void SceneContents::addNPC(const Ref<NPCVo>& npc) {
    npcDic_[npc->id] = npc;
    if (npc->typeId >= kFirstMysteriousShopkeeper && npc->typeId <= kLastMysteriousShopkeeper) {
        // The shopkeeper can already be found by `getNPC`, though no `ADDNPC` has gone out for it.
        // A later shopkeeper takes over this single slot.
        tempHideNPCVO_ = npc;
    } else {
        dispatchEvent(ADDNPC, npc);
    }
}

void SceneContents::removeNPC(int id) {
    npcDic_.erase(id);
    dispatchEvent(REMOVENPC, id);
}

Ref<NPCVo> SceneContents::getNPC(int id) const {
    return lookUp(npcDic_, id);
}

Ref<NPCVo> SceneContents::getNPCVoByTypeId(int typeId) const {
    return firstOfType(npcDic_, typeId);
}

void SceneContents::addMonster(const Ref<MonsterVo>& monster) {
    monsterDic_[monster->id] = monster;
    dispatchEvent(ADDMONSTER, monster);
}

void SceneContents::removeMonster(int id) {
    // The record is needed for its type, which decides the special cases below, so it is fetched
    // before the erase; an unknown id ends here without an event.
    const Ref<MonsterVo> monster = getMonster(id);
    if (!monster) {
        return;
    }
    // This goes out while the monster is still in the dictionary, whereas `REMOVEMONSTER` follows
    // the erase.
    if (monster->typeId == kAutoFightLessonMonster) {
        GameDispatcher::getInstance().dispatchEvent(EventName::TASK_GUIDER_FOR_HANG, kAutoFightLessonText);
    } else if (monster->typeId == kSpeechlessMonster) {
        BigMessage::getInstance().Show("…………", 3, BigMessage::PURPLE);
    }
    monsterDic_.erase(id);
    dispatchEvent(REMOVEMONSTER, id);
}

Ref<MonsterVo> SceneContents::getMonster(int id) const {
    return lookUp(monsterDic_, id);
}

Ref<MonsterVo> SceneContents::getMonsterVoByTypeid(int typeId) const {
    return firstOfType(monsterDic_, typeId);
}

void SceneContents::addExit(const Ref<ExitVo>& exit) {
    exitDic_[exit->index] = exit;
    dispatchEvent(ADDEXIT, exit);
}

void SceneContents::removeExit(int index) {
    exitDic_.erase(index);
    dispatchEvent(REMOVEEXIT, index);
}

void SceneContents::removeAllExit() {
    // `removeExit` erases from `exitDic_`, which would invalidate the iterator of a loop over it,
    // so the loop runs over a copy. The copy also holds steady if a listener adds or removes
    // portals meanwhile.
    const SceneDictionary<ExitVo> exits = exitDic_;
    for (const auto& [index, exit] : exits) {
        removeExit(index);
    }
}

Ref<ExitVo> SceneContents::getExit(int index) const {
    return lookUp(exitDic_, index);
}

void SceneContents::addPlayer(const Ref<PlayerBaseVo>& player) {
    playerDic_[player->id] = player;
    dispatchEvent(ADDPLAYER, player);
}

void SceneContents::removePlayer(int id) {
    // Returning here leaves the own role's entry in `playerDic_`, if it has one, and sends no
    // `REMOVEPLAYER`.
    if (id == ownRole().id) {
        ownRole().setHp(0);
        return;
    }
    playerDic_.erase(id);
    dispatchEvent(REMOVEPLAYER, id);
}

Ref<PlayerBaseVo> SceneContents::getPlayer(int id) const {
    return lookUp(playerDic_, id);
}

void SceneContents::addOreBody(const Ref<OreVo>& ore) {
    // An empty reference is ignored. The event carries just the id, so the ore must be stored
    // first for a listener to fetch it with `getOreBodyVo`.
    if (ore) {
        oreDic_[ore->id] = ore;
        dispatchEvent(ADDOREBODY, ore->id);
    }
}

void SceneContents::removeOreBody(int id) {
    // `erase` returns the number of entries removed, so a second removal of the same id stays
    // silent.
    if (oreDic_.erase(id) > 0) {
        dispatchEvent(REMOVEOREBODY, id);
    }
}

Ref<OreVo> SceneContents::getOreBodyVo(int id) const {
    return lookUp(oreDic_, id);
}

void SceneContents::addJewelElement(const Ref<JewelVo>& jewel) {
    if (jewel) {
        jewelElementDic_[jewel->id] = jewel;
        dispatchEvent(ADD_JEWEL_ELEMENT, jewel->id);
    }
}

void SceneContents::removeJewelElement(int id) {
    if (jewelElementDic_.erase(id) > 0) {
        dispatchEvent(REMOVE_JEWEL_ELEMENT, id);
    }
}

Ref<JewelVo> SceneContents::getJewelElement(int id) const {
    return lookUp(jewelElementDic_, id);
}

void SceneContents::addMarryTable(const Ref<TableVo>& table) {
    // Unlike ores and jewels, a table is announced by its record rather than its id, and it stays
    // until `forgetContents`.
    if (table) {
        tableDic_[table->id] = table;
        dispatchEvent(ADD_MARRY_TABLE, table);
    }
}

void SceneContents::addDungenoLord(const StatueList& statues) {
    dispatchEvent(ADDLORD, statues);
}

void SceneContents::removeDungenoLord(const StatueList& statues) {
    dispatchEvent(REMOVELORD, statues);
}

void SceneContents::removeFlower(int pid, int fid, const std::string& name) {
    dispatchEvent(REMOVEFLOWER, {pid, fid, name});
}

void SceneContents::teamMateMove(int id, int sceneId, int x, int y) {
    if (id != ownRole().id) {
        dispatchEvent(TEAM_MATE_WALK, {id, sceneId, x, y});
    }
}

void SceneContents::addBattlegroundFlag(int color, int x, int y) {
    dispatchEvent(ADDBATTLEGROUND_FLAG, {color, x, y});
}

void SceneContents::removeBattlegroundFlag(int color, int x, int y) {
    dispatchEvent(REMOVEBATTLEGROUND_FLAG, {color, x, y});
}

void SceneContents::addBattlegroundFlagDrop(int color, int x, int y) {
    dispatchEvent(ADDBATTLEGROUND_DROP, {color, x, y});
}

void SceneContents::removeBattlegroundFlagDrop(int color, int x, int y) {
    dispatchEvent(REMOVEBATTLEGROUND_DROP, {color, x, y});
}

void SceneContents::addBattlegroundFlagReceiver(int color, const std::string& guildName, int x, int y) {
    dispatchEvent(ADDBATTLEGROUND_FLAG_RECEIVER, {color, x, y, guildName});
}

void SceneContents::removeBattlegroundFlagReceiver(int color, int x, int y) {
    dispatchEvent(REMOVEBATTLEGROUND_FLAG_RECEIVER, {color, x, y});
}

void SceneContents::addHotspringLotus(const std::vector<TilePoint>& tiles) {
    dispatchEvent(ADDHOTSPRINGLOTUS, tiles);
}

void SceneContents::HotSpringLotusDisappear(TilePoint tile) {
    dispatchEvent(HOTSPRINGLOTUSDISAPPEAR, tile);
}

void SceneContents::forgetContents() {
    // The held-back shopkeeper has a reference of its own, so clearing `npcDic_` alone would leave
    // it to be shown in the next scene.
    tempHideNPCVO_.reset();
    npcDic_.clear();
    monsterDic_.clear();
    exitDic_.clear();
    playerDic_.clear();
    oreDic_.clear();
    jewelElementDic_.clear();
    tableDic_.clear();
}

} // namespace korivan
