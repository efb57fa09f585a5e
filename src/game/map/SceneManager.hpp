/// The model of the scene that the own role stands in: its map, the role's position, the camera
/// focus and, through `SceneContents`, everything in it. Listeners register on the manager itself.
#pragma once

#include "base/Instances.hpp"
#include "formats/Xml.hpp"
#include "game/map/CultivationZone.hpp"
#include "game/map/IFindPath.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneContents.hpp"
#include "game/map/SceneInfoVo.hpp"
#include "game/map/WalkMap.hpp"

#include <memory>
#include <optional>

namespace korivan {

class BitmapData;
class DisplayObject;
struct SceneCamera;

/// The own role's numbers as the scene last showed them, against which it shows gains and losses.
struct ShownRoleNumbers {
    int maxHp = 0;
    int maxMp = 0;
    int maxAttack = 0;
    int minAttack = 0;
    int avoid = 0;
    int duobi = 0;
    int mingzhong = 0;
    int baoji = 0;
    int attWind = 0;
    int attFire = 0;
    int attWater = 0;
    int attLighting = 0;
    int attLand = 0;
};

/// A `Point` here is in scene pixels, a `TilePoint` in tiles.
class SceneManager : public SceneContents, public Single<SceneManager> {
public:
    /// Raised before the focus follows.
    static constexpr Event<> ROLE_POS_CHANGE{"rolePosChange"};
    static constexpr Event<> FOCUS_POS_CHANGE{"focusPosChange"};
    static constexpr Event<> BUILD{"build"};
    static constexpr Event<> START{"start"};
    static constexpr Event<> CLEAR_ELEMENT{"clear_element"};
    static constexpr Event<> DISPOSE{"dispose"};
    /// The points that the role is about to walk.
    static constexpr Event<std::vector<Point>> ROLEMOVE{"roleMove"};
    static constexpr Event<> WALK_COMPLETE{"walkComplete"};
    static constexpr Event<> CHANGEAUTOFIGHT{"changeAutoFight"};

    /// As the server gives it; `baseSceneId` turns an instance's id into its scene's.
    int currentId = 0;
    /// As the server gives it; may be empty.
    std::string sceneName;
    /// The map resource that holds the map file.
    int resID = 0;
    /// The list of maps to preload for each range of levels.
    Xml xml;
    /// By scene id, as the map window has received them; never cleared.
    std::map<int, std::vector<Ref<NPCVo>>> worldNPCDic;
    std::map<int, std::vector<Ref<ExitVo>>> worldExitDic;
    // Kept by the scene view.
    int monsterNum = 0;
    ShownRoleNumbers curproperty;

    // The life cycle of a scene.

    /// Installs a map; none is ignored.
    void buildScene(const Ref<SceneInfoVo>& record);
    /// The scene's contents are in.
    void start();
    /// Empties the scene but keeps its map, the role's position and the focus.
    void clearElement();
    /// Leaves the scene. Its map stays readable until the next one is built.
    void dispose();

    // The map.

    /// None before the first build.
    const Ref<SceneInfoVo>& sceneInfoVo() const { return sceneInfoVo_; }
    /// The map's `SceneKind`; 0 before the first build.
    int sceneKind() const { return sceneInfoVo_ ? sceneInfoVo_->type : 0; }
    double width() const { return sceneInfoVo_ ? sceneInfoVo_->width : 0; }
    double height() const { return sceneInfoVo_ ? sceneInfoVo_->height : 0; }
    /// The folder of the scene's pictures, without a closing slash.
    const std::string& sceneRoot() const { return sceneRoot_; }
    /// The folder id of a scene's pictures. Asking for the first team dungeon also points the
    /// guide arrow at the auto-fight button; `MapFile::folderIdOf` only answers.
    int getMapidById(int sceneId);
    /// A picture of the screen's size that holds the last view of the scene just left.
    const Ref<BitmapData>& lastScenePIC() const { return lastScenePIC_; }
    void showMysteriousShopNPC();

    /// The folder ids that `xml` lists for a role of this level.
    std::vector<int> mapsToPreload(int level) const;
    void perLoadMapSource(const std::vector<int>& folderIds);

    // The role's position and the camera.

    const std::optional<Point>& rolePos() const { return rolePos_; }
    void setRolePos(std::optional<Point> position);
    std::optional<TilePoint> roleTilePos() const;
    /// The scene pixel at the screen's top-left corner.
    const std::optional<Point>& focusPos() const { return focusPos_; }
    void setFocusPos(std::optional<Point> position);
    /// Where on the screen the role's feet may stand so that its name and figure keep clear of the HUD that
    /// lies over the world; the focus follows the role on to keep it there, as far as the map allows.
    const std::optional<Rect>& roleRoom() const { return roleRoom_; }
    void setRoleRoom(std::optional<Rect> room);
    /// A focus that the screen shows, which eases behind the role as it walks and stops short, moved on as
    /// little as keeps the role in its room.
    Point keepRoleInRoom(Point shown) const;
    /// The same, with the top of the room `lowerBy` further down: the role stands lower on the screen, so
    /// that what it faces above it keeps clear of the HUD too.
    Point keepRoleInRoom(Point shown, double lowerBy) const;
    /// The same in `room` instead of the role's own, which reaches past it where the role stands clear.
    Point keepRoleInRoom(Point shown, double lowerBy, const Rect& room) const;
    /// The scene pixel where what the role guards in this scene stands, as the demon tower's rope, which the
    /// camera keeps clear of the HUD along the bottom while the role stands near it; none elsewhere.
    const std::optional<Point>& guardedPlace() const { return guardedPlace_; }
    void setGuardedPlace(std::optional<Point> place) { guardedPlace_ = place; }
    /// The stage areas where the HUD's icons and words stand over the world: a name over a head that meets
    /// one fades, so that neither is lost in the other.
    const std::vector<Rect>& hudOverTheWorld() const { return hudOverTheWorld_; }
    /// The same without the frame of what the role has chosen, which comes and goes with the choice: the
    /// world stays where it is under it.
    const std::vector<Rect>& lastingHudOverTheWorld() const { return lastingHudOverTheWorld_; }
    void setHudOverTheWorld(std::vector<Rect> areas, const std::vector<Rect>& chosenFrame = {}) {
        lastingHudOverTheWorld_ = areas;
        areas.insert(areas.end(), chosenFrame.begin(), chosenFrame.end());
        hudOverTheWorld_ = std::move(areas);
    }
    /// Where an icon that stands among the presents, as 在线礼, stands over the world alone, with the strip
    /// and the presents hidden, as in a dungeon: a boss that the role fights keeps clear of it.
    const std::vector<Rect>& iconsAloneOverTheWorld() const { return iconsAloneOverTheWorld_; }
    void setIconsAloneOverTheWorld(std::vector<Rect> areas) { iconsAloneOverTheWorld_ = std::move(areas); }
    /// Words that a feature stands over the world on the message layer, as the names of a prize's holders
    /// near the middle of the screen: a name over a head that meets them fades, as under the HUD.
    void setWordsOverTheWorld(const Ref<DisplayObject>& words, bool over);
    const std::vector<Ref<DisplayObject>>& wordsOverTheWorld() const { return wordsOverTheWorld_; }
    /// Whether a scene pixel is on the screen or close to it.
    bool checkInScreen(double x, double y) const;

    static TilePoint changeToTilePoint(Point pixel);
    /// The tile's centre.
    static Point changeToPixsPoint(TilePoint tile);

    // Walking. `WalkMap` has the rules; those that start at the role give none while it has no position.

    const WalkGrid& mapData() const { return walkMap_.grid(); }
    /// A `TileValue`.
    int checkTilePoint(TilePoint tile) const { return walkMap_.valueAt(tile); }
    int checkPixsPoint(Point pixel) const { return checkTilePoint(changeToTilePoint(pixel)); }
    bool checkPointCanMove(TilePoint from, TilePoint to) const { return walkMap_.canMove(from, to); }
    /// Where a tap sends the role; `rolePos()` itself for a tap on the role's own tile.
    std::optional<Point> findPoint(Point tap) const;
    std::optional<Point> findSideCanMovePoint(Point tap) const;
    std::optional<Point> findFlyEndPoint(Point tap, int range) const;
    /// Moves a record that stands in a wall or outside the map to the nearest tile that is neither.
    void correctPoint(PlayerBaseVo& record) const;
    /// As `IFindPath::find`. It applies none of the checks above.
    std::optional<TileRoute> findPath(TilePoint start, TilePoint target);
    void roleMove(std::vector<Point> path);
    void walkComplete();

    // The role's state, which outlasts a scene.

    bool isAutoFight() const { return isAutoFight_; }
    void setIsAutoFight(bool value);
    bool isFighting() const { return isFighting_; }
    void setIsFighting(bool value) { isFighting_ = value; }
    bool isRoleSit() const { return isRoleSit_; }
    void setIsRoleSit(bool value) { isRoleSit_ = value; }
    /// The role is practising cultivation.
    bool isXiuLian() const { return isXiuLian_; }
    void setIsXiuLian(bool value) { isXiuLian_ = value; }

    /// Codes of `SenceRestrict`. A code pushed twice must be removed twice.
    const std::vector<int>& sceneRestrict() const { return sceneRestrict_; }
    void setSceneRestrict(std::vector<int> codes) { sceneRestrict_ = std::move(codes); }
    void pushiRestrict(int code) { sceneRestrict_.push_back(code); }
    void removeRestrict(int code);
    bool hasRestrict(int code) const;
    void clearRestrict() { sceneRestrict_.clear(); }

protected:
    void init() override;

private:
    void onScreenSizeHandler();
    void remakeLastScenePicture();
    SceneCamera camera() const;
    void announceEntry(const SceneInfoVo& record);
    void checkCultivationZone(TilePoint tile);

    Ref<SceneInfoVo> sceneInfoVo_;
    std::string sceneRoot_;
    WalkMap walkMap_;
    std::unique_ptr<IFindPath> pathFinder_;
    Ref<BitmapData> lastScenePIC_;
    std::optional<Point> rolePos_;
    std::optional<Point> focusPos_;
    std::optional<Rect> roleRoom_;
    std::optional<Point> guardedPlace_;
    std::vector<Rect> hudOverTheWorld_;
    std::vector<Ref<DisplayObject>> wordsOverTheWorld_;
    std::vector<Rect> lastingHudOverTheWorld_;
    std::vector<Rect> iconsAloneOverTheWorld_;
    std::optional<CultivationZone> cultivationZone_;
    /// Unknown until the role's first position, which is therefore not announced.
    std::optional<bool> isInCultivationZone_;
    std::vector<int> sceneRestrict_;
    bool isAutoFight_ = false;
    bool isFighting_ = false;
    bool isRoleSit_ = false;
    bool isXiuLian_ = false;
};

} // namespace korivan
