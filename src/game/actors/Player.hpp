/// The actor of a player, the own role or another. Its jobs are done by the classes in `player/`.
#pragma once

#include "core/IRender.hpp"
#include "game/actors/LiveThing.hpp"
#include "game/role/PlayerBaseVo.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace korivan {

class ArtClip;
struct PlayerParts;
struct SettingInfo;

/// `make<Player>()`, then `setPlayerVo` once; from then on the actor follows the record.
class Player : public LiveThing, public IRender {
public:
    /// Scene pixels, in walking order.
    using Path = std::vector<Point>;

    /// A path is begun.
    static constexpr Event<> WALK_START{"walkStart"};
    /// A segment toward this node is begun; and once more, with the player's position, at the arrival.
    static constexpr Event<Point> WALK_START_NODE{"walkStartNode"};
    /// A segment has ended and another node remains.
    static constexpr Event<> WALK_COMPLETE_NODE{"walkCompleteNode"};
    static constexpr Event<> WALK_COMPLETE{"walkComplete"};
    /// A flight to this point begins.
    static constexpr Event<Point> FLY_START{"fly_start"};
    /// The scene raises this on itself to ask for the sit toggle.
    static constexpr Event<> TO_SIT{"tosit"};

    Player();
    ~Player() override;

    void setPlayerVo(const Ref<PlayerBaseVo>& record);
    void dispose() override;

    Ref<PlayerBaseVo> playerVo;
    /// The player bobs round `cultivationBobY`; the scene sets both.
    bool isCanCultivation = false;
    int cultivationBobY = 0;

    /// The own role's actor, which alone takes pointer input.
    bool isMainBody() const { return isMainBody_; }
    void setIsMainBody(bool isMainBody);

    void step() override;
    int id() const override { return playerVo ? playerVo->id : 0; }
    std::string_view type() const override { return ElementType::kPlayer; }
    int hp() const override { return playerVo->hp(); }
    void setHp(int hp) override { playerVo->setHp(hp); }
    int mp() const override { return playerVo->mp(); }
    bool has0hp() const { return hp() == 0; }
    int attackType() const override { return playerVo->attackType(); }
    double distance(const Player& other) const { return Point::distance(position(), other.position()); }

    // Art.
    void loadDefautRes();
    void loadBody();
    /// Reading it makes it, and makes it visible.
    Ref<ArtClip> magicWeaponMovieClip();
    /// A `typeId` of 0 or less dismounts. Write the new speed into the record first.
    void changeHorse(int typeId, int horseId, int speed, int level = 0);
    bool hasHorse() const;
    /// Shows what the player carries or is busy with; 0 or less takes it away.
    void changeDart(int value);
    void initDart(int value);
    void hide() { setHidden(true); }
    void show() { setHidden(false); }
    bool isHide() const { return isHide_; }

    // Walking and flying.
    /// An empty path is an arrival on the spot; none only forgets the remaining nodes.
    void movePath(std::optional<Path> path);
    /// Unless the player stands, the segment under way is finished first.
    void changePath(std::optional<Path> path);
    void addPath(const Path& path);
    /// Arrives where the player is.
    void stopMove();
    /// The nodes after the segment under way.
    const Path& getCurrentPath() const;
    void moveComplete() override;
    /// Drops the walk under way, silently, and lands exactly on `target`.
    void fly(Point target);
    /// A flight is under way.
    bool canFly() const;

    // Poses.
    void toAttack() override;
    void toHited() override;
    void toDead() override;
    void toSit();
    void sitEnd();
    void toDoubleCultivation();
    void doubleCultivationEnd();
    /// Stages 1 to 4 are the bows, 5 lines the couple up and 0 ends the ceremony.
    void toMarry(int stage);
    void toCollect();
    void endCollect();

    // Over the head.
    void layout() override;
    int getBodyHeight() const override;
    /// Plain text, as a player wrote it: it is escaped here.
    void say(const std::string& text);
    /// Stops saying what it says.
    void hush();
    void addHeadMessage(const Ref<DisplayObject>& message);
    void setColor(std::uint32_t color);
    bool isDiggingMine() const;
    void setIsDiggingMine(bool on);
    bool isAutoFight() const;
    void setIsAutoFight(bool on);
    /// It has no mark.
    bool isAutoFind() const { return isAutoFind_; }
    void setIsAutoFind(bool on) { isAutoFind_ = on; }
    void showBigFace(int faceId);
    void whenEatGoldEffect();
    /// How far the name and what stands over it are raised, so that they clear another player's on the same
    /// spot.
    double headLift() const { return headLift_; }
    void setHeadLift(double lift);
    /// The hp bar, the name and the marks over it, where they stand without a lift, in the actor's space.
    Rect unliftedHeadBox() const;

    // The hot spring.
    /// Strips the glows and the shield while the own role is in the spring.
    void EnterHotSpring();
    void EnterSpringWater(int state);
    /// Action 1 to 3, from the launcher's side (1) or the receiver's (0).
    void ShowHotSpringActions(int actionType, int side);

    // The pointer.
    void setSelect(bool on) override;
    bool isHit() const override;
    /// Tests the pixel under the pointer; `point` is not used.
    bool hitTest(Point point) const override;

protected:
    void updateAction() override;
    void updateInfo() override;

private:
    /// Built, and not yet disposed.
    bool isLive() const { return parts_ && !isDisposed(); }
    void followRecord();
    void showRecord();
    void setHidden(bool hidden);
    bool isPointerOnMount() const;
    void onSettingChanged(const SettingInfo& settings);
    void onHpChanged();
    void onCultivationStateChanged();

    std::unique_ptr<PlayerParts> parts_;
    bool isMainBody_ = false;
    bool isHide_ = false;
    bool isAutoFind_ = false;
    double headLift_ = 0;
};

} // namespace korivan
