/*
 * Joins a player's record to the parts that draw and move the player. setPlayerVo() builds the
 * parts once, listens to the record and then shows all of it; from then on each change in the
 * record updates the part concerned. Many of the calls here only pass on to a part, and ask
 * isLive() first, so that they do nothing when it fails. What needs only the pose is done here,
 * through poseState and redraw().
 */
#include "game/actors/Player.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "core/SettingInfo.hpp"
#include "core/events.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/IActorHost.hpp"
#include "game/actors/player/PlayerParts.hpp"
#include "game/actors/player/battlefieldRules.hpp"
#include "game/leisure/events.hpp"
#include "game/role/ownRole.hpp"

#include <cmath>

namespace korivan {
namespace {

/// The record's state of a player who is mining.
constexpr int kStateMining = 8;
// The player swings this far to either side of cultivationBobY.
constexpr double kBobHeight = 5;

} // namespace

Player::Player() {
    setTouchable(false);
}

// Defined here, where PlayerParts is a complete type, as the deletion of parts_ needs.
Player::~Player() = default;

// The order matters: whether this is the own player decides about hiding, and the parts must exist
// before anything is hidden, followed or shown. A second call throws, with the first record still
// in place.
void Player::setPlayerVo(const Ref<PlayerBaseVo>& record) {
    if (parts_) {
        throw std::logic_error("a player's actor is built only once");
    }
    playerVo = record;
    setIsMainBody(record->id == ownRole().id);
    parts_ = std::make_unique<PlayerParts>(*this);
    // Settings that are not known yet count as a default SettingInfo; later changes come through
    // onSettingChanged().
    if (!isMainBody_ && playerSettings().value_or(SettingInfo{}).hideOtherPlayerAndPet) {
        hide();
    }
    // A player may arrive already dead, and no change of hp would then come to set the pose.
    if (has0hp()) {
        poseState->setState(PoseState::DEAD);
    }
    setSpeed(record->speed());
    // Listening starts before the record is read, so that a change made while it is being shown is
    // not missed.
    followRecord();
    showRecord();
    // It shows from its first update on.
    setVisible(false);
    redraw();
}

// Reads the whole record once, with much the same updates that followRecord() ties to single
// changes. It uses the parts unchecked, so they must have been built.
void Player::showRecord() {
    PlayerParts& parts = *parts_;
    parts.decorations.updateSiegeIcon();
    parts.decorations.updateName();
    parts.decorations.updateLeaderMark();
    loadDefautRes();
    loadBody();
    parts.glows.updateShield();
    changeDart(playerVo->isDart);
    parts.glows.updateSuitGlow();
    parts.glows.updateWeaponGlow();
    parts.subweapon.load();
    parts.body.changeHorse(playerVo->horseTypeId(), playerVo->horseId, playerVo->hoserLevel());
    setIsDiggingMine(playerVo->state() == kStateMining);
    parts.decorations.updatePeach();
    parts.decorations.updateCharmTitles();
    // Comes after the glow updates, so that they do not follow the stripping.
    EnterHotSpring();
}

void Player::followRecord() {
    using Vo = PlayerBaseVo;
    // Binds one handler to several events. All are registered under this actor, which is how
    // dispose() takes them off together.
    const auto on = [this](std::initializer_list<Event<>> events, auto handler) {
        for (const Event<>& event : events) {
            playerVo->addEventListener(event, this, handler);
        }
    };
    on({Vo::CHANGEHP, Vo::CHANGEMAXHP}, &Player::onHpChanged);
    on({Vo::SPEED_CHANGE}, [this] { setSpeed(playerVo->speed()); });
    on({Vo::DOUBLE_CULTIVATION_STATE_CHANGE}, &Player::onCultivationStateChanged);
    on({Vo::PEIOU_CHANGE}, &Player::layout);
    on({Vo::CHANGENAME, Vo::CHANG_NAMECOLOR, Vo::VIP_CHANGE, Vo::BANGCAREER_NAME_CHANGE},
       [this] { parts_->decorations.updateName(); });
    on({Vo::CHANGE_LEADER}, [this] { parts_->decorations.updateLeaderMark(); });
    on({Vo::CHANGE_SIEGE_STATE}, [this] { parts_->decorations.updateSiegeIcon(); });
    on({Vo::PEACH_STATE_CHANGE}, [this] { parts_->decorations.updatePeach(); });
    on({Vo::CHARM_TITLE_CHANGE}, [this] { parts_->decorations.updateCharmTitles(); });
    on({Vo::SUITEQUIP_CHANGE}, [this] { parts_->glows.updateSuitGlow(); });
    on({Vo::WEAPON_CHANGE}, [this] { parts_->glows.updateWeaponGlow(); });
    on({Vo::SHIELD_SKILL_STATE}, [this] { parts_->glows.updateShield(); });
    on({Vo::SUBWEAPON_CHANGE}, [this] { parts_->subweapon.load(); });
    on({Vo::CLOTH_CHANGE, Vo::SWIMMING_STAGE_CHANGE}, [this] { parts_->body.onClothChanged(); });
    on({Vo::DEFORM_CHANGE, Vo::CHANGELEV}, [this] { parts_->body.onDeformChanged(); });
    // The body, the magic weapon and the straps are drawn by sex, also on horseback.
    on({Vo::SEX_CHANGE}, [this] { parts_->body.loadBody(); });
    on({Vo::MAGIC_WEAPON_CHANGE, Vo::MAGIC_WEAPON_LV_CHANGE}, [this] { parts_->body.loadMagicWeapon(); });
    on({Vo::STRAP_CHANGE, Vo::STRAP_LV_CHANGE}, [this] { parts_->body.loadStrap(); });
    on({Vo::PLAYER_HORSE_CHANGE}, [this] { parts_->body.onHorseChanged(); });
    // The dispatcher is shared and outlives the players, so it holds this listener only weakly.
    GameDispatcher::getInstance().addWeakEventListener(EventName::SETTING_CHANGED, this,
                                                       &Player::onSettingChanged);
}

void Player::dispose() {
    const Ref<Player> alive(this);
    LiveThing::dispose();
    // Without parts there is no record either, and nothing has been listened to.
    if (!parts_) {
        return;
    }
    GameDispatcher::getInstance().removeEventListeners(this);
    playerVo->removeEventListeners(this);
    // The parts are disposed of but not deleted, so a path handed out by getCurrentPath() remains
    // a valid reference until the actor itself goes.
    parts_->dispose();
}

void Player::setIsMainBody(bool isMainBody) {
    isMainBody_ = isMainBody;
    setTouchable(isMainBody);
}

void Player::step() {
    if (!isLive()) {
        return;
    }
    // Moving can end in the disposal of this player. The reference keeps the object alive until
    // the check after nextPosition() has been made.
    const Ref<Player> alive(this);
    parts_->flight.step();
    nextPosition();
    if (isDisposed()) {
        return;
    }
    if (isCanCultivation) {
        const IActorHost* host = Instances::service<IActorHost>();
        // Worked out from a fixed base, so the swing does not drift: with a base of 200 and a sine
        // of 1 the player is at 205. Without a host the angle is 0 and he rests at the base.
        setY(cultivationBobY + kBobHeight * std::sin(host != nullptr ? host->cultivationAngle() : 0));
    }
    parts_->subweapon.step();
}

void Player::updateAction() {
    LiveThing::updateAction();
    if (isLive()) {
        parts_->poses.update();
    }
}

void Player::layout() {
    if (isLive()) {
        // The head is laid out with the layers lowered, so that the height of a flight does not
        // enter into its places; afterwards they are raised again.
        parts_->flight.lowerLayers();
        parts_->head.layout();
        parts_->flight.raiseLayers();
    }
}

void Player::setHeadLift(double lift) {
    if (lift != headLift_) {
        headLift_ = lift;
        layout();
    }
}

Rect Player::unliftedHeadBox() const {
    Rect box;
    for (const Ref<Sprite>& layer : {hpLayer, nameLayer, stateLayer}) {
        // A layer that hangs elsewhere or is hidden does not count.
        if (layer->parent() == this && layer->visible()) {
            box = box.united(layer->getBounds(*this));
        }
    }
    // Undoes the lift: a box whose top is at -150 under a lift of 20 is given back at -130.
    return box.translated(0, headLift_);
}

int Player::getBodyHeight() const {
    return isLive() ? number::toInt(parts_->body.bodyMovieClip->getMaxY()) : 0;
}

void Player::onHpChanged() {
    // The pose is asked too, so that a further change of hp on a dead player does not start the
    // death again.
    if (has0hp() && pose() != PoseState::DEAD) {
        toDead();
    }
    redraw();
}

void Player::onCultivationStateChanged() {
    const int state = playerVo->cultivationState();
    // Any state but the double one and not cultivating counts as sitting alone.
    const bool sitsAlone =
        state != PlayerBaseVo::kDoubleCultivation && state != PlayerBaseVo::kNotCultivating;
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_ICON_CULTIVATION, isMainBody_ && sitsAlone);
}

// The own player is never hidden by this setting.
void Player::onSettingChanged(const SettingInfo& settings) {
    if (!isMainBody_) {
        setHidden(settings.hideOtherPlayerAndPet);
    }
}

void Player::setHidden(bool hidden) {
    if (isLive()) {
        // Kept as a flag as well, because isHit() refuses a hidden player. The layer of the hp bar
        // is not among those hidden below.
        isHide_ = hidden;
        setLayersHidden({bodyLayer, nameLayer, shadowLayer, stateLayer, parts_->decorations.charmLayer()},
                        hidden);
    }
}

// Asks for the record first, since there is none before setPlayerVo(). Where the battlefield rules
// hide the glows, even a wearer of the suit gets the mark.
void Player::setSelect(bool on) {
    // A suit's glow lies where the mark would.
    const bool wearsGlow = playerVo && playerVo->isPurpleSuitEquip() != 0 && !hidesGlowsInBattlefield();
    LiveThing::setSelect(on && !wearsGlow);
}

// Before the body has a picture there is nothing to hit, not even the mount.
bool Player::isHit() const {
    if (!isLive() || isHide_ || !isInteractive() || !parts_->body.bodyMovieClip->bitmapData()) {
        return false;
    }
    return parts_->body.bodyMovieClip->isPointerInPicture() || isPointerOnMount();
}

// Answers for the pointer, not for the point passed in, and asks for a coloured pixel where
// isHit() is content with the body's picture.
bool Player::hitTest(Point /*point*/) const {
    return isLive() && (parts_->body.bodyMovieClip->isPointerOnColor() || isPointerOnMount());
}

bool Player::isPointerOnMount() const {
    return hasHorse() && parts_->body.horseMovieClip()->isPointerOnColor();
}

Ref<ArtClip> Player::magicWeaponMovieClip() {
    return isLive() ? parts_->body.magicWeaponMovieClip() : nullptr;
}

bool Player::hasHorse() const {
    return isLive() && parts_->body.hasHorse();
}

void Player::loadDefautRes() {
    if (isLive()) {
        parts_->body.bodyMovieClip->showPlaceholder();
    }
}

void Player::loadBody() {
    if (isLive()) {
        parts_->body.loadBody();
    }
}

// The speed passed in is not used; the record's speed is followed through SPEED_CHANGE.
void Player::changeHorse(int typeId, int horseId, int /*speed*/, int level) {
    if (isLive()) {
        parts_->body.changeHorse(typeId, horseId, level);
    }
}

void Player::changeDart(int value) {
    if (isLive()) {
        parts_->carried.changeDart(value);
    }
}

void Player::initDart(int value) {
    if (isLive()) {
        parts_->carried.initDart(value);
    }
}

void Player::movePath(std::optional<Path> path) {
    if (isLive()) {
        parts_->walk.begin(std::move(path));
    }
}

// A standing player begins a new walk; in any other pose the path of the walk is replaced.
void Player::changePath(std::optional<Path> path) {
    if (pose() == PoseState::STAND) {
        movePath(std::move(path));
    } else if (isLive()) {
        parts_->walk.replace(std::move(path));
    }
}

// A player without parts gets a shared empty path. The result is a reference, so copy it if it has
// to outlast the actor.
const Player::Path& Player::getCurrentPath() const {
    static const Path kNoPath;
    return parts_ ? parts_->walk.remainingNodes() : kNoPath;
}

void Player::moveComplete() {
    LiveThing::moveComplete();
    // Asked after the base class has run, since the player may no longer be live by then.
    if (isLive()) {
        parts_->walk.handOver();
    }
}

bool Player::canFly() const {
    return isLive() && parts_->flight.isFlying();
}

void Player::addPath(const Path& path) {
    if (isLive()) {
        parts_->walk.append(path);
    }
}

void Player::stopMove() {
    if (isLive()) {
        parts_->walk.stop();
    }
}

void Player::fly(Point target) {
    if (isLive()) {
        parts_->flight.begin(target);
    }
}

void Player::toAttack() {
    if (isLive()) {
        parts_->poses.toAttack();
    }
}

void Player::toHited() {
    if (isLive()) {
        parts_->poses.toHited();
    }
}

void Player::toDead() {
    if (isLive()) {
        parts_->poses.toDead();
    }
}

void Player::toMarry(int stage) {
    if (isLive()) {
        parts_->poses.toMarry(stage);
    }
}

void Player::toCollect() {
    if (isLive()) {
        parts_->poses.toCollect();
    }
}

void Player::endCollect() {
    if (isLive()) {
        parts_->poses.endCollect();
    }
}

void Player::toSit() {
    poseState->setState(PoseState::SIT);
    redraw();
}

void Player::sitEnd() {
    // Another pose is left alone, so that ending the sitting does not stand a dead player up.
    if (pose() == PoseState::SIT) {
        poseState->setState(PoseState::STAND);
    }
    redraw();
}

void Player::toDoubleCultivation() {
    poseState->setState(PoseState::DOUBLE_CULTIVATION);
    redraw();
}

// Leads back to sitting, not to standing; sitEnd() is what takes the player from there to his
// feet.
void Player::doubleCultivationEnd() {
    if (pose() == PoseState::DOUBLE_CULTIVATION) {
        poseState->setState(PoseState::SIT);
    }
}

bool Player::isDiggingMine() const {
    return isLive() && parts_->decorations.isDiggingMine();
}

bool Player::isAutoFight() const {
    return isLive() && parts_->decorations.isAutoFight();
}

void Player::setIsDiggingMine(bool on) {
    if (isLive()) {
        parts_->decorations.setIsDiggingMine(on);
    }
}

void Player::setIsAutoFight(bool on) {
    if (isLive()) {
        parts_->decorations.setIsAutoFight(on);
    }
}

void Player::setColor(std::uint32_t color) {
    if (isLive()) {
        parts_->decorations.nameTxt->setTextColor(color);
    }
}

void Player::updateInfo() {
    if (isLive()) {
        parts_->head.updateHpBar();
    }
}

void Player::say(const std::string& text) {
    if (isLive()) {
        parts_->head.say(text);
    }
}

void Player::hush() {
    if (isLive()) {
        parts_->head.hush();
    }
}

void Player::addHeadMessage(const Ref<DisplayObject>& message) {
    if (isLive()) {
        parts_->head.addHeadMessage(message);
    }
}

void Player::showBigFace(int faceId) {
    if (isLive()) {
        parts_->bigFace.showBigFace(faceId);
    }
}

void Player::whenEatGoldEffect() {
    if (isLive()) {
        parts_->glows.playEatGold();
    }
}

void Player::ShowHotSpringActions(int actionType, int side) {
    if (isLive()) {
        parts_->bigFace.showHotSpringAction(actionType, side);
    }
}

void Player::EnterHotSpring() {
    // The own role's state decides, not this player's: while it is not 0, the glows of whichever
    // player is being shown are stripped.
    if (isLive() && ownRole().HotspringStat() != 0) {
        parts_->glows.strip();
    }
}

// Only writes to the record, and does so unchecked, so setPlayerVo() must have been called.
void Player::EnterSpringWater(int state) {
    playerVo->setHotspringStat(state);
}

} // namespace korivan
