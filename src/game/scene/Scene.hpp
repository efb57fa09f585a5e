/// The world on screen: one display object that shows the current scene and lets the own role act in it.
#pragma once

#include "base/Instances.hpp"
#include "core/IRender.hpp"
#include "display/Sprite.hpp"
#include "game/map/TilePoint.hpp"
#include "game/scene/FighterKind.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korivan {

class BitmapData;
class Effect;
class FollowerSceneVo;
class IElement;
class ItemVo;
class Monster;
class OreBody;
class Player;
class SceneParts;
class Table;
class Treasure;
struct CutVo;
struct FightVo;
struct MonsterValueNode;
struct PetFightSkillVo;

/// The scene controller creates it and puts it into the game view; everyone else asks `Scene::existing()`.
/// It follows the events of `SceneManager` by itself, and its own position is the camera.
///
/// What the role does leaves as events on the scene: those of `FightEvent` and `MapEvent`, and
/// the three below. An operation does nothing when it names an actor that the
/// scene does not hold, or needs the own role while there is none. A `Point` is in scene pixels.
///
/// This class is only the public face; `SceneParts` lists the collaborators that do the work.
class Scene final : public Sprite, public IRender, public Single<Scene> {
public:
    /// The role starts toward this node of its route; and once more, with its position, when it arrives.
    static constexpr Event<Point> WALK_START{"walkStart"};
    /// The player asks for a flight to this point.
    static constexpr Event<Point> FLY_START{"fly_start"};
    /// The role is to walk or attack, but sits.
    static constexpr Event<> TO_SIT{"tosit"};

    Scene();
    ~Scene() override;

    /// One frame of the world.
    void step() override;
    bool takesFocus() const override { return true; }

    // What the scene holds.

    /// The own role's actor; empty between scenes.
    Ref<Player> role() const;
    /// A `PoseState`, or -1 without an own role.
    int getRolePose() const;
    /// The own role counts as a player here.
    Ref<Player> getPlayerById(int id) const;
    const std::map<int, Ref<Player>>& PlayerDic() const;
    const std::map<int, Ref<Monster>>& MonsterDic() const;
    /// The background picture; empty until it has arrived.
    Ref<BitmapData> smallBitmapData() const;
    /// The phase of the double-cultivation bob, in radians.
    double cultivationAngle() const;
    /// Removes the own role's pet, escort and cart.
    void RemoveAllFollower();
    /// Shows or removes the grey picture that covers the world while the own role is dead.
    void setScenedull(bool dull);

    /// The quest's dig spot, already placed; the scene shows it while it is on screen.
    Ref<Treasure> treasure() const;
    void setTreasure(const Ref<Treasure>& treasure);
    void removeTreasure();

    // Selection.

    /// The selected element.
    Ref<IElement> clickTarget() const;
    /// The selected element while the role does not attack it by itself.
    Ref<IElement> lockTarget() const;
    void cancelClickTarget();
    void setSelectPlayer(int id);
    void cancelSelectPlayer(int id);
    /// Locks and attacks a fighter that is on screen.
    void lockAndAttackById(int id, FighterKind kind);
    /// Locks and attacks every other player on screen in turn.
    void setLockArenaPlayer();
    void hideMonsterCollectBar(int id);
    /// Asks for the contents of the nearest drop on screen.
    void findMinDropPack();

    // Walking.

    /// Walks a route that ends `stopDistance` tiles short of the target. Gives the point it leads to, or none
    /// when the role stays where it is.
    std::optional<Point> roleMove(Point target, int stopDistance = 0);
    /// A walk that the player asks for: it also ends following, the walk across scenes and auto-fight. The
    /// route ends `stopDistance` tiles short, also when a blow under way delays it.
    void roleMoveAndCancel(Point target, int stopDistance = 0);
    /// Stops the role where it stands.
    void roleCancelMove();
    /// False while the role is stunned or asleep.
    bool isRoleCanMove() const;
    /// Where the role walks when it next comes to rest.
    std::optional<Point> clickPosition() const;
    void setClickPosition(std::optional<Point> target);
    /// Forgets the click position and hides the tap mark.
    void cancelPosition();
    void setplayerFollow(int playerId);
    void cancalPlayerFollow();
    /// Walks by an offset in pixels, as the arrow keys do.
    void controlMove(double dx, double dy);
    /// The same, but only if the role can stand there.
    void controlMove2(double dx, double dy);
    /// While off, the action keys are ignored; held arrow keys still walk.
    bool keyBoardEnable() const;
    void setKeyBoardEnable(bool enabled);

    // Walking up to something and acting on it.

    void roleToExitID(int portalIndex);
    /// Takes the portal that leads to this scene.
    void roleToExitById(int sceneId);
    void roleTalkToNPCID(int npcId);
    /// The NPC to talk to when the role next comes to rest; 0 is none.
    int lastClickNpc() const;
    void setLastClickNpc(int npcId);
    void reInitClick() { setLastClickNpc(0); }
    void roleCollectOreBody(const Ref<OreBody>& ore);
    void roleWalkToTable(const Ref<korivan::Table>& table);
    /// Selects the treasure, so that the role digs it on arrival.
    void setTreasureClick(const Ref<Treasure>& treasure);

    // The own role's fights.

    void roleAttackMonsterID(int id);
    /// Attacks the nearest monster of that name.
    void roleAttackMonsterByName(const std::string& name);
    void roleAttackPlayerID(int id);
    /// Attacks the click target again, if the role is standing.
    void continueAttack();
    /// Asks for auto-fight to be switched off, if it is on.
    void stopAutoFight();

    // NPCs, monsters and drops, as the server reports them.

    /// `mark` is 20 for a quest under way, 40 for one to accept and 60 for one to hand in.
    void setNPCTaskTip(int npcTypeId, int mark);
    void clearAllNPCTip();
    void npcSay(int npcTypeId, const std::string& text);
    /// Takes the bubble of what the NPC of that type says off before its time.
    void npcHush(int npcTypeId);
    void npcUpdateIcon(int npcId, int icon);
    void monsterMove(int id, double speed, TilePoint tile);
    void monsterMovePosition(int id, TilePoint tile);
    /// Throws a drop up; it then lies on the floor for its `removeTime`.
    void bossDropItem(const Ref<ItemVo>& drop);
    /// Throws a drop up; its icon then flies to the bag.
    void simulateBossDropItem(const Ref<ItemVo>& drop);
    void removeItem(int dropId);

    // Players and their followers, as the server reports them.

    void playerMove(int id, TilePoint tile);
    void playerFly(int id, TilePoint tile);
    /// Ends another player's walk and puts it on the tile.
    void playerMovePosition(int id, TilePoint tile);
    /// Puts a player, or the own role, on the tile.
    void playerPositionChange(int id, int x, int y);
    /// The same for a player or (`kind` 1) a monster, but only onto a tile that the role could walk to.
    void playerPositionGlide(int id, int x, int y, int kind);
    void changePlayerHorse(int id, int horseTypeId, int speed, int horseId, int horseLevel);
    void changePlayerDart(int id, int state);
    void playerSay(int id, const std::string& text);
    /// The same for a player.
    void playerHush(int id);
    void playerMarry(int id, int act);
    void roleSit(int id);
    void roleSitEnd(int id);
    void roleCultivation(int id, int x, int y);
    void roleCultivationEnd(int id);
    /// Each of these adds, replaces or (without a state) removes a follower of its kind.
    void changePet(const Ref<FollowerSceneVo>& pet);
    void changeEscortNPC(const Ref<FollowerSceneVo>& escort);
    void changeFollower(const Ref<FollowerSceneVo>& cart);
    static Ref<FollowerSceneVo> getEscortSceneVo(int playerId, int npcId, const std::string& name,
                                                 int colorType = 3);

    // Hits, as the server reports them. The numbering of kinds is each broadcast's own.

    void playFightMovie(const FightVo& fight);
    void playCutMonsterMovie(const CutVo& cut);
    /// `kind` is 1 for a player and 2 for a monster.
    void showHpChangeEffect(int id, int kind, int hp);
    void showMonsterValueChangeEffect(int monsterId, const std::vector<MonsterValueNode>& changes);
    void showPlayerEffect(int playerId, int skillId);
    void showPlayerUseSkillPose(int playerId);
    /// `targetKind` is 1 for a monster and 2 for a player.
    void petShowSkillEffect(const PetFightSkillVo& skill, int targetId, int targetKind);
    void petShowSkillStateEffect(const PetFightSkillVo& skill, int targetId, int targetKind);
    void showPetSkillPropertyEffect(int targetId, int amount, int targetKind = 2);
    /// `targetKind` is 1 for a player, 8 for the owner's pet, else a monster. `mode` is 1 for a magic
    /// treasure's skill and 2 for a pet's.
    void showSubweaponEffect(int ownerId, int targetId, int targetKind, int skillId, int mode = 1);
    void screenQuake();
    /// A screen quake runs: the world stands displaced from where the camera has it, for a moment.
    bool isQuake() const;
    /// Forgets a state effect that has ended; false when it was not one of the scene's.
    bool removeStateEffect(const Ref<Effect>& effect);

    // Broadcasts for which the scene has nothing to show.

    void givePlayerGift(int /*playerId*/, int /*goodsId*/) {}
    void playerChangeCloth(int /*playerId*/, int /*itemId*/) {}
    void playerChangeWeapon(int /*playerId*/, int /*itemId*/) {}
    void playFaceSkill(int /*skillId*/, TilePoint /*tile*/, int /*duration*/) {}

    /// For the scene's own tests and benchmarks.
    SceneParts& parts() const { return *parts_; }

protected:
    void init() override;

private:
    Ref<SceneParts> parts_;
};

} // namespace korivan
