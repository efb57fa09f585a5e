/*
 * Plays one fighter with a single art clip for its poses, repeating timers for movement and tweens
 * for the words, icons and numbers above it. Commands given before the art has loaded leave one
 * pending pose, the latest, which onArt() replays. Walks and attacks end by raising an event on
 * the shared BeastFightingModel, while flinches, dodges and effects end silently. Timers
 * registered with TimerManager repeat until removed, so their handlers take themselves off.
 */
#include "game/mounts/view/BeastFightingBody.hpp"

#include "core/TimerManager.hpp"
#include "display/Tween.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/ArtRequest.hpp"
#include "game/actors/frameTables.hpp"
#include "game/mounts/BeastFightingModel.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomNumber.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace korivan {
namespace {

// The same row of the frame tables serves both facings; playPose() mirrors the layer instead of
// choosing another row.
constexpr int kRow = 4;
constexpr int kStandDelay = 500;
constexpr int kWalkDelay = 80;
constexpr int kAttackDelay = 50;
constexpr int kHitDelay = 80;
constexpr int kEffectDelay = 30;
constexpr int kAttackMs = 1000;
constexpr int kHitMs = 600;
constexpr int kEffectMs = 700;
constexpr int kTextMs = 1200;
constexpr int kTickMs = 50;
constexpr double kWalkStep = 38;
constexpr double kSwayStep = 30;
constexpr double kSwayReach = 80;
constexpr double kRise = 200;
constexpr double kHeadY = -100;
constexpr double kHeadRise = 100;
constexpr double kHeadGapSeconds = 0.2;
constexpr double kTextX = -50;
/// The figures are drawn small for the scene; the arena shows them larger.
constexpr double kArtScale = 1.8;
/// The crane's kin shares its art.
constexpr int kSharedType = 16010;
constexpr int kSharedArt = 16009;

std::string skillIconUrl(int skillId) {
    return mapAssetUrl(fmt::format("horse/beastFighting/skills/bfs_{}.png", skillId));
}

std::string effectUrl(int type) {
    return mapPackageUrl(fmt::format("horse/beastFighting/skillType_{}", type));
}

Ref<DisplayObject> symbol(std::string_view name) {
    return Reflection::createInstance<DisplayObject>(std::string(name));
}

} // namespace

// Type 16010 is turned into 16009 here as well as in setTypeID(), so direct callers of this static
// method get the shared art too; mapping twice changes nothing.
std::string BeastFightingBody::artUrl(int typeId) {
    return mapPackageUrl(fmt::format("horse/beastFighting/{}", typeId == kSharedType ? kSharedArt : typeId));
}

BeastFightingBody::BeastFightingBody() {
    setName("beastFightingBody");
    bodyLayer_ = add<Sprite>();
    bodyLayer_->setScale(kArtScale);
    skillLayer_ = add<Sprite>();
    clip_ = make<ArtClip>(kStandDelay);
    skillIcon_ = make<PicLoadingContent>(skillIconUrl(1001));
    skillIcon_->setX(kTextX);
    // Each effect type gets its own clip up front, at the same index as in kEffectTypes, which
    // effectOf() relies on. The callback holds a plain pointer, as effects_ owns the clip, and
    // parks it on frame 1 once loaded.
    for (std::size_t i = 0; i < kEffectTypes.size(); ++i) {
        effects_[i] = make<ArtClip>(kEffectDelay);
        effects_[i]->setName(fmt::format("skillEffect{}", kEffectTypes[i]));
        effects_[i]->showArt(effectUrl(kEffectTypes[i]), ArtLife::Permanent,
                             {this, [clip = effects_[i].get()] { clip->gotoAndStop(1); }});
    }
}

BeastFightingBody::~BeastFightingBody() = default;

void BeastFightingBody::setTypeID(int typeId) {
    typeId_ = typeId == kSharedType ? kSharedArt : typeId;
    loadingMc_ = true;
    clip_->removeFromParent();
    clip_->showArt(artUrl(typeId_), ArtLife::Permanent, {this, &BeastFightingBody::onArt});
}

void BeastFightingBody::onArt() {
    // hasArt_ must be true before the switch below, or the replayed command would only queue
    // itself again.
    loadingMc_ = false;
    hasArt_ = true;
    bodyLayer_->addChild(clip_);
    dispatchEvent(ART_ATTACHED);
    // Taking the command out of pending_ makes it run once. Since the event goes out first, a
    // listener that calls stop() there turns a waiting command into a plain stand.
    const Pending pending = std::exchange(pending_, Pending::None);
    switch (pending) {
    case Pending::Walk: walk(pendingPoint_, turnAround_); break;
    case Pending::Attack: attack(); break;
    case Pending::Hit: beenHit(); break;
    case Pending::Stand:
    case Pending::None: stand(); break;
    }
}

// The layer is flipped by a negative x scale when facing right, so the art is drawn facing left.
// Stand and walk loop; attack and hit play once and need a later call to leave the pose.
void BeastFightingBody::playPose(Pose pose) {
    pose_ = pose;
    bodyLayer_->setScaleX(facing_ == kFacingRight ? -kArtScale : kArtScale);
    switch (pose) {
    case Pose::Stand:
        clip_->setDelay(kStandDelay);
        clip_->loop(HorseFrame::stand[kRow]);
        break;
    case Pose::Walk:
        clip_->setDelay(kWalkDelay);
        clip_->loop(PlayerFrame::walk[kRow]);
        break;
    case Pose::Attack:
        clip_->setDelay(kAttackDelay);
        clip_->playOnce(HorseFrame::attackTen[kRow]);
        break;
    case Pose::Hit:
        clip_->setDelay(kHitDelay);
        clip_->playOnce(HorseFrame::hitTen[kRow]);
        break;
    }
}

void BeastFightingBody::stand() {
    if (!hasArt_) {
        pending_ = Pending::Stand;
        return;
    }
    playPose(Pose::Stand);
}

void BeastFightingBody::attack() {
    if (!hasArt_) {
        pending_ = Pending::Attack;
        return;
    }
    playPose(Pose::Attack);
    // The end of an attack is timed, not read from the clip: completion is raised after 1000 ms.
    // The figure is not put back to standing then, so whoever handles the event gives the next
    // command.
    attackTimer_.start(kAttackMs, {this, &BeastFightingBody::onAttackOver});
}

void BeastFightingBody::onAttackOver() {
    raiseComplete();
}

void BeastFightingBody::beenHit() {
    if (!hasArt_) {
        pending_ = Pending::Hit;
        return;
    }
    playPose(Pose::Hit);
    TimerManager& timers = TimerManager::getInstance();
    const Callback<> back{this, &BeastFightingBody::backToStand};
    // A second hit within the 600 ms replays the flinch, but the return to standing keeps the time
    // set by the first.
    if (!timers.has(back)) {
        timers.add(kHitMs, back);
    }
}

void BeastFightingBody::backToStand() {
    TimerManager::getInstance().remove({this, &BeastFightingBody::backToStand});
    stand();
}

void BeastFightingBody::moveTo(Point point) {
    walk(point, false);
}

void BeastFightingBody::moveToAndTurnAround(Point point) {
    walk(point, true);
}

void BeastFightingBody::walk(Point point, bool turnAround) {
    // Stored before the art check, because onArt() passes turnAround_ back in when it replays a
    // waiting walk.
    turnAround_ = turnAround;
    if (!hasArt_) {
        pending_ = Pending::Walk;
        pendingPoint_ = point;
        return;
    }
    // A walk ordered during another only replaces the target and facing; the running timer carries
    // on. Only the x of the point is used, and an equal x counts as facing right.
    target_ = point;
    facing_ = point.x < x() ? kFacingLeft : kFacingRight;
    playPose(Pose::Walk);
    TimerManager& timers = TimerManager::getInstance();
    const Callback<> tick{this, &BeastFightingBody::walkTick};
    if (!timers.has(tick)) {
        timers.add(kTickMs, tick);
    }
}

// The step is cut at the target, so x lands on it exactly and the comparison below can be trusted
// to end the walk. From 0 to 100 the ticks give 38, 76 and 100.
void BeastFightingBody::walkTick() {
    if (facing_ == kFacingLeft) {
        setX(std::max(target_.x, x() - kWalkStep));
    } else {
        setX(std::min(target_.x, x() + kWalkStep));
    }
    if (x() != target_.x) {
        return;
    }
    // The timer goes before completion is raised, since a listener may order the next walk at once
    // and walk() adds a timer only when none is registered. For the same reason stand() comes
    // before the event, or it would overwrite the new pose.
    TimerManager::getInstance().remove({this, &BeastFightingBody::walkTick});
    if (turnAround_) {
        facing_ = facing_ == kFacingLeft ? kFacingRight : kFacingLeft;
        stand();
    }
    raiseComplete();
}

// The event carries no sender, so listeners must know for themselves which figure was acting.
void BeastFightingBody::raiseComplete() {
    BeastFightingModel::getInstance().dispatchEvent(BeastFightingModel::BEAST_ANIMATE_COMPLETE);
}

// Cuts a walk, attack, dodge or flinch short without raising completion, and leaves x where the
// last tick put it. Skill effects and rising numbers run on. Before the art has loaded, stand()
// queues a stand in place of whatever waited.
void BeastFightingBody::stop() {
    attackTimer_.cancel();
    TimerManager& timers = TimerManager::getInstance();
    timers.remove({this, &BeastFightingBody::walkTick});
    timers.remove({this, &BeastFightingBody::dodgeTick});
    timers.remove({this, &BeastFightingBody::backToStand});
    dropTexts();
    pending_ = Pending::None;
    stand();
}

// Both words share this one timer and go together, 1200 ms after it was started, which is before
// their 2 second tween would end.
void BeastFightingBody::dropTexts() {
    TimerManager::getInstance().remove({this, &BeastFightingBody::dropTexts});
    for (const Ref<DisplayObject>& text : {criticalText_, dodgeText_}) {
        if (text) {
            Tween::killTweensOf(text);
            text->removeFromParent();
        }
    }
}

// The words are reused, so an old tween is killed and position and scale are reset before each
// flight. A drift of -1, 0 or 1 ends at x -150, -50 or 50.
void BeastFightingBody::flyText(const Ref<DisplayObject>& text, int drift) {
    Tween::killTweensOf(text);
    text->move(kTextX, 0);
    text->setScale(1);
    skillLayer_->addChild(text);
    Tween::to(text, 2,
              {.x = kTextX + 100.0 * drift, .y = -kRise, .scaleX = 2, .scaleY = 2, .ease = Ease::bounceOut});
    TimerManager& timers = TimerManager::getInstance();
    const Callback<> drop{this, &BeastFightingBody::dropTexts};
    if (!timers.has(drop)) {
        timers.add(kTextMs, drop);
    }
}

void BeastFightingBody::critical() {
    if (!criticalText_) {
        criticalText_ = symbol("t4_12");
    }
    const int drift = facing_ == kFacingLeft ? -1 : facing_ == kFacingRight ? 1 : 0;
    flyText(criticalText_, drift);
}

// The sway goes backwards, away from the facing: right when facing left. Any other facing value
// keeps the previous direction.
void BeastFightingBody::dodge() {
    if (facing_ == kFacingLeft) {
        swayDirection_ = 1;
    } else if (facing_ == kFacingRight) {
        swayDirection_ = -1;
    }
    if (!dodgeText_) {
        dodgeText_ = symbol("t3_11");
    }
    flyText(dodgeText_, swayDirection_);
    swayStart_ = x();
    stepDirection_ = swayDirection_;
    TimerManager& timers = TimerManager::getInstance();
    const Callback<> tick{this, &BeastFightingBody::dodgeTick};
    if (!timers.has(tick)) {
        timers.add(kTickMs, tick);
    }
}

// Measures the distance in the sway's direction, so one test serves both sides. From 0 the steps
// reach 30, 60 and 90, turn as 90 exceeds 80, then go 60, 30, 0 and -30; the next tick sees a
// negative distance and snaps back to the exact start.
void BeastFightingBody::dodgeTick() {
    const double away = (x() - swayStart_) * swayDirection_;
    if (away > kSwayReach) {
        stepDirection_ = -stepDirection_;
    }
    if (away < 0) {
        setX(swayStart_);
        TimerManager::getInstance().remove({this, &BeastFightingBody::dodgeTick});
        return;
    }
    setX(x() + kSwayStep * stepDirection_);
}

ArtClip* BeastFightingBody::effectOf(int type) const {
    for (std::size_t i = 0; i < kEffectTypes.size(); ++i) {
        if (kEffectTypes[i] == type) {
            return effects_[i].get();
        }
    }
    return nullptr;
}

void BeastFightingBody::useSkill(int skillId) {
    if (skillId == 0) {
        return;
    }
    skillIcon_->reload(skillIconUrl(skillId));
    // The one icon is reused for each skill, so the former flight must be stopped before its
    // position and scale are reset.
    Tween::killTweensOf(skillIcon_);
    skillIcon_->setY(0);
    skillIcon_->setScale(1);
    skillLayer_->addChild(skillIcon_);
    const int type = BeastFightingModel::checkSkillType(skillId);
    const Callback<> landed{this, [this] { skillIcon_->removeFromParent(); }};
    // Types below 5 grow while rising, type 7 rises evenly in 1.5 seconds, and the others rise
    // with a bounce at their own size.
    if (type < 5) {
        Tween::to(skillIcon_, 2,
                  {.y = -kRise, .scaleX = 2, .scaleY = 2, .ease = Ease::bounceOut, .onComplete = landed});
    } else if (type == 7) {
        Tween::to(skillIcon_, 1.5, {.y = -kRise, .ease = Ease::linear, .onComplete = landed});
    } else {
        Tween::to(skillIcon_, 2, {.y = -kRise, .ease = Ease::bounceOut, .onComplete = landed});
    }
    // Clearing the former effect also removes its timer, so the new one gets its full 700 ms.
    dropOwnEffect();
    ArtClip* effect = effectOf(type);
    // Types 3 and 7 have clips but show nothing on the user; beenUseSkill() can still play them on
    // the victim.
    if (effect == nullptr || type == 3 || type == 7) {
        return;
    }
    ownEffect_ = effect;
    skillLayer_->addChild(ownEffect_);
    ownEffect_->playOnce({1, ownEffect_->totalFrames});
    TimerManager::getInstance().add(kEffectMs, {this, &BeastFightingBody::dropOwnEffect});
}

void BeastFightingBody::dropOwnEffect() {
    TimerManager::getInstance().remove({this, &BeastFightingBody::dropOwnEffect});
    if (ownEffect_) {
        ownEffect_->removeFromParent();
        // The clip is rewound because effects_ keeps it for the next use.
        ownEffect_->gotoAndStop(1);
        ownEffect_.reset();
    }
}

// Takes a skill type, not a skill id as useSkill() does.
void BeastFightingBody::beenUseSkill(int type) {
    dropVictimEffect();
    ArtClip* effect = effectOf(type);
    if (effect == nullptr || effect->totalFrames == 0) {
        return;
    }
    victimEffect_ = effect;
    skillLayer_->addChild(victimEffect_);
    victimEffect_->playOnce({1, victimEffect_->totalFrames});
    TimerManager::getInstance().add(kEffectMs, {this, &BeastFightingBody::dropVictimEffect});
}

void BeastFightingBody::dropVictimEffect() {
    TimerManager::getInstance().remove({this, &BeastFightingBody::dropVictimEffect});
    if (victimEffect_) {
        victimEffect_->removeFromParent();
        victimEffect_->gotoAndStop(1);
        victimEffect_.reset();
    }
}

void BeastFightingBody::addNumberMsg(int value) {
    if (value == 0) {
        return;
    }
    // The digits start 2 past the sign: a sign 20 wide puts them at x 22, and without a sign
    // symbol they start at 0.
    const Ref<Sprite> group = make<Sprite>();
    const bool loss = value < 0;
    const Ref<DisplayObject> sign = symbol(loss ? "t1_21" : "t3_22");
    double right = 0;
    if (sign) {
        sign->setY(loss ? 10 : 0);
        group->addChild(sign);
        right = sign->width() + 2;
    }
    const Ref<CustomNumber> digits = place<CustomNumber>(*group, right, 0, 0, 2, loss ? 2 : 1);
    // A loss is shown as its sign and a positive number, -35 as 35. INT_MIN has no positive int
    // counterpart, so INT_MAX stands in and the negation cannot overflow.
    digits->resetNumber(loss ? (value == INT_MIN ? INT_MAX : -value) : value);
    addHeadMessage(group);
}

void BeastFightingBody::addHeadMessage(const Ref<DisplayObject>& item) {
    // Items queued together rise 0.2 seconds apart: the third one, with two still in the queue,
    // waits 0.4 seconds. It stays hidden until its tween starts, or waiting items would lie on top
    // of each other.
    const double wait = kHeadGapSeconds * static_cast<double>(headItems_.size());
    headItems_.push_back(item);
    item->move(-item->width() / 2, kHeadY);
    item->setVisible(false);
    skillLayer_->addChild(item);
    Tween::to(item, 1,
              {.y = kHeadY - kHeadRise,
               .delay = wait,
               .ease = Ease::backOut,
               .onStart = {this, [raw = item.get()] { raw->setVisible(true); }},
               .onComplete = {this, &BeastFightingBody::onHeadItemRisen}});
}

// Removes the front item without knowing which tween ended, which relies on the tweens ending in
// queue order. Giving items different durations would break that.
void BeastFightingBody::onHeadItemRisen() {
    if (headItems_.empty()) {
        return;
    }
    headItems_.front()->removeFromParent();
    headItems_.pop_front();
}

// TimerManager outlives the figure, so each callback registered with it must be removed here; a
// newly added timer belongs in this list. Unlike stop(), this covers the two effect timers as
// well.
void BeastFightingBody::dispose() {
    attackTimer_.cancel();
    TimerManager& timers = TimerManager::getInstance();
    for (const Callback<>& callback :
         {Callback<>{this, &BeastFightingBody::walkTick}, Callback<>{this, &BeastFightingBody::dodgeTick},
          Callback<>{this, &BeastFightingBody::backToStand}, Callback<>{this, &BeastFightingBody::dropTexts},
          Callback<>{this, &BeastFightingBody::dropOwnEffect},
          Callback<>{this, &BeastFightingBody::dropVictimEffect}}) {
        timers.remove(callback);
    }
    Sprite::dispose();
}

} // namespace korivan
