/*
 * Shows a chosen scene, which need not be the one the role is in, and turns taps into FIND_ELEMENT
 * requests. setMapImage() comes first: it sets worldMapID, to which taps on the ground and on NPCs
 * refer, empties the marks and fetches the picture. The SMALLWORLD_ events then fill in exits and
 * NPCs from the world cache.
 */
#include "game/map/view/SmallWorld.hpp"

#include "display/BitmapData.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/events.hpp"
#include "game/map/view/FlagElement.hpp"
#include "game/quests/events.hpp"
#include "resources/SourceCache.hpp"

#include <fmt/format.h>

#include <set>

namespace korivan {
namespace {

/// A tile outside every map, near which the walk finds nothing to go on to.
constexpr int kNowhere = -1000;

/// The other scene's map file is not loaded, so its size in pixels has to be known.
Point sizeOf(int sceneId) {
    // A scene of another size needs its own case. With the default its marks and taps would be
    // converted by the wrong scale.
    switch (sceneId) {
    case 101: return {2100, 1700};
    case 300: return {1980, 1980};
    case 200:
    case 201:
    case 250:
    case 251:
    case 280:
    case 281: return {2090, 1790};
    case 102:
    case 103:
    case 104:
    case 105:
    case 106: return {2000, 1600};
    default: return {1790, 1190};
    }
}

void walkTo(const FindVo& target) {
    GameDispatcher::getInstance().dispatchEvent(EventName::FIND_ELEMENT, target);
}

} // namespace

SmallWorld::SmallWorld()
    : MiniMap(EventName::REMOVE_WORLD_FLAG, EventName::REMOVE_MAP_FLAG),
      exits_(addMarkLayer()),
      npcs_(addMarkLayer()) {
    setName("smallWorld");
    dispatcher.addWeakEventListener(EventName::SMALLWORLD_ADDEXIT, this, &SmallWorld::showExits);
    dispatcher.addWeakEventListener(EventName::SMALLWORLD_ADDNPC, this, &SmallWorld::showNpcs);
    SceneManager::getInstance().addEventListener(SceneManager::WALK_COMPLETE, this,
                                                 &SmallWorld::onWalkComplete);
}

void SmallWorld::setMapImage(int sceneId) {
    worldMapID = sceneId;
    setSceneSize(sizeOf(sceneId));
    exits_->removeChildren();
    npcs_->removeChildren();

    pictureUrl_ =
        fmt::format("assets/mapAssets/scene/{}/small.jpg", SceneManager::getInstance().getMapidById(sceneId));
    auto& cache = SourceCache::getInstance();
    showPicture(cache.getBitmapData(pictureUrl_));
    if (!cache.has(pictureUrl_)) {
        // Set before load(), so that the answer cannot come before there is a listener.
        cache.addEventListener(SourceCache::COMPLETE, this, &SmallWorld::onPictureLoaded);
        cache.load(pictureUrl_);
    }
}

void SmallWorld::onPictureLoaded(const CacheEvent& event) {
    // The event may be for another file, such as the picture of a scene chosen and left again. The
    // listeners stay until the latest picture has come.
    if (event.url == pictureUrl_) {
        auto& cache = SourceCache::getInstance();
        cache.removeEventListeners(this);
        showPicture(cache.getBitmapData(pictureUrl_));
    }
}

void SmallWorld::showExits(int sceneId) {
    exits_->removeChildren();
    const auto& cache = SceneManager::getInstance().worldExitDic;
    if (const auto found = cache.find(sceneId); found != cache.end()) {
        setSceneSize(sizeOf(sceneId));
        for (const Ref<ExitVo>& exit : found->second) {
            addMark(*exits_, exit);
        }
    }
}

void SmallWorld::showNpcs(int sceneId) {
    npcs_->removeChildren();
    const auto& cache = SceneManager::getInstance().worldNPCDic;
    if (const auto found = cache.find(sceneId); found != cache.end()) {
        setSceneSize(sizeOf(sceneId));
        std::set<int> marked;
        for (const Ref<NPCVo>& npc : found->second) {
            // insert() reports whether the id is new, so an NPC listed twice gets one mark.
            if (marked.insert(npc->id).second) {
                addMark(*npcs_, npc);
            }
        }
    }
}

void SmallWorld::walkToNpc(int npcTypeId) const {
    walkTo({.type = FindVo::kNpc, .sceneId = worldMapID, .npcId = npcTypeId});
}

void SmallWorld::walkIntoScene(int sceneId) {
    walkTo({.type = FindVo::kNearTile, .sceneId = sceneId, .x = kNowhere, .y = kNowhere});
}

void SmallWorld::onMarkTap(const SmallElement& mark) {
    if (const auto npc = mark.dataAs<NPCVo>()) {
        walkToNpc(npc->typeId);
    } else {
        // This map is given marks of NPCs and exits only, so what is not an NPC holds an exit. Its
        // id is the scene to walk into, where SmallMap uses its index.
        walkIntoScene(mark.dataAs<ExitVo>()->id);
    }
}

void SmallWorld::onGroundTap(Point scenePixel) {
    // The target is given in tiles, the tap in scene pixels.
    const TilePoint tile = SceneManager::changeToTilePoint(scenePixel);
    walkTo({.type = FindVo::kNearTile, .sceneId = worldMapID, .x = tile.x, .y = tile.y});
}

void SmallWorld::onWalkComplete() {
    // A walk may also end in a scene other than the flagged one; the flag then stays.
    if (flag() && flag()->sceneId == baseSceneId(SceneManager::getInstance().currentId)) {
        removeFlag();
    }
}

} // namespace korivan
