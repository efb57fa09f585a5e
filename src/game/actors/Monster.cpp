/*
 * Shows a monster from its record: name, health or gathering bar, art, fights, speech and death.
 * Record events and pose changes mark a redraw; the next step then refreshes the bar, picks the
 * frames and stacks the layers. Attacks and hits start their own frames at once and return to
 * standing by animation end or timer. Health at zero sets the dead pose, and the following update
 * runs the death sequence once. Gathering kinds have a countdown bar in place of health and report
 * each round to the actor host.
 */
#include "game/actors/Monster.hpp"

#include "base/Instances.hpp"
#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "display/Tween.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/CountdownProgressBar.hpp"
#include "game/actors/IActorHost.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/actors/actorLabels.hpp"
#include "game/actors/disposeAndForget.hpp"
#include "game/actors/monsterTaunts.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/role/ownRole.hpp"
#include "platform/Random.hpp"
#include "ui/widgets/ProgressBar.hpp"

#include <fmt/format.h>
#include <unordered_map>
#include <utility>

namespace korivan {
namespace {

/// Art with a second package that loops behind the body.
constexpr int kBackdropArt = 47932;
/// Art that loops all of its frames, whatever the monster does.
constexpr int kLoopingArt = 42903;
/// In its own scene this type cannot be attacked until it has attacked.
constexpr int kAmbusherType = 47909;
constexpr int kAmbushScene = 1103;
constexpr int kTenVariantFrames = 120;

// Milliseconds a frame.
constexpr int kActionInterval = 100;
constexpr int kStandInterval = 1000;
constexpr int kHitInterval = 200;
constexpr int kLoopingArtInterval = 300;

// Milliseconds.
constexpr double kAttackLimit = 1000;
constexpr double kHitLimit = 400;
constexpr double kCorpseTime = 1000;

constexpr double kKnockBack = 100;
constexpr double kDiagonalKnockBack = 70;
constexpr double kKnockBackSeconds = 0.1;
constexpr double kFadeSeconds = 0.8;
constexpr double kFadedScale = 0.3;

constexpr double kTauntThreshold = 0.95;
constexpr int kSwipeSamples = 10;
constexpr int kPlainBar = 1;
constexpr int kBossBar = 5;
constexpr std::uint32_t kEliteNameColor = 0x00F0FF;
// How far the name and the bar of a gathering kind sink into what is below them.
constexpr double kGatherNameSink = 5;
constexpr double kGatherBarSink = 10;

// Holds weak references, so being listed does not keep a monster alive; each one is listed by its
// constructor and erased by its dispose.
class MonsterRegistry : public Object, public Single<MonsterRegistry> {
public:
    std::unordered_map<const Monster*, Weak<Monster>> all;
};

/// Away from where the monster faces.
Point knockBackOf(int facing) {
    // Facings are numbered 1 to 9 like a numeric keypad. Facing 6 gives column 1 and row 0, so the
    // push is 100 to the left; facing 1 gives column -1 and row 1, so it is 70 right and 70 up.
    // Two sides of 70 make a diagonal of about 99, close to the straight push.
    const int column = (facing - 1) % 3 - 1;
    const int row = 1 - (facing - 1) / 3;
    return Point(column, row) * -(column != 0 && row != 0 ? kDiagonalKnockBack : kKnockBack);
}

} // namespace

Monster::Monster(const Ref<MonsterVo>& record)
    : monsterVo(record), nameTxt_(makeActorLabel({})), body_(make<ArtClip>(kActionInterval)) {
    MonsterRegistry::getInstance().all[this] = this;
    setTouchable(false);
    nameLayer->addChild(nameTxt_);
    showName();
    const bool liesInAmbush =
        record->typeId == kAmbusherType && baseSceneId(SceneManager::getInstance().currentId) == kAmbushScene;
    SceneElement::setIsInteractive(record->isSelectable() && !liesInAmbush);
    if (record->resId == kBackdropArt) {
        extraArt_ = bodyLayer->add<ArtClip>(kActionInterval);
    }
    // Added after the backdrop clip, so the body is drawn in front of it.
    bodyLayer->addChild(body_);
    body_->showPlaceholder();
    setSpeed(record->speed);
    makeBar();
    record->addEventListener(MonsterVo::CHANGEHP, this, &Monster::onHpChanged);
    record->addEventListener(MonsterVo::CHANGEMAXHP, this, &Monster::onHpChanged);
    record->addEventListener(MonsterVo::CHANGENAME, this, &Monster::showName);
    // Art is requested only once the monster reaches the stage; until then the placeholder stands
    // in.
    addEventListener(ADDED_TO_STAGE, this, &Monster::loadArt);
    if (record->hasFixedFacing()) {
        dirState->setFrame(DirState::kDown);
    }
    if (record->resId == kLoopingArt) {
        loopWholeArt();
    }
}

void Monster::disposeAll() {
    // The map is taken out first because each dispose erases its own entry, which would disturb a
    // loop over the registry itself.
    for (const auto& [key, monster] : std::exchange(MonsterRegistry::getInstance().all, {})) {
        if (monster) {
            monster->dispose();
        }
    }
}

void Monster::dispose() {
    const Ref<Monster> alive(this);
    // Must run while the bar still exists: it also clears the scene-wide isPluck flag, which would
    // otherwise stay set after the monster is gone.
    if (getIsCollecting()) {
        setCollectBar(false);
    }
    LiveThing::dispose();
    monsterVo->removeEventListeners(this);
    corpseRemoval_.cancel();
    hitEnd_.cancel();
    attackEnd_.cancel();
    Tween::killTweensOf(bodyLayer);
    disposeAndForget(extraArt_, chatText_, hpBar_, collectBar_);
    body_->dispose();
    MonsterRegistry::getInstance().all.erase(this);
}

void Monster::makeBar() {
    // A monster has either a health bar or a gathering bar, and the other reference stays empty.
    // The methods below test these references to tell the kinds apart.
    if (!isCollectable()) {
        hpBar_ = make<ProgressBar>(monsterVo->isBoss() ? kBossBar : kPlainBar);
        return;
    }
    collectBar_ = make<CountdownProgressBar>(monsterVo->isGatherTarget() ? "采集中..." : "抓捕中...",
                                             monsterVo->maxHp());
    collectBar_->setVisible(false);
    collectBar_->addEventListener(CountdownProgressBar::COMPLETE, this, &Monster::onCollected);
}

void Monster::showName() {
    const bool isElite = text::contains(monsterVo->name(), "★");
    nameTxt_->setDefaultTextFormat(
        {.size = kActorNameSize, .color = isElite ? kEliteNameColor : kCreatureNameColor, .bold = isElite});
    nameTxt_->setText(StringTool::changeTxt(
        "{0}({1}级)", text::shortened(monsterVo->name(), kLongestActorName), monsterVo->lev()));
    // The new text may have another width, so the next layout must centre the name again.
    redraw();
}

void Monster::loadArt() {
    // The flag is set only when the body art shows, so entering the stage again before that
    // repeats the request. Resource 0 keeps the placeholder.
    if (resLoaded_ || monsterVo->resId == 0) {
        return;
    }
    const auto onBodyShown = [this] {
        resLoaded_ = true;
        redraw();
    };
    body_->showArt(mapPackageUrl(fmt::format("monster/{}", monsterVo->resId)), ArtLife::Collectable,
                   {this, onBodyShown});
    if (extraArt_) {
        // The backdrop's package is the resource number with a 0 appended: 47932 loads
        // monster/479320.
        extraArt_->loopArt(mapPackageUrl(fmt::format("monster/{}0", monsterVo->resId)), ArtLife::Collectable,
                           {this, &Monster::redraw});
    }
}

std::string_view Monster::frameType() const {
    // The answer depends on the art now in the clip, so it is asked at each attack or hit rather
    // than stored.
    return body_->totalFrames == kTenVariantFrames ? "Ten" : "";
}

int Monster::getBodyHeight() const {
    return number::toInt(body_->getMaxY());
}

bool Monster::isHit() const {
    return body_->isPointerInPicture();
}

bool Monster::hitTest(Point point) const {
    return body_->pictureRect().contains(point - position());
}

bool Monster::hitLineTest(Point from, Point to) const {
    // The samples lie at 0 to 9 tenths of the way, so the end point itself is not tested. A swipe
    // of 200 pixels is probed every 20 pixels from 0 to 180.
    for (int i = 0; i < kSwipeSamples; ++i) {
        if (hitTest(from + (to - from) * (static_cast<double>(i) / kSwipeSamples))) {
            return true;
        }
    }
    return false;
}

void Monster::onHpChanged() {
    if (has0hp()) {
        // This only sets the pose; the death itself is shown by updateAction at the next step.
        poseState->setState(PoseState::DEAD);
    }
    redraw();
}

void Monster::updateInfo() {
    if (!hpBar_) {
        return;
    }
    const int maxHp = monsterVo->maxHp();
    hpBar_->setProgress(maxHp > 0 ? static_cast<double>(hp()) / maxHp : 0);
    // The bar appears when health first differs from the maximum, and healing back to full does
    // not take it away.
    if (hp() != maxHp && !hpBar_->parent()) {
        hpLayer->addChild(hpBar_);
    }
}

void Monster::updateAction() {
    LiveThing::updateAction();
    body_->setScaleX(dirState->scale());
    // Attack and hit poses match no pose branch here, so a redraw during them leaves the frames
    // started by toAttack or toHited playing. Death is tested first, so it also applies to the art
    // that loops whole.
    if (pose() == PoseState::DEAD) {
        showDeath();
    } else if (monsterVo->resId == kLoopingArt) {
        loopWholeArt();
    } else if (pose() == PoseState::MOVE) {
        body_->setDelay(kActionInterval);
        body_->loop(MonsterFrame::walk[dirState->frame()]);
    } else if (pose() == PoseState::STAND) {
        body_->setDelay(kStandInterval);
        body_->loop(MonsterFrame::stand[dirState->frame()]);
    }
}

void Monster::loopWholeArt() {
    body_->setDelay(kLoopingArtInterval);
    body_->loopAll();
}

void Monster::layout() {
    LiveThing::layout();
    if (isCollectable()) {
        // Here the name is stacked directly on the body and the bar on the name. With a body 100
        // high and a name 16 high, the name's bottom is at -95 and its top at -111, and the bar's
        // bottom is at -101.
        stackLayer(*nameLayer, kGatherNameSink - getBodyHeight());
        stackLayer(*hpLayer, nameLayer->y() + kGatherBarSink);
    }
    if (headLift_ != 0) {
        for (const Ref<Sprite>& layer : {hpLayer, nameLayer, stateLayer, chatLayer}) {
            // The stacking above has just set fresh positions, so repeated layouts do not add the
            // lift twice.
            layer->setY(layer->y() - headLift_);
        }
    }
}

void Monster::setHeadLift(double lift) {
    if (lift != headLift_) {
        headLift_ = lift;
        layout();
    }
}

Rect Monster::unliftedHeadBox() const {
    Rect box;
    for (const Ref<Sprite>& layer : {hpLayer, nameLayer}) {
        if (layer->parent() == this && layer->visible()) {
            box = box.united(layer->getBounds(*this));
        }
    }
    // The lift is added back, so the box does not depend on the lift now applied and can be used
    // to choose a new one.
    return box.translated(0, headLift_);
}

void Monster::showDeath() {
    // Every redraw of a dead monster comes through here; the exchange lets the sequence start only
    // once.
    if (std::exchange(isDeathShown_, true)) {
        return;
    }
    disposeAndForget(chatText_);
    for (const Ref<Sprite>& layer : {nameLayer, shadowLayer, hpLayer, selectLayer}) {
        layer->setVisible(false);
    }
    // The push starts from where the body layer stands and moves that layer alone, so the actor's
    // foot point stays.
    const Point rest = bodyLayer->position() + knockBackOf(dirState->state());
    Tween::to(bodyLayer, kKnockBackSeconds,
              {.x = rest.x, .y = rest.y, .ease = Ease::elasticOut, .onComplete = {this, &Monster::fadeAway}});
    // Armed first, so that a listener that disposes of the monster cancels it.
    corpseRemoval_.start(kCorpseTime, {this, &Monster::announceCorpseGone});
    dispatchEvent(DEAD);
    setIsInteractive(false);
}

void Monster::fadeAway() {
    // The push of 0.1 seconds and this fade of 0.8 end at 0.9 seconds, before the corpse timer,
    // started together with the push, runs out at 1 second.
    Tween::to(bodyLayer, kFadeSeconds, {.scaleX = kFadedScale, .scaleY = kFadedScale, .alpha = 0});
}

void Monster::moveComplete() {
    LiveThing::moveComplete();
    // Nothing below may touch the pose or the art of a disposed monster; only the move is
    // forgotten.
    if (isDisposed()) {
        return;
    }
    poseState->setState(PoseState::STAND);
    // The standing frame shows at once; bars and labels that were waiting still get their redraw.
    const bool wasPending = canRedraw;
    updateAction();
    canRedraw = wasPending;
}

void Monster::toAttack() {
    if (isDisposed() || pose() == PoseState::DEAD) {
        return;
    }
    poseState->setState(PoseState::ATTACK);
    body_->setScaleX(dirState->scale());
    // Without a change of pose, neither the animation nor its timer is started again.
    if (!poseState->isChanged()) {
        return;
    }
    if (monsterVo->typeId == kAmbusherType) {
        setIsInteractive(true);
    }
    const FrameSequence& frames = frameType().empty() ? MonsterFrame::attack : MonsterFrame::attackTen;
    body_->setDelay(kActionInterval);
    body_->playOnce(frames[dirState->frame()], {this, &Monster::endAttack});
    // The animation's end and this timer both lead to endAttack, so the pose ends within a second
    // even if the frames run longer or their callback does not come.
    attackEnd_.start(kAttackLimit, {this, &Monster::endAttack});
}

void Monster::endAttack() {
    attackEnd_.cancel();
    // The pose may have moved on to walking or death by now, and must not be put back to standing.
    if (pose() == PoseState::ATTACK) {
        poseState->setState(PoseState::STAND);
    }
}

void Monster::toHited() {
    if (isDisposed()) {
        return;
    }
    perhapsTaunt();
    // Only a standing monster shows the hit, so a walk or an attack is not interrupted. The taunt
    // above is possible in any pose.
    if (pose() == PoseState::STAND) {
        poseState->setState(PoseState::HITED);
        const FrameSequence& hitFrames = frameType().empty() ? MonsterFrame::hit : MonsterFrame::hitTen;
        // Gathering kinds show their standing frames when hit.
        const FrameSequence& frames = isCollectable() ? MonsterFrame::stand : hitFrames;
        body_->setScaleX(dirState->scale());
        body_->setDelay(kHitInterval);
        body_->playOnce(frames[dirState->frame()], {this, &Monster::endHit});
    }
    // At 200 milliseconds a frame this limit leaves room for two frames. It is also started when
    // no hit was shown, and endHit then leaves the pose alone.
    hitEnd_.start(kHitLimit, {this, &Monster::endHit});
}

void Monster::endHit() {
    hitEnd_.cancel();
    if (pose() == PoseState::HITED) {
        poseState->setState(PoseState::STAND);
    }
}

void Monster::perhapsTaunt() {
    // Only a draw above the threshold, on a hit whose attacker is the own role, goes on to pick a
    // taunt. The scene must therefore have written attackId before the hit.
    if (Random::getInstance().next() <= kTauntThreshold || attackId != ownRole().id) {
        return;
    }
    if (const std::optional<std::string> taunt = pickMonsterTaunt(monsterVo->typeId)) {
        say(*taunt);
    }
}

void Monster::say(const std::string& text) {
    if (isDisposed() || isDeathShown_) {
        return;
    }
    // One bubble is made at the first speech and reused with new text until death or disposal.
    if (!chatText_) {
        chatText_ = make<NPCChat>();
    }
    chatText_->setHtmlText(text);
    chatLayer->addChild(chatText_);
    redraw();
}

void Monster::collect(int flag) {
    if (!collectBar_) {
        return;
    }
    // Flag 1 runs the countdown and any other value stops it; showing and hiding the bar is left
    // to setCollectBar.
    if (flag == 1) {
        collectBar_->run();
    } else {
        collectBar_->stop();
    }
}

void Monster::setCollectBar(bool show) {
    if (!collectBar_) {
        return;
    }
    collectBar_->setVisible(show);
    // The flag is shared by the whole scene and follows the bar's visibility here.
    SceneCommon::getInstance().isPluck = show;
    if (show) {
        hpLayer->addChild(collectBar_);
        // The received task decides how many rounds one gathering runs. Hiding the bar resets the
        // counters to one round with none done.
        collectNum_ = TaskDataModel::getInstance().getCollectNumFromReceivedTaskByTypeId(monsterVo->typeId);
    } else {
        collectBar_->removeFromParent();
        collectNum_ = 1;
        collectNowNum_ = 0;
    }
    redraw();
}

bool Monster::getIsCollecting() const {
    return collectBar_ && collectBar_->visible();
}

void Monster::onCollected() {
    reportCollect();
    // With three rounds, the counts 1 and 2 start the countdown again and 3 hides the bar. Each
    // further round reports twice, for the end of the last and its own start, so three rounds make
    // five reports.
    if (++collectNowNum_ < collectNum_) {
        collect(1);
        reportCollect();
    } else {
        setCollectBar(false);
    }
}

void Monster::reportCollect() const {
    // Without a provided host the report is dropped silently, and the rounds still go on.
    if (IActorHost* host = Instances::service<IActorHost>()) {
        host->onMonsterCollect(id());
    }
}

} // namespace korivan
