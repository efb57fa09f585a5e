/*
 * Keeps the still things of the scene in tables, one for each kind, filled and emptied by the
 * model's events. An added record becomes an element set at its tile and held under a key, and the
 * matching remove event builds the same key to find it again. Anything that leaves a table goes
 * through the actors' `discard`, so entries must not be erased directly. Some kinds go on a layer
 * as they are added; the flags, receivers, statues and decorations are only held here. `clear`
 * serves re-entry to the same map and `leaveMap` a change of map.
 */
#include "game/scene/world/SceneObjects.hpp"

#include "game/actors/BattlegroundDropableElement.hpp"
#include "game/actors/BattlegroundFlag.hpp"
#include "game/actors/BattlegroundFlagReceiver.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/actors/ElementSprite.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/HotSpringLotus.hpp"
#include "game/actors/JewelElement.hpp"
#include "game/actors/OreBody.hpp"
#include "game/actors/Table.hpp"
#include "game/actors/Treasure.hpp"
#include "game/map/SceneManager.hpp"
#include "game/marriage/TableVo.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneLayers.hpp"

#include <utility>

namespace korivan {
namespace {

// From the centre of the tile to the origin of the art.
constexpr Point kFlagOffset{-50, 0};
constexpr Point kDroppedFlagOffset{-30, -80};
constexpr Point kLotusOffset{-50, -43};

/// The first village's decorations lie this far from where its map file says.
constexpr std::string_view kFirstVillage = "100";
constexpr Point kFirstVillageShift{138, 118};

// The colour is part of the key, so flags of two colours can lie on one tile without replacing
// each other.
SceneObjects::FlagKey flagKey(const BattlegroundFlagVo& record) {
    return {record.color, record.x, record.y};
}

// Here the colour is left out: a receiver that comes up on a tile in another colour replaces the
// one that stood there.
SceneObjects::TileKey tileKey(const BattlegroundFlagVo& record) {
    return {record.x, record.y};
}

// Sets both the position in pixels, shifted by the art's offset, and the tile in `xx` and `yy`.
// The tile must be set as well: `SceneScroll` finds a flag or receiver that stands again in the
// same place by it.
template <class Element>
Ref<Element> placed(Ref<Element> element, const BattlegroundFlagVo& record, Point offset = {}) {
    element->move(TileUtil::centreOf({record.x, record.y}) + offset);
    element->xx = record.x;
    element->yy = record.y;
    return element;
}

} // namespace

// The old element has to be discarded before the entry is overwritten, since assigning alone would
// leave it on the display with nothing here to remove it by. Holding an element that is already in
// the table would discard that very element.
template <class Key, class Element>
void SceneObjects::hold(std::map<Key, Ref<Element>>& table, const Key& key, const Ref<Element>& element) {
    drop(table, key);
    table[key] = element;
}

template <class Key, class Element>
void SceneObjects::drop(std::map<Key, Ref<Element>>& table, const Key& key) {
    parts().actors->discard(takeFrom(table, key));
}

// The table is emptied before the first discard, so whatever a discard sets off finds it empty and
// cannot disturb the loop, which runs over the old contents.
template <class Key, class Element>
void SceneObjects::dropAll(std::map<Key, Ref<Element>>& table) {
    for (const auto& [key, element] : std::exchange(table, {})) {
        parts().actors->discard(element);
    }
}

void SceneObjects::init() {
    SceneManager& contents = model();
    contents.addEventListener(SceneManager::ADDEXIT, this, &SceneObjects::addExit);
    contents.addEventListener(SceneManager::REMOVEEXIT, this, [this](int index) { drop(exits_, index); });
    contents.addEventListener(SceneManager::ADDOREBODY, this, &SceneObjects::addOreBody);
    contents.addEventListener(SceneManager::REMOVEOREBODY, this, [this](int id) { drop(ores_, id); });
    contents.addEventListener(SceneManager::ADD_JEWEL_ELEMENT, this, &SceneObjects::addJewel);
    contents.addEventListener(SceneManager::REMOVE_JEWEL_ELEMENT, this,
                              [this](int id) { drop(jewels_, id); });
    // Tables have no remove event here; they go with `clear`.
    contents.addEventListener(SceneManager::ADD_MARRY_TABLE, this, &SceneObjects::addTable);
    contents.addEventListener(SceneManager::ADDLORD, this, &SceneObjects::addStatues);
    contents.addEventListener(SceneManager::REMOVELORD, this, &SceneObjects::removeStatues);
    contents.addEventListener(SceneManager::ADDHOTSPRINGLOTUS, this, &SceneObjects::addLotuses);
    contents.addEventListener(SceneManager::HOTSPRINGLOTUSDISAPPEAR, this,
                              [this](TilePoint tile) { drop(lotuses_, TileKey(tile.x, tile.y)); });
    listenToFlags();
}

void SceneObjects::listenToFlags() {
    using Flag = const BattlegroundFlagVo&;
    SceneManager& contents = model();
    contents.addEventListener(SceneManager::ADDBATTLEGROUND_FLAG, this, &SceneObjects::addFlag);
    contents.addEventListener(SceneManager::REMOVEBATTLEGROUND_FLAG, this,
                              [this](Flag flag) { drop(flags_, flagKey(flag)); });
    contents.addEventListener(SceneManager::ADDBATTLEGROUND_DROP, this, &SceneObjects::addDroppedFlag);
    contents.addEventListener(SceneManager::REMOVEBATTLEGROUND_DROP, this,
                              [this](Flag flag) { drop(droppedFlags_, flagKey(flag)); });
    contents.addEventListener(SceneManager::ADDBATTLEGROUND_FLAG_RECEIVER, this, &SceneObjects::addReceiver);
    contents.addEventListener(SceneManager::REMOVEBATTLEGROUND_FLAG_RECEIVER, this,
                              [this](Flag flag) { drop(receivers_, tileKey(flag)); });
}

// The table is ordered by index, so where two portals overlap the one with the lower index is
// found.
Ref<Exit> SceneObjects::getExitByPoint(Point point) const {
    for (const auto& [index, exit] : exits_) {
        if (exit->hitTest(point)) {
            return exit;
        }
    }
    return nullptr;
}

// Null takes the treasure away, and setting the same one again changes nothing. The one replaced
// leaves the display and is forgotten as a target, but is not discarded, since it belongs to the
// quests.
void SceneObjects::setTreasure(const Ref<Treasure>& treasure) {
    const Ref<Treasure> previous = std::exchange(treasure_, treasure);
    if (previous && previous != treasure_) {
        previous->removeFromParent();
        parts().targets->forget(*previous);
    }
}

void SceneObjects::setUpMap(const SceneInfoVo& map) {
    leaveMap();
    // Each record is copied, as the shift below would otherwise change the map's own list and add
    // up with every visit.
    for (ElementVo record : map.elementList) {
        if (!record.isDecoration()) {
            continue;
        }
        if (map.id == kFirstVillage) {
            // In map "100" a decoration listed at (100, 200) is made at (238, 318); in other maps
            // it stays as listed.
            record.rx += kFirstVillageShift.x;
            record.ry += kFirstVillageShift.y;
        }
        decorations_.push_back(make<ElementSprite>(record));
    }
}

// Lotuses, decorations, statues and the treasure stay held.
void SceneObjects::clear() {
    dropAll(exits_);
    dropAll(ores_);
    dropAll(jewels_);
    dropAll(tables_);
    dropAll(flags_);
    dropAll(droppedFlags_);
    dropAll(receivers_);
}

// Statues and the treasure stay here too: they go only through `removeStatues` and `setTreasure`.
void SceneObjects::leaveMap() {
    dropAll(lotuses_);
    for (const Ref<ElementSprite>& decoration : std::exchange(decorations_, {})) {
        parts().actors->discard(decoration);
    }
}

void SceneObjects::addExit(const Ref<ExitVo>& record) {
    const auto exit = make<Exit>(record);
    // A portal is placed at its column and row times the tile's size, not at the tile's centre
    // like the ores and tables. The casts make the products floating-point.
    exit->move(static_cast<double>(record->x) * TileUtil::tileWidth,
               static_cast<double>(record->y) * TileUtil::tileHeight);
    hold(exits_, record->index, exit);
    parts().layers->ground->addElement(exit);
}

void SceneObjects::addOreBody(int id) {
    const Ref<OreVo> record = model().getOreBodyVo(id);
    // An ore already held stays as it is, so adding it twice makes no second body. A jewel added
    // twice is replaced instead.
    if (!record || ores_.contains(id)) {
        return;
    }
    const auto ore = make<OreBody>(record);
    ore->move(TileUtil::centreOf({record->x, record->y}));
    hold(ores_, id, ore);
    parts().layers->elements->addElement(ore);
}

void SceneObjects::addJewel(int id) {
    const Ref<JewelVo> record = model().getJewelElement(id);
    if (!record) {
        return;
    }
    const auto jewel = make<JewelElement>(record);
    jewel->move(TileUtil::centreOf({record->x, record->y}));
    hold(jewels_, record->id, jewel);
    parts().layers->elements->addElement(jewel);
}

// The first table under an id stays. The record gives only the id and the place; the element
// itself is made without it.
void SceneObjects::addTable(const Ref<TableVo>& record) {
    if (tables_.contains(record->id)) {
        return;
    }
    const auto table = make<Table>();
    table->move(TileUtil::centreOf({record->x, record->y}));
    hold(tables_, record->id, table);
    parts().layers->elements->addElement(table);
}

// The flag is held but put on no layer here, and so are dropped flags and receivers;
// `SceneCulling` reads these tables to show them.
void SceneObjects::addFlag(const BattlegroundFlagVo& record) {
    hold(flags_, flagKey(record), placed(make<BattlegroundFlag>(record.color), record, kFlagOffset));
}

void SceneObjects::addDroppedFlag(const BattlegroundFlagVo& record) {
    hold(droppedFlags_, flagKey(record),
         placed(make<BattlegroundDropableElement>(record.color), record, kDroppedFlagOffset));
}

void SceneObjects::addReceiver(const BattlegroundFlagVo& record) {
    hold(receivers_, tileKey(record),
         placed(make<BattlegroundFlagReceiver>(record.color, record.name), record));
}

void SceneObjects::addLotuses(const std::vector<TilePoint>& tiles) {
    for (const TilePoint tile : tiles) {
        const auto lotus = make<HotSpringLotus>(tile.x, tile.y);
        lotus->move(TileUtil::centreOf(tile) + kLotusOffset);
        // The key is built from the column and row as in the disappear listener, so that the tile
        // alone is enough to remove the lotus. One sent again for the same tile takes the place of
        // the first.
        hold(lotuses_, TileKey(tile.x, tile.y), lotus);
        parts().layers->elements->addElement(lotus);
    }
}

void SceneObjects::addStatues(const StatueList& statues) {
    for (const Ref<DungenoLord>& statue : statues) {
        // A statue that is already held is skipped, as `hold` would discard it before storing it
        // again. Another object with the same guid does replace it.
        if (heldUnder(statues_, statue->guid()) != statue) {
            hold(statues_, statue->guid(), statue);
        }
    }
}

void SceneObjects::removeStatues(const StatueList& statues) {
    for (const Ref<DungenoLord>& statue : statues) {
        // The guid decides, not the object: whatever statue is held under it goes.
        drop(statues_, statue->guid());
    }
}

} // namespace korivan
