/*
 * Shows a skill or state animation as a clip, or a number or skill name as a row of pictures, on
 * an actor. Clips go through `showEffect`, rows through `showRow` and then `glideRow`. Both enrol
 * the effect in the shared `LiveEffects` map, whose reference keeps it alive until `removeEffect`.
 * The lifetime timer, the end of the motion, the end of a single run and `disposeAll` all lead
 * there, so it has to cope with whichever comes first.
 */
#include "game/actors/Effect.hpp"

#include "core/GameDispatcher.hpp"
#include "core/SettingInfo.hpp"
#include "display/art/format.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/ImageTxt.hpp"
#include "game/actors/LiveThing.hpp"
#include "game/actors/disposeAndForget.hpp"
#include "game/actors/effectArt.hpp"
#include "game/role/ownRole.hpp"
#include "platform/Random.hpp"
#include "ui/messages/Message.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace korivan {
namespace {

constexpr int kInterval = 60;
constexpr std::string_view kPetWeaknessArt = "skill/petState/weak";
constexpr std::string_view kSwipeCutArt = "assets/swf/hurt/moveHit";
/// The magic-treasure skill whose name slides across its user.
constexpr int kSlidingSkill = 90001;

/// How far a number rises, and how far a damage number drifts sideways.
constexpr double kTravel = 120;
// Milliseconds until a number is taken away.
constexpr double kDamageLifetime = 600;
// Outlasts the property glide of 0.8 s, but not the glides of 1.2 s and 2 s: there the timer
// removes the row while it still moves.
constexpr double kWordLifetime = 900;
// Seconds of the motions.
constexpr double kDamageGlide = 0.5;
constexpr double kPropertyGlide = 0.8;
constexpr double kSubweaponGlide = 1.2;
constexpr double kPetSkillGlide = 2;

// Picture sets.
constexpr int kSetByVictim = 0;
constexpr int kOwnDamageSet = 1;
constexpr int kOtherDamageSet = 2;
constexpr int kGainSet = 1;
constexpr int kLossSet = 2;

// A `set` of `kSetByVictim` leaves the choice to `damageRow`, which gives the own role set 1 and
// others set 2; healing, mana loss and swipe cuts keep their set whoever is hit.
struct DamageLook {
    int kind;
    const char* label;
    int set = kSetByVictim;
};

constexpr std::array<DamageLook, 8> kDamageLooks{{
    {DamageKind::kNormal, "21"},
    {DamageKind::kDodge, "11"},
    {DamageKind::kBreak, "13"},
    {DamageKind::kCritical, "12"},
    {DamageKind::kCriticalBreak, "12"},
    {DamageKind::kHealing, "22", 3},
    {DamageKind::kManaLoss, "21", 4},
    {DamageKind::kSwipeCut, "21", 5},
}};

/// Holds every effect from its start to its end.
class LiveEffects : public Object, public Single<LiveEffects> {
public:
    // A second call changes nothing, which `showStateEffect` relies on: it enrols, and then
    // `showEffect` does so again.
    void enrol(Effect* effect) { all.try_emplace(effect, effect); }

    std::unordered_map<const Effect*, Ref<Effect>> all;
    /// Spreads the damage numbers to the left, up and to the right in turn.
    unsigned currHurtTimes = 0;
};

bool canCarry(const Ref<LiveThing>& actor) {
    return actor && !actor->isDisposed();
}

bool isOwnRole(const LiveThing& actor) {
    return actor.type() == ElementType::kPlayer && actor.id() == ownRole().id;
}

Ref<ImageTxt> damageRow(int amount, int kind, const LiveThing& victim) {
    const auto row = make<ImageTxt>();
    const auto* const look = std::ranges::find(kDamageLooks, kind, &DamageLook::kind);
    // An unknown kind leaves the row without pictures; a dodge gets its label but no digits.
    if (look != kDamageLooks.end()) {
        const int victimSet = isOwnRole(victim) ? kOwnDamageSet : kOtherDamageSet;
        row->createTxt(look->label, look->set == kSetByVictim ? victimSet : look->set,
                       kind == DamageKind::kDodge ? "" : std::to_string(amount));
    }
    return row;
}

Ref<ImageTxt> skillNameRow(int skillId) {
    const auto row = make<ImageTxt>();
    row->createSubweaponSkillTxt(skillId);
    return row;
}

double eitherSign(double value) {
    return Random::getInstance().below(2) == 0 ? -value : value;
}

} // namespace

void Effect::disposeAll() {
    // The map is emptied before the loop, since `removeEffect` erases from it and would otherwise
    // change the container being iterated.
    for (const auto& [key, effect] : std::exchange(LiveEffects::getInstance().all, {})) {
        effect->removeEffect();
    }
}

void Effect::showSkillEffect(int skillId, double x, double y, const Ref<LiveThing>& actor) {
    if (const std::optional<std::string> art = skillEffectArt(skillId)) {
        showEffect(*art, {x, y}, actor, false);
    }
}

void Effect::showAddEffect(int effectId, double x, double y, const Ref<LiveThing>& actor) {
    if (effectId == kSwipeCutFlash) {
        showEffect(artPackageUrl(kSwipeCutArt), {x, y}, actor, false);
    } else {
        showSkillEffect(effectId, x, y, actor);
    }
}

void Effect::showPetFightSkillEffect(std::string_view /*skillType*/, double x, double y,
                                     const Ref<LiveThing>& actor) {
    showEffect(mapPackageUrl(kPetWeaknessArt), {x, y}, actor, false);
}

void Effect::showStateEffect(int skillId, double x, double y, const Ref<LiveThing>& actor, double duration,
                             int petEffectKind) {
    // Enrolled before any art is chosen: with effects hidden, the actor gone or no art known, a
    // timed state still runs its time and announces its end.
    LiveEffects::getInstance().enrol(this);
    effectType_ = STATE;
    isStateOn_ = true;
    if (duration > 0) {
        continueEffect(duration);
    }
    if (const auto art = petEffectKind != 0 ? mapPackageUrl(kPetWeaknessArt) : stateEffectArt(skillId)) {
        showEffect(*art, {x, y}, actor, true);
    }
}

void Effect::continueEffect(double duration) {
    end_.start(duration, {this, &Effect::removeEffect});
}

void Effect::showEffect(const std::string& url, Point at, const Ref<LiveThing>& actor, bool loops) {
    // The setting applies to clips; damage numbers and words go through `showRow` and appear
    // regardless.
    if (!canCarry(actor) || playerSettings().value_or(SettingInfo{}).hideSkillEffect) {
        return;
    }
    LiveEffects::getInstance().enrol(this);
    const auto clip = actor->add<ArtClip>(kInterval);
    effectMC_ = clip;
    clip->move(at);
    const Callback<> end{this, &Effect::removeEffect};
    if (loops) {
        clip->loopArt(url, ArtLife::Collectable, {}, end);
    } else {
        // `totalFrames` is read when the art has arrived, not when the load is asked for.
        const auto playOnce = [this, end] { effectMC_->playOnce({1, effectMC_->totalFrames}, end); };
        clip->showArt(url, ArtLife::Collectable, {this, playOnce}, end);
    }
}

void Effect::removeEffect() {
    // Erasing from the map may drop the last reference, yet the lines after it still need the
    // object.
    const Ref<Effect> alive(this);
    // Timer and motion both end here, so the one that has not fired is cancelled lest it call
    // again.
    end_.cancel();
    motion_.cancel();
    if (row_) {
        row_->removeFromParent();
    }
    disposeAndForget(effectMC_, row_);
    LiveEffects::getInstance().all.erase(this);
    // The flag is cleared as it is read, so a second call announces nothing.
    if (std::exchange(isStateOn_, false)) {
        GameDispatcher::getInstance().dispatchEvent(REMOVE_STATE, alive);
    }
}

void Effect::showDamage(int amount, double x, double y, const Ref<LiveThing>& actor, int kind) {
    if (amount < 0) {
        Message::show(std::to_string(amount));
        return;
    }
    if (!canCarry(actor)) {
        return;
    }
    const Ref<ImageTxt> row = damageRow(amount, kind, *actor);
    // The shared counter gives -1, 0 and 1 in turn: from x 0 and y -40, three hits in a row head
    // for x -120, 0 and 120, all at y -160.
    const int side = static_cast<int>(LiveEffects::getInstance().currHurtTimes++ % 3) - 1;
    showRow(row, {x - row->width() / 2, y}, *actor, kDamageLifetime);
    glideRow({x + kTravel * side, y - kTravel}, kDamageGlide, Ease::backOut);
}

void Effect::showPropertyEffect(int amount, double x, double y, const Ref<LiveThing>& actor,
                                int propertyCode) {
    if (!canCarry(actor)) {
        return;
    }
    const auto row = make<ImageTxt>();
    // Zero counts as a loss. An amount of -25 shows set 2 with the digits 25, the sign being
    // carried by the set.
    row->createPropertyTxt(std::to_string(propertyCode), amount > 0 ? kGainSet : kLossSet,
                           std::to_string(std::llabs(amount)));
    showRow(row, {x - row->width() / 2, y}, *actor, kWordLifetime);
    glideRow({row->x(), y - kTravel}, kPropertyGlide, Ease::backOut);
}

void Effect::showSubweaponSkill(int skillId, double x, double y, const Ref<LiveThing>& actor) {
    if (!canCarry(actor)) {
        return;
    }
    // With a body of 80 by 100 and a start at 0, 0, the sliding name goes from x -40 to 40 at the
    // same height; another name heads for one of four corners, such as 40, -50.
    const Point half(actor->bodyLayer->width() / 2, actor->bodyLayer->height() / 2);
    const bool slides = skillId == kSlidingSkill;
    showRow(skillNameRow(skillId), {slides ? x - half.x : x, y}, *actor, kWordLifetime);
    const Point goal = slides ? Point{x + half.x, y} : Point{x + eitherSign(half.x), y + eitherSign(half.y)};
    glideRow(goal, kSubweaponGlide, Ease::backOut);
}

void Effect::showPetFightSkill(int skillId, double x, double y, const Ref<LiveThing>& actor) {
    if (!canCarry(actor)) {
        return;
    }
    const Ref<ImageTxt> row = skillNameRow(skillId);
    showRow(row, {x - row->width() / 2, y}, *actor, kWordLifetime);
    glideRow({row->x(), y - kTravel}, kPetSkillGlide, Ease::backInOut);
}

void Effect::showRow(const Ref<ImageTxt>& row, Point at, LiveThing& actor, double lifetime) {
    LiveEffects::getInstance().enrol(this);
    row_ = row;
    row->setTouchable(false);
    row->move(at);
    actor.addChild(row);
    continueEffect(lifetime);
}

// Needs `showRow` first, which sets the `row_` that is moved here.
void Effect::glideRow(Point to, double seconds, Easing ease) {
    motion_ = Tween::to(row_, seconds,
                        {.x = to.x, .y = to.y, .ease = ease, .onComplete = {this, &Effect::removeEffect}});
}

} // namespace korivan
