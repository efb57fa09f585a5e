/// One fighting mount of the arena's playback: it stands, walks, attacks and flinches in the art of its
/// mount type, shows its skills, their effects, rising numbers and the critical and dodge words, and tells
/// the arena when a walk or an attack is over.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

#include <array>
#include <deque>
#include <optional>

namespace korivan {

class ArtClip;
class PicLoadingContent;

class BeastFightingBody : public Sprite {
public:
    /// Raised on the figure when the art of its type has been attached.
    static constexpr Event<> ART_ATTACHED{"beastBodyArtAttached"};
    static constexpr int kFacingLeft = 4;
    static constexpr int kFacingRight = 6;
    /// The fight-skill types that have an effect.
    static constexpr std::array kEffectTypes{1, 2, 3, 4, 5, 6, 7, 13, 14};

    BeastFightingBody();
    ~BeastFightingBody() override;

    int typeID() const { return typeId_; }
    void setTypeID(int typeId);
    int state() const { return facing_; }
    void setState(int facing) { facing_ = facing; }
    bool loadingMc() const { return loadingMc_; }
    void setLoadingMc(bool loading) { loadingMc_ = loading; }

    void moveTo(Point point);
    void moveToAndTurnAround(Point point);
    void attack();
    void beenHit();
    void stand();
    void stop();
    void critical();
    void dodge();
    void useSkill(int skillId);
    void beenUseSkill(int type);
    void addNumberMsg(int value);
    void addHeadMessage(const Ref<DisplayObject>& item);

    enum class Pose : std::uint8_t { Stand, Walk, Attack, Hit };
    Pose pose() const { return pose_; }
    /// The art's URL for a mount type.
    static std::string artUrl(int typeId);

    void dispose() override;

private:
    enum class Pending : std::uint8_t { None, Stand, Walk, Attack, Hit };

    void walk(Point point, bool turnAround);
    void onArt();
    void playPose(Pose pose);
    void onAttackOver();
    void walkTick();
    void backToStand();
    void dodgeTick();
    void dropTexts();
    void dropOwnEffect();
    void dropVictimEffect();
    void flyText(const Ref<DisplayObject>& text, int drift);
    void onHeadItemRisen();
    void raiseComplete();
    ArtClip* effectOf(int type) const;

    Ref<Sprite> bodyLayer_;
    Ref<Sprite> skillLayer_;
    Ref<ArtClip> clip_;
    Ref<PicLoadingContent> skillIcon_;
    std::array<Ref<ArtClip>, kEffectTypes.size()> effects_{};
    Ref<ArtClip> ownEffect_;
    Ref<ArtClip> victimEffect_;
    Ref<DisplayObject> criticalText_;
    Ref<DisplayObject> dodgeText_;
    std::deque<Ref<DisplayObject>> headItems_;

    int typeId_ = 0;
    int facing_ = kFacingLeft;
    bool loadingMc_ = false;
    bool hasArt_ = false;
    Pose pose_ = Pose::Stand;
    Pending pending_ = Pending::None;
    Point pendingPoint_{};
    Point target_{};
    bool turnAround_ = false;
    OneShot attackTimer_;
    int swayDirection_ = 1;
    int stepDirection_ = 1;
    double swayStart_ = 0;
};

} // namespace korivan
