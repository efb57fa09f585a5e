/// One short-lived decoration on an actor: a skill or state animation, or a rising number.
#pragma once

#include "base/Event.hpp"
#include "base/geometry.hpp"
#include "display/Tween.hpp"
#include "platform/OneShot.hpp"

#include <string>

namespace korivan {

class ArtClip;
class ImageTxt;
class LiveThing;

/// The kinds of `Effect::showDamage`. The first five are the server's hit states.
namespace DamageKind {
inline constexpr int kNormal = 0;
inline constexpr int kDodge = 1;
inline constexpr int kBreak = 2;
inline constexpr int kCritical = 3;
inline constexpr int kCriticalBreak = 5;
inline constexpr int kHealing = 6;
inline constexpr int kManaLoss = 7;
inline constexpr int kSwipeCut = 8;
} // namespace DamageKind

/// Use a fresh one each time: `make<Effect>()->showDamage(37, 0, -40, monster)`. It keeps itself alive while
/// it shows. Positions are in the actor's coordinates; an empty or disposed actor shows nothing.
class Effect : public Object {
public:
    /// On the bus, once, when a state effect has ended.
    static constexpr Event<Ref<Effect>> REMOVE_STATE{"remove_state"};
    static constexpr std::string_view STATE = "state";
    /// The id of the swipe cut's flash, for `showAddEffect`.
    static constexpr int kSwipeCutFlash = 10000;

    /// Ends every effect there is.
    static void disposeAll();

    /// `STATE`, or empty.
    std::string_view effectType() const { return effectType_; }

    void showSkillEffect(int skillId, double x, double y, const Ref<LiveThing>& actor);
    void showAddEffect(int effectId, double x, double y, const Ref<LiveThing>& actor);
    /// Every type shows the same animation.
    void showPetFightSkillEffect(std::string_view skillType, double x, double y, const Ref<LiveThing>& actor);
    /// Loops for `duration` milliseconds; with 0, until it is removed.
    void showStateEffect(int skillId, double x, double y, const Ref<LiveThing>& actor, double duration,
                         int petEffectKind = 0);
    /// The state now ends that many milliseconds from here.
    void continueEffect(double duration);
    void removeEffect();

    void showDamage(int amount, double x, double y, const Ref<LiveThing>& actor,
                    int kind = DamageKind::kNormal);
    void showPropertyEffect(int amount, double x, double y, const Ref<LiveThing>& actor, int propertyCode);
    void showSubweaponSkill(int skillId, double x, double y, const Ref<LiveThing>& actor);
    void showPetFightSkill(int skillId, double x, double y, const Ref<LiveThing>& actor);

private:
    void showEffect(const std::string& url, Point at, const Ref<LiveThing>& actor, bool loops);
    void showRow(const Ref<ImageTxt>& row, Point at, LiveThing& actor, double lifetime);
    void glideRow(Point to, double seconds, Easing ease);

    std::string_view effectType_;
    Ref<ArtClip> effectMC_;
    Ref<ImageTxt> row_;
    Tween motion_;
    OneShot end_;
    /// A state whose end has not been announced yet.
    bool isStateOn_ = false;
};

} // namespace korivan
