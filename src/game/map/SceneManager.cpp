/*
 * Takes a scene from its decoded map record to its disposal, and turns role movement into camera
 * movement. `buildScene` derives the walk map, path finder, flags and zone from the record and
 * then raises `BUILD`; afterwards a new role position passes through `setRolePos`, which announces
 * it, moves the focus and checks the zone. The searches that start from a tap need a role position
 * and give nothing without one, while `findPath` needs the path finder that `buildScene` makes.
 * `dispose` forgets the positions, contents and zone before it raises its event.
 */
#include "game/map/SceneManager.hpp"

#include "base/isListed.hpp"
#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/BitmapData.hpp"
#include "display/DisplayObject.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/map/FindPath8.hpp"
#include "game/map/MapFile.hpp"
#include "game/map/SceneCamera.hpp"
#include "game/map/TileUtil.hpp"
#include "game/map/events.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kTreasureTrialScene = 910;
constexpr int kFirstTeamDungeon = 911;
constexpr std::array kMysteriousShopScenes{1006, 1012, 1018, 1024};
/// Actors this many pixels off the screen still count as on it.
constexpr double kScreenMargin = 100;

// Sets all the flags before `ENTER_FUBEN` goes out, so that its listeners read the new scene's
// values. Kind 7 is a tower and not safe, while kind 13 is missing from `warSceneList` and so
// counts as safe.
void setSceneFlags(int kind, int mapId) {
    SceneCommon& flags = SceneCommon::getInstance();
    flags.isTowerScene = kind == SceneKind::kTower || kind == SceneKind::kOtherTower;
    flags.isTeamScene = isListed(SceneCommon::teamSceneList, mapId);
    flags.isSafeScene = !isListed(SceneCommon::warSceneList, kind);
    flags.sceneKind = kind;
    GameDispatcher::getInstance().dispatchEvent(EventName::ENTER_FUBEN, flags.isSafeScene);
}

/// `range` is two levels joined by a hyphen, both included.
bool rangeHolds(const std::string& range, int level) {
    // "10-20" holds for 10 and 20 alike; text without a hyphen gives fewer than two ends and holds
    // for no level.
    const std::vector<std::string> ends = text::split(range, "-");
    return ends.size() >= 2 && number::parseInt(ends[0]) <= level && level <= number::parseInt(ends[1]);
}

} // namespace

void SceneManager::init() {
    remakeLastScenePicture();
    GameDispatcher::getInstance().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                       &SceneManager::onScreenSizeHandler);
}

void SceneManager::buildScene(const Ref<SceneInfoVo>& record) {
    if (!record) {
        return;
    }
    sceneInfoVo_ = record;
    const int mapId = number::parseInt(record->id);
    sceneRoot_ = MapFile::folderPath(getMapidById(mapId));
    walkMap_ = WalkMap(record->maskData);
    pathFinder_ = std::make_unique<FindPath8>(record->maskData);
    announceEntry(*record);
    setSceneFlags(record->type, mapId);
    // The zone is worked out once and kept over later builds until `dispose` clears it. `ofMap`
    // gets the map's size in tiles, not pixels.
    if (!cultivationZone_) {
        const TilePoint size = TileUtil::tileOf({width(), height()});
        cultivationZone_ = CultivationZone::ofMap(mapId, size.x, size.y);
    }
    dispatchEvent(BUILD);
}

void SceneManager::announceEntry(const SceneInfoVo& record) {
    std::string place;
    if (record.type == SceneKind::kDungeon) {
        // Instances count as well: 30910 has the base id 910. The new name stays in `sceneName`
        // after the message.
        if (baseSceneId(currentId) == kTreasureTrialScene) {
            sceneName = "法宝试炼副本";
        }
        place = fmt::format("副本<font color='#00FF00'>【{}】</font>", sceneName);
    } else {
        place = sceneName.empty() ? record.name : sceneName;
    }
    GameDispatcher::getInstance().dispatchEvent(
        EventName::MESSAGE, {fmt::format("<font color='#ffffff'>您进入了{}</font>", place)});
}

void SceneManager::start() {
    dispatchEvent(START);
}

void SceneManager::clearElement() {
    forgetContents();
    dispatchEvent(CLEAR_ELEMENT);
}

void SceneManager::dispose() {
    isFighting_ = false;
    rolePos_.reset();
    focusPos_.reset();
    forgetContents();
    cultivationZone_.reset();
    dispatchEvent(DISPOSE);
}

// More than a look-up: for scene 911 it also calls `ButtomController::addGJarrow`, so each call
// repeats that, including the one in `buildScene`.
int SceneManager::getMapidById(int sceneId) {
    if (sceneId == kFirstTeamDungeon) {
        ButtomController::addGJarrow();
    }
    return MapFile::folderIdOf(sceneId);
}

void SceneManager::showMysteriousShopNPC() {
    // This raises the event that `addNPC` held back. The reference is not cleared, so a further
    // call announces the shopkeeper again.
    if (const Ref<NPCVo> npc = tempHideNPCVO();
        npc && isListed(kMysteriousShopScenes, baseSceneId(currentId))) {
        dispatchEvent(ADDNPC, npc);
    }
}

std::vector<int> SceneManager::mapsToPreload(int level) const {
    std::vector<int> folderIds;
    for (const Xml& band : xml.children("lev")) {
        if (rangeHolds(band.attr("range"), level)) {
            for (const Xml& source : band.children("source")) {
                folderIds.push_back(source.attrInt("id"));
            }
            // The first band that holds the level wins, so later ones that overlap it are ignored.
            break;
        }
    }
    return folderIds;
}

void SceneManager::perLoadMapSource(const std::vector<int>& folderIds) {
    LocalCacheManager& cache = LocalCacheManager::getInstance();
    for (const int id : folderIds) {
        cache.preLoadSource(MapFile::mapPath(id));
        cache.preLoadSource(MapFile::smallPicturePath(id));
    }
}

void SceneManager::setRolePos(std::optional<Point> position) {
    // A repeated position raises no event and leaves the focus alone.
    if (position == rolePos_) {
        return;
    }
    rolePos_ = position;
    if (!position) {
        return;
    }
    dispatchEvent(ROLE_POS_CHANGE);
    // A listener may have moved the role again, or left the scene.
    if (rolePos_ == position) {
        // The previous focus goes in so that small moves inside the band leave the camera still;
        // with none yet, the role is centred as far as the map and the room allow.
        setFocusPos(camera().follow(*position, focusPos_));
        checkCultivationZone(changeToTilePoint(*position));
    }
}

std::optional<TilePoint> SceneManager::roleTilePos() const {
    return rolePos_ ? std::optional(changeToTilePoint(*rolePos_)) : std::nullopt;
}

void SceneManager::setFocusPos(std::optional<Point> position) {
    // Clearing the focus is silent. The comparison has to come before the assignment, which would
    // otherwise hide the change.
    const bool moved = position && position != focusPos_;
    focusPos_ = position;
    if (moved) {
        dispatchEvent(FOCUS_POS_CHANGE);
    }
}

void SceneManager::setWordsOverTheWorld(const Ref<DisplayObject>& words, bool over) {
    // Erasing first keeps the list free of duplicates; words put over the world again move to the
    // end.
    std::erase(wordsOverTheWorld_, words);
    if (over) {
        wordsOverTheWorld_.push_back(words);
    }
}

void SceneManager::setRoleRoom(std::optional<Rect> room) {
    if (room == roleRoom_) {
        return;
    }
    roleRoom_ = room;
    if (rolePos_ && focusPos_) {
        setFocusPos(camera().follow(*rolePos_, focusPos_));
    }
}

Point SceneManager::keepRoleInRoom(Point shown) const {
    return rolePos_ ? camera().keepInRoom(*rolePos_, shown) : shown;
}

Point SceneManager::keepRoleInRoom(Point shown, double lowerBy) const {
    return rolePos_ ? camera().keepInRoom(*rolePos_, shown, lowerBy) : shown;
}

Point SceneManager::keepRoleInRoom(Point shown, double lowerBy, const Rect& room) const {
    SceneCamera kept = camera();
    // `camera` returns a fresh value, so the room given applies to this one call and `roleRoom_`
    // is untouched.
    kept.roleRoom = room;
    return rolePos_ ? kept.keepInRoom(*rolePos_, shown, lowerBy) : shown;
}

bool SceneManager::checkInScreen(double x, double y) const {
    if (!focusPos_) {
        return false;
    }
    // With the focus at x 300, a point at 205 lies at -95 and counts; one at 200 lies at exactly
    // -100 and does not.
    const Point onScreen = Point(x, y) - *focusPos_;
    return onScreen.x > -kScreenMargin && onScreen.x < StageProxy::width() + kScreenMargin &&
           onScreen.y > -kScreenMargin && onScreen.y < StageProxy::height() + kScreenMargin;
}

SceneCamera SceneManager::camera() const {
    return {width(), height(), StageProxy::width(), StageProxy::height(), roleRoom_};
}

void SceneManager::onScreenSizeHandler() {
    remakeLastScenePicture();
    if (rolePos_) {
        // The old focus was chosen for another screen size, so the role is centred anew instead of
        // followed.
        setFocusPos(camera().centre(*rolePos_));
    }
}

void SceneManager::remakeLastScenePicture() {
    lastScenePIC_ =
        make<BitmapData>(number::toInt(StageProxy::width()), number::toInt(StageProxy::height()), true, 0);
}

void SceneManager::checkCultivationZone(TilePoint tile) {
    const bool inside = cultivationZone_ && cultivationZone_->contains(tile);
    // Before the first check there is no earlier state, so `value_or` supplies the present one and
    // nothing is announced; later, false followed by true counts as a crossing.
    const bool crossed = isInCultivationZone_.value_or(inside) != inside;
    isInCultivationZone_ = inside;
    if (crossed) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SYSTEM_MESSAGE,
                                                    {inside ? "进入修炼区！" : "离开修炼区！"});
    }
}

TilePoint SceneManager::changeToTilePoint(Point pixel) {
    return TileUtil::tileOf(pixel);
}

Point SceneManager::changeToPixsPoint(TilePoint tile) {
    return TileUtil::centreOf(tile);
}

std::optional<Point> SceneManager::findPoint(Point tap) const {
    return rolePos_ ? walkMap_.tapTarget(*rolePos_, tap) : std::nullopt;
}

std::optional<Point> SceneManager::findSideCanMovePoint(Point tap) const {
    return rolePos_ ? walkMap_.sidePoint(*rolePos_, tap) : std::nullopt;
}

std::optional<Point> SceneManager::findFlyEndPoint(Point tap, int range) const {
    return rolePos_ ? walkMap_.flightLanding(*rolePos_, tap, range) : std::nullopt;
}

void SceneManager::correctPoint(PlayerBaseVo& record) const {
    // Here the record's x and y are tile coordinates, not pixels. When no standable tile is found
    // they stay as they are.
    const TilePoint tile{number::toInt(record.x), number::toInt(record.y)};
    if (const std::optional<TilePoint> standable = walkMap_.nearestStandable(tile);
        standable && standable != tile) {
        record.x = standable->x;
        record.y = standable->y;
    }
}

std::optional<TileRoute> SceneManager::findPath(TilePoint start, TilePoint target) {
    return pathFinder_ ? pathFinder_->find(start, target) : std::nullopt;
}

void SceneManager::roleMove(std::vector<Point> path) {
    dispatchEvent(ROLEMOVE, path);
}

void SceneManager::walkComplete() {
    dispatchEvent(WALK_COMPLETE);
}

void SceneManager::setIsAutoFight(bool value) {
    if (isAutoFight_ != value) {
        isAutoFight_ = value;
        dispatchEvent(CHANGEAUTOFIGHT);
    }
}

void SceneManager::removeRestrict(int code) {
    // One matching entry goes per call, so a code listed twice is still in force after the first.
    if (const auto found = std::ranges::find(sceneRestrict_, code); found != sceneRestrict_.end()) {
        sceneRestrict_.erase(found);
    }
}

bool SceneManager::hasRestrict(int code) const {
    return isListed(sceneRestrict_, code);
}

} // namespace korivan
