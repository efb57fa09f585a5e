/*
 * Turns the pose and facing of a player into running clips. update() draws the lasting poses from
 * the present state, while toAttack(), toHited() and toDead() enter passing ones and set a timer
 * for their end. Those endings go through leave(), which acts only if the pose is still the one
 * that began, so a late timer cannot undo a newer pose. The facing picks the row of a frame table,
 * and loopBodySet() and playBodySet() give the body and its gear the same range.
 */
#include "game/actors/player/PlayerPoses.hpp"

#include "game/actors/player/PlayerParts.hpp"
#include "game/map/TileUtil.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace korivan {
namespace {

// Milliseconds a frame.
constexpr int kQuickInterval = 50;
constexpr int kStillInterval = 500;
constexpr int kAttackInterval = 60;
constexpr int kHitInterval = 100;

// Milliseconds.
constexpr double kAttackLimit = 1000;
constexpr double kHitTime = 400;
// Dying ends by this time and not by the clip: at kQuickInterval, 400 ms leave room for 8 frames.
constexpr double kDyingTime = 400;

constexpr std::array kSpecialMounts{16009, 16010};
constexpr std::array kWeddingDeforms{100, 101};
/// A flying mount and its rider hold this frame of their stride.
constexpr int kLeapFrame = 2;

constexpr int kLineUpStage = 5;

struct Bow {
    int stage;
    int facing;
    FrameRange frames;
};

// Found by stage, so the order of the rows is free. Both upward bows share frames 120 to 142, both
// downward ones 74 to 96.
constexpr std::array<Bow, 4> kBows{{
    {1, DirState::kUpLeft, {120, 142}},
    {2, DirState::kDownRight, {74, 96}},
    {3, DirState::kUpRight, {120, 142}},
    {4, DirState::kDownLeft, {74, 96}},
}};

} // namespace

// Calls off the pending endings, so that none of them changes the pose afterwards.
void PlayerPoses::dispose() {
    attackEnd_.cancel();
    hitEnd_.cancel();
    dyingEnd_.cancel();
}

// Does not ask whether the player is mounted now, so callers check hasHorse() before they touch
// the mount's clip.
bool PlayerPoses::hasSpecialMount() const {
    return std::ranges::count(kSpecialMounts, record_.horseTypeId()) > 0 && !parts_.body.isTransformed();
}

void PlayerPoses::mirrorBody() {
    player_.bodyLayer->setScaleX(player_.dirState->scale());
}

bool PlayerPoses::enter(PoseState::Pose pose) {
    const bool wasInPose = player_.pose() == pose;
    // The pose is read back below, because the state may not have taken the change. A repeated
    // call in the same pose also gives false, which keeps a second attack from restarting the
    // frames of the first.
    player_.poseState->setState(pose);
    return !wasInPose && player_.pose() == pose;
}

void PlayerPoses::leave(PoseState::Pose pose, PoseState::Pose next) {
    if (player_.pose() == pose) {
        player_.poseState->setState(next);
    }
}

// Calls play for the weapon and then the strap, so play must bear two calls. On a mount only the
// strap is played, and a body without gear has both hidden instead.
template <class Play>
void PlayerPoses::withGear(Play play) {
    PlayerBody& body = parts_.body;
    if (body.goesWithoutGear()) {
        body.hideMagicWeapon();
        body.strapMovieClip->setVisible(false);
        return;
    }
    // A rider's weapon is put away.
    if (!body.hasHorse()) {
        play(*body.magicWeaponMovieClip());
    }
    play(*body.strapMovieClip);
}

void PlayerPoses::loopBodySet(const FrameSequence& frames) {
    const FrameRange range = frames[row()];
    parts_.body.bodyMovieClip->loop(range);
    withGear([range](ArtClip& clip) { clip.loop(range); });
}

void PlayerPoses::playBodySet(FrameRange frames, int interval, Callback<> onEnd) {
    parts_.body.setDelay(interval);
    // Only the body's clip carries onEnd, so the end is reported once although the gear plays
    // along.
    parts_.body.bodyMovieClip->playOnce(frames, std::move(onEnd));
    withGear([frames](ArtClip& clip) { clip.playOnce(frames); });
}

void PlayerPoses::update() {
    mirrorBody();
    // Comes before the switch, which then sees the dying pose and lets its sequence play on.
    // Without isDyingOrDead(), each update at 0 hp would start the dying timer again.
    if (player_.has0hp() && !player_.poseState->isDyingOrDead()) {
        toDead();
    }
    switch (player_.pose()) {
    case PoseState::MOVE: showWalking(); break;
    case PoseState::STAND: showStanding(); break;
    case PoseState::SIT: showSitting(); break;
    case PoseState::FLY: showFlying(); break;
    case PoseState::DEAD: showDead(); break;
    case PoseState::DOUBLE_CULTIVATION: showCultivating(); break;
    default:
        // What the pose's own operation started plays on.
        break;
    }
    // Asked after the switch, because showDead() takes the mount away.
    if (parts_.body.hasHorse()) {
        parts_.body.hideMagicWeapon();
        parts_.body.collateNewHorseBody();
    }
}

void PlayerPoses::showWalking() {
    PlayerBody& body = parts_.body;
    body.setDelay(kQuickInterval);
    if (!body.hasHorse()) {
        loopBodySet(PlayerFrame::walk);
    } else if (hasSpecialMount()) {
        // The rider of a special mount sits. On an ordinary mount only the mount strides, and the
        // rider keeps the standing frames.
        body.strapMovieClip->setVisible(false);
        body.horseMovieClip()->loop(HorseFrame::special[row()]);
        loopBodySet(PlayerFrame::sit);
    } else {
        body.horseMovieClip()->loop(HorseFrame::walk[row()]);
        loopBodySet(PlayerFrame::stand);
    }
}

void PlayerPoses::showStanding() {
    PlayerBody& body = parts_.body;
    const bool sits = hasSpecialMount();
    body.setDelay(kStillInterval);
    if (sits) {
        body.strapMovieClip->setVisible(false);
    }
    loopBodySet(sits ? PlayerFrame::sit : PlayerFrame::stand);
    if (body.hasHorse()) {
        body.horseMovieClip()->loop((sits ? HorseFrame::special : HorseFrame::stand)[row()]);
    }
}

void PlayerPoses::showSitting() {
    parts_.body.setDelay(kStillInterval);
    // Deform 100 or 101 takes the marrySit frames; another value, such as 0, takes the plain
    // sitting ones.
    loopBodySet(std::ranges::count(kWeddingDeforms, record_.deform()) > 0 ? PlayerFrame::marrySit
                                                                          : PlayerFrame::sit);
}

void PlayerPoses::showFlying() {
    PlayerBody& body = parts_.body;
    body.setDelay(kStillInterval);
    if (!body.hasHorse()) {
        // The gear holds the same frame, or it would go on walking in the air.
        loopBodySet(PlayerFrame::fly);
    } else if (hasSpecialMount()) {
        body.horseMovieClip()->loop(HorseFrame::special[row()]);
        body.bodyMovieClip->loop(PlayerFrame::sit[row()]);
    } else {
        // Mount and rider each count from the start of their own walk range: a range that starts
        // at 9 is held at 11.
        body.horseMovieClip()->gotoAndStop(HorseFrame::walk[row()].first + kLeapFrame);
        body.bodyMovieClip->gotoAndStop(PlayerFrame::walk[row()].first + kLeapFrame);
    }
}

void PlayerPoses::showDead() {
    PlayerBody& body = parts_.body;
    body.removeHorse();
    body.setDelay(kQuickInterval);
    body.bodyMovieClip->gotoAndStop(PlayerFrame::dead[row()].last);
    body.hideMagicWeapon();
    body.strapMovieClip->setVisible(false);
    // Set before the event goes out, so a listener that causes another update does not announce
    // the death again. Nothing sets it back, so later updates only hold the last frame.
    if (!std::exchange(deadFlag_, true)) {
        player_.setIsInteractive(false);
        player_.shadowLayer->setVisible(false);
        player_.dispatchEvent(Player::DEAD);
    }
}

void PlayerPoses::showCultivating() {
    PlayerBody& body = parts_.body;
    // Partners sit on neighbouring tiles, so this turns them toward each other.
    const bool isEvenColumn = TileUtil::changeXToTile(player_.x()) % 2 == 0;
    // Column 12 is even and faces right; column 13 faces left.
    player_.dirState->setState(isEvenColumn ? DirState::kRight : DirState::kLeft);
    const FrameSequence& frames = record_.deform() > 0 ? PlayerFrame::stand : PlayerFrame::doubleCultivation;
    body.setDelay(kStillInterval);
    // The left row serves both facings here, while the strap below follows row().
    body.bodyMovieClip->gotoAndStop(frames[DirState::kLeft].first);
    body.hideMagicWeapon();
    body.strapMovieClip->loop(PlayerFrame::sit[row()]);
}

void PlayerPoses::toAttack() {
    if (parts_.body.hasHorse()) {
        return;
    }
    const bool begins = enter(PoseState::ATTACK);
    mirrorBody();
    if (player_.isMainBody()) {
        parts_.walk.drop();
    }
    if (begins) {
        // The end of the body's clip or the limit, whichever comes first, ends the attack. At 60
        // ms a frame the limit cuts in after about 16 frames.
        const Callback<> end = tied([this] { endAttackFun(); });
        playBodySet(PlayerFrame::attack[row()], kAttackInterval, end);
        attackEnd_.start(kAttackLimit, end);
    }
}

void PlayerPoses::endAttackFun() {
    attackEnd_.cancel();
    leave(PoseState::ATTACK, PoseState::STAND);
}

// Collecting borrows the ATTACK pose but loops the standing frames. A loop has no end to report,
// so attackEnd_ or endCollect() finishes it. Unlike an attack, it is not refused on a mount.
void PlayerPoses::toCollect() {
    const bool begins = enter(PoseState::ATTACK);
    mirrorBody();
    parts_.walk.drop();
    if (begins) {
        parts_.body.setDelay(kStillInterval);
        loopBodySet(PlayerFrame::stand);
        attackEnd_.start(kAttackLimit, tied([this] { endAttackFun(); }));
    }
}

void PlayerPoses::endCollect() {
    attackEnd_.cancel();
    player_.poseState->setState(PoseState::STAND);
}

void PlayerPoses::toHited() {
    if (parts_.body.hasHorse()) {
        return;
    }
    // enter() changes the pose, so it must stay behind the STAND test: a hit during a walk or an
    // attack leaves that pose alone.
    if (player_.pose() == PoseState::STAND && enter(PoseState::HITED)) {
        mirrorBody();
        playBodySet(PlayerFrame::hit[row()], kHitInterval);
    }
    // Started even if the pose was not taken; leave() then finds another pose and changes nothing.
    hitEnd_.start(kHitTime, tied([this] { leave(PoseState::HITED, PoseState::STAND); }));
}

void PlayerPoses::toDead() {
    if (!player_.poseState->isDyingOrDead()) {
        PlayerBody& body = parts_.body;
        const FrameRange frames = PlayerFrame::dead[row()];
        player_.poseState->setState(PoseState::TODEAD);
        playBodySet(frames, kQuickInterval);
        if (body.hasHorse()) {
            body.horseMovieClip()->playOnce(frames);
        }
        // Has to follow playBodySet(), which may just have set the strap playing.
        body.strapMovieClip->setVisible(false);
        player_.setIsInteractive(false);
    }
    dyingEnd_.start(kDyingTime, tied([this] { leave(PoseState::TODEAD, PoseState::DEAD); }));
}

void PlayerPoses::toMarry(int stage) {
    const auto* const bow = std::ranges::find(kBows, stage, &Bow::stage);
    // Stages 1 to 4 are bows, 5 only turns the player, and other values lead to STAND. Stage 2,
    // for example, faces down right and plays frames 74 to 96 once.
    if (bow != kBows.end()) {
        player_.poseState->setState(PoseState::MARRY);
        player_.dirState->setState(bow->facing);
        playBodySet(bow->frames, kQuickInterval);
    } else if (stage == kLineUpStage) {
        player_.dirState->setState(DirState::kUpLeft);
    } else {
        player_.poseState->setState(PoseState::STAND);
    }
    player_.redraw();
}

} // namespace korivan
