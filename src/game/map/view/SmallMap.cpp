/*
 * Keeps the current scene's minimap in step with the scene model by listening to its events. A
 * record that is added goes through mark() into the layer and id map of its kind, and a timer then
 * moves the marks after their records. build() empties the marks and starts that timer, start()
 * brings the picture, and leaveScene() undoes both. The role's own mark and the dashed path stand
 * apart from these layers and follow events of their own. Taps are handed on to Scene as orders to
 * talk, leave, attack or walk.
 */
#include "game/map/view/SmallMap.hpp"

#include "base/isListed.hpp"
#include "core/TimerManager.hpp"
#include "display/BitmapData.hpp"
#include "display/Shape.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/map/MonsterVo.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/teams/TeamModel.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korivan {
namespace {

using namespace SceneKind;

// In milliseconds. The mark of a walking monster or player may lag behind its record by up to this
// long.
constexpr int kFollowMs = 2000;
constexpr std::uint32_t kPathColor = 0xFF0000;
/// The length of a dash, and of a gap.
constexpr double kDash = 2;

// In a scene of any other kind an ADDMONSTER event is passed over.
constexpr std::array kKindsWithMonsters{kDungeon, kTower,      kStoryDungeon,    kSiege,
                                        kGodEvil, kDemonTower, kOtherDemonTower, kOtherTower};
constexpr std::array kKindsWithPlayers{kBattlefield, kGuildWar, kSiege, kGodEvil};
// A base scene id. It outweighs the kind and the league state: no player is shown there through
// ADDPLAYER.
constexpr int kSceneWithoutPlayers = 760;
constexpr std::string_view kNoviceVillage = "100";
/// The escort states of a player who carries a flag of the guild war.
constexpr std::array kFlagCarriers{10, 11};

SceneManager& model() {
    return SceneManager::getInstance();
}

// Worked out anew at each event, since both the scene and the league state can change while the
// map lives.
bool showsPlayers() {
    return baseSceneId(model().currentId) != kSceneWithoutPlayers &&
           (isListed(kKindsWithPlayers, model().sceneKind()) ||
            ServerGymkManager::getInstance().state == ServerGymkManager::kInLeague);
}

// The role is refused because role_ marks it already. In a guild war a player with another
// bangName() shows only while carrying a flag. Team mates do not depend on this test, as
// followTeamMate() marks them directly.
bool deservesMark(const PlayerBaseVo& player) {
    const PlayerBaseVo& self = ownRole();
    if (!showsPlayers() || player.id == self.id) {
        return false;
    }
    return model().sceneKind() != kGuildWar || isListed(kFlagCarriers, player.isDart) ||
           player.bangName() == self.bangName();
}

bool hasSecondNpcLook() {
    const Ref<SceneInfoVo>& scene = model().sceneInfoVo();
    return scene && (scene->id == kNoviceVillage || scene->type == kDungeon);
}

// Each leg of the path begins with a fresh dash. With a length of 5 the dashes run from 0 to 2 and
// from 4 to 6, the second cut short at 5.
void drawDashes(Graphics& graphics, Point from, Point to) {
    const double length = Point::distance(from, to);
    // The division is sound because the loop below does not run at all for a length of zero.
    const auto pointAt = [&](double distance) {
        return from + (to - from) * (std::min(distance, length) / length);
    };
    for (int dash = 0; dash * 2 * kDash < length; ++dash) {
        const Point start = pointAt(dash * 2 * kDash);
        const Point end = pointAt((dash * 2 + 1) * kDash);
        graphics.moveTo(start.x, start.y).lineTo(end.x, end.y);
    }
}

} // namespace

// The extracted node still holds the mark while the layer lets it go. An unknown id gives an empty
// node, and nothing happens.
void SmallMap::Marks::remove(int id) {
    if (const auto entry = byId.extract(id)) {
        layer->removeChild(entry.mapped());
    }
}

void SmallMap::Marks::clear() {
    layer->removeChildren();
    byId.clear();
}

SmallMap::SmallMap()
    : MiniMap(EventName::REMOVE_MAP_FLAG, EventName::REMOVE_WORLD_FLAG),
      exits_{addMarkLayer()},
      npcs_{addMarkLayer()},
      monsters_{addMarkLayer()},
      players_{addMarkLayer()},
      path_(add<Shape>()),
      role_(add<SmallElement>(RoleManager::getInstance().roleBaseInfo)) {
    setName("smallMap");
    path_->setName("path");
    role_->setName("roleMark");

    model().addEventListener(SceneManager::BUILD, this, &SmallMap::build);
    model().addEventListener(SceneManager::START, this, &SmallMap::start);
    // Empties the marks only; the timer, the picture and the path stay.
    model().addEventListener(SceneManager::CLEAR_ELEMENT, this, &SmallMap::clearMarks);
    model().addEventListener(SceneManager::DISPOSE, this, &SmallMap::leaveScene);
    model().addEventListener(SceneManager::ROLE_POS_CHANGE, this, &SmallMap::followRole);
    model().addEventListener(SceneManager::ROLEMOVE, this, &SmallMap::drawPath);
    model().addEventListener(SceneManager::WALK_COMPLETE, this, &SmallMap::endWalk);
    listenToContents();
}

SmallMap::~SmallMap() = default;

// The key given to mark() must be the one that the matching REMOVE event brings: the index for an
// exit, the id for the rest.
void SmallMap::listenToContents() {
    SceneManager& scene = model();
    scene.addEventListener(SceneManager::ADDEXIT, this,
                           [this](const Ref<ExitVo>& exit) { mark(exits_, exit->index, exit); });
    scene.addEventListener(SceneManager::ADDNPC, this,
                           [this](const Ref<NPCVo>& npc) { mark(npcs_, npc->id, npc, hasSecondNpcLook()); });
    scene.addEventListener(SceneManager::ADDMONSTER, this, [this](const Ref<MonsterVo>& monster) {
        if (isListed(kKindsWithMonsters, model().sceneKind())) {
            mark(monsters_, monster->id, monster);
        }
    });
    scene.addEventListener(SceneManager::ADDPLAYER, this, [this](const Ref<PlayerBaseVo>& player) {
        if (deservesMark(*player)) {
            mark(players_, player->id, player);
        }
    });
    scene.addEventListener(SceneManager::REMOVEEXIT, this, [this](int index) { exits_.remove(index); });
    scene.addEventListener(SceneManager::REMOVENPC, this, [this](int id) { npcs_.remove(id); });
    scene.addEventListener(SceneManager::REMOVEMONSTER, this, [this](int id) { monsters_.remove(id); });
    // Where other players are not shown, this event leaves a team mate's mark alone. That mark
    // goes when a report names another scene, or when the marks are cleared.
    scene.addEventListener(SceneManager::REMOVEPLAYER, this, [this](int id) {
        if (showsPlayers()) {
            players_.remove(id);
        }
    });
    scene.addEventListener(SceneManager::TEAM_MATE_WALK, this, &SmallMap::followTeamMate);
    TeamModel::getInstance().addEventListener(TeamModel::REMOVE_USER_ALL, this, [this] { players_.clear(); });
}

// The scene's life cycle

void SmallMap::build() {
    clearMarks();
    TimerManager::getInstance().add(kFollowMs, {this, &SmallMap::followRecords});
    setSceneSize({model().width(), model().height()});
}

void SmallMap::start() {
    showPicture(Scene::getInstance().smallBitmapData());
    // Places the role at once instead of at its next step.
    followRole();
}

void SmallMap::leaveScene() {
    TimerManager::getInstance().remove({this, &SmallMap::followRecords});
    clearMarks();
    path_->graphics().clear();
    showPicture(nullptr);
}

void SmallMap::clearMarks() {
    for (Marks* marks : {&exits_, &npcs_, &monsters_, &players_}) {
        marks->clear();
    }
}

// Marks

void SmallMap::mark(Marks& marks, int id, SmallElement::Record record, bool flag) {
    // Looked up before anything is removed, since the old entry decides whether the new record may
    // replace it.
    const auto old = marks.byId.find(id);
    if (old != marks.byId.end() && old->second->dataAs<TeamUserVO>()) {
        // A team mate stays one, so that a tap does not attack them.
        return;
    }
    // Without this the old mark would stay on the layer after its entry in the map had been
    // overwritten.
    marks.remove(id);
    marks.byId[id] = addMark(*marks.layer, std::move(record), flag);
}

void SmallMap::followRecords() {
    for (const Marks* marks : {&npcs_, &monsters_, &players_}) {
        for (const auto& [id, mark] : marks->byId) {
            placeMark(*mark);
        }
    }
}

// Reports also come from mates in other scenes, and such a report takes the mark away. One from a
// mate unknown to TeamModel changes nothing.
void SmallMap::followTeamMate(const TeamMateWalk& report) {
    if (!model().sceneInfoVo()) {
        return;
    }
    if (report.sceneId != model().currentId) {
        players_.remove(report.id);
    } else if (const Ref<TeamUserVO> mate = TeamModel::getInstance().getUserById(report.id)) {
        // Written before placing, because a mark is placed by its record's present tile.
        mate->x = report.x;
        mate->y = report.y;
        mark(players_, report.id, mate);
        // The entry is there: mark() has either kept the mate's old mark or made a new one,
        // replacing a plain player's.
        SmallElement& shown = *players_.byId.at(report.id);
        placeMark(shown);
        shown.move(std::trunc(shown.x()), std::trunc(shown.y()));
    }
}

void SmallMap::followRole() {
    if (!model().rolePos()) {
        return;
    }
    const Point point = toView(*model().rolePos());
    // The step is measured from the old position, so the move comes last. A step right (5, 0)
    // gives 0 + 90 = 90 degrees, a step up (0, -5) gives -90 + 90 = 0. Without a step the role
    // keeps its direction, as atan2(0, 0) would turn it to 90.
    if (const Point step = point - role_->position(); step != Point()) {
        role_->setRotation(std::atan2(step.y, step.x) * 180 / std::numbers::pi + 90);
    }
    role_->move(point);
}

// Walking

void SmallMap::drawPath(const std::vector<Point>& path) {
    // An empty path leaves the last drawing as it is. A path of one point clears it and draws
    // nothing.
    if (path.empty()) {
        return;
    }
    path_->graphics().clear().lineStyle(1, kPathColor);
    for (std::size_t i = 1; i < path.size(); ++i) {
        drawDashes(path_->graphics(), toView(path[i - 1]), toView(path[i]));
    }
}

void SmallMap::endWalk() {
    path_->graphics().clear();
    removeFlag();
}

int SmallMap::flaggedScene() const {
    return baseSceneId(model().currentId);
}

// A team mate's mark holds a TeamUserVO, which matches no branch, so a tap on it gives no order.
void SmallMap::onMarkTap(const SmallElement& mark) {
    Scene& scene = Scene::getInstance();
    if (const auto npc = mark.dataAs<NPCVo>()) {
        scene.roleTalkToNPCID(npc->id);
    } else if (const auto exit = mark.dataAs<ExitVo>()) {
        scene.roleToExitID(exit->index);
    } else if (const auto player = mark.dataAs<PlayerBaseVo>()) {
        scene.roleAttackPlayerID(player->id);
    } else if (const auto monster = mark.dataAs<MonsterVo>()) {
        scene.roleAttackMonsterID(monster->id);
    }
}

void SmallMap::onGroundTap(Point scenePixel) {
    Scene::getInstance().cancelPosition();
    Scene::getInstance().roleMoveAndCancel(scenePixel);
}

} // namespace korivan
