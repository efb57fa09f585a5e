/*
 * One championship bout is followed here from the moment other players appear in the arena until
 * the role leaves it. The first other player becomes the opponent and starts the duel bar and the
 * ready banner; a second one means that the own role is watching, and takes over its half of the
 * bar. The side stored in the shared SerGymkSingleManager decides which half each later change is
 * drawn on. The listeners for players and server messages stay on between bouts, so their handlers
 * check the arena state first, and tearDown() clears the fighters for the next bout.
 */
#include "game/crossserver/ChampionshipArena.hpp"

#include "core/ConfigManager.hpp"
#include "core/Countdown.hpp"
#include "display/art/format.hpp"
#include "game/actors/Player.hpp"
#include "game/arena/BattleCommonValueBar.hpp"
#include "game/arena/BattleValueBarInitDataVO.hpp"
#include "game/crossserver/SerGymkSingleController.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/MacthOverView.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/fightRecords.hpp"
#include "net/CustomSocket.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kReadyFrameDelay = 60;
// Distance from the middle of the screen up to the banner's lower edge.
constexpr double kReadyAboveCentre = 40;
/// Between the banner and the fighters it keeps clear of.
constexpr double kReadyGap = 8;
/// An opponent standing left of this tile column puts the own role on the right half.
constexpr double kLeftHalfColumns = 12;
// The two kinds tell the result view which message it is being filled from: 45104 for the first,
// 45106 for the second.
constexpr int kSelectionBout = 1;
constexpr int kKnockoutBout = 2;

std::string readyUrl() {
    return artPackageUrl(ConfigManager::getInstance().root + "assets/mapAssets/effect/readyToFighting");
}

SerGymkSingleManager& model() {
    return SerGymkSingleManager::getInstance();
}

// Fills one half of the data only, so it has to be called twice with opposite values of left
// before the data goes to the bar.
void describe(BattleValueBarInitDataVO& data, bool left, const PlayerBaseVo& player) {
    (left ? data.leftPlayerName : data.rightPlayerName) = player.name();
    (left ? data.leftPlayerLevel : data.rightPlayerLevel) = player.lev();
    (left ? data.leftPlayerCareer : data.rightPlayerCareer) = player.career;
    (left ? data.leftPlayerSex : data.rightPlayerSex) = player.sex();
    (left ? data.leftPlayerHPMax : data.rightPlayerHPMax) = player.maxHp();
    (left ? data.leftPlayerMPMax : data.rightPlayerMPMax) = player.maxMp();
}

// The bar's "My" setters are used for the left half and its "Other" setters for the right one,
// whoever stands there. When the own role is on the right, its values go through the "Other"
// setters.
void fillHalf(BattleCommonValueBar& bar, bool left, const PlayerBaseVo& player) {
    if (left) {
        bar.setMyPlayerHPState(player.maxHp(), player.hp());
        bar.setMyPlayerMPState(player.maxMp(), player.mp());
    } else {
        bar.setOtherPlayerHPState(player.maxHp(), player.hp());
        bar.setOtherPlayerMPState(player.maxMp(), player.mp());
    }
}

bool inArena() {
    return model().state == SerGymkSingleManager::kInBoutArena;
}

} // namespace

ChampionshipArena::ChampionshipArena() : readyTick_(make<Countdown>()) {}

ChampionshipArena::~ChampionshipArena() = default;

void ChampionshipArena::listenToResults() {
    SceneManager::getInstance().addEventListener(SceneManager::ADDPLAYER, this,
                                                 &ChampionshipArena::onAddPlayer);
    CustomSocket::getInstance().addCmdListener(45104, this, &ChampionshipArena::onSelectionResult);
    CustomSocket::getInstance().addCmdListener(45106, this, &ChampionshipArena::onKnockoutResult);
}

void ChampionshipArena::listenToAttacks() {
    CustomSocket::getInstance().addCmdListener(20001, this, &ChampionshipArena::onAttack);
}

// The banner counts as up only while it has a parent, not merely while the clip exists.
bool ChampionshipArena::isReady() const {
    return ready_ && ready_->parent();
}

void ChampionshipArena::onAddPlayer(const Ref<PlayerBaseVo>& player) {
    if (!inArena() || !player || player->id == ownRole().id) {
        return;
    }
    // With own id 7, the arrival of 12 starts the duel against 12, a later 15 turns it into 15
    // against 12, and 12 arriving again changes nothing.
    if (!opponent_) {
        opponent_ = player;
        faceOpponent();
    } else if (player->id != opponent_->id) {
        secondFighter_ = player;
        watchTwoFighters();
    }
}

void ChampionshipArena::faceOpponent() {
    // The side follows from where the opponent stands: at column 5 the own role gets the right
    // half (1), at column 12 or beyond the left half (0).
    model().mySide = opponent_->x < kLeftHalfColumns ? 1 : 0;
    const bool ownLeft = model().mySide == 0;
    BattleValueBarInitDataVO data;
    describe(data, ownLeft, ownRole());
    describe(data, !ownLeft, *opponent_);
    BattleCommonValueBar& duel = bar();
    duel.setIsPop(true);
    duel.initInfo(data);
    // The bar starts on its freeze countdown; onReadyTick switches it to the fight countdown when
    // the banner is done.
    duel.setCountDownTimeByType(BattleCommonValueBar::kFreezeCountdown, BattleCommonValueBar::kFullTime);
    fillHalf(duel, ownLeft, ownRole());
    fillHalf(duel, !ownLeft, *opponent_);
    barShown_ = true;
    listenToFighters(&ownRole(), true);
    startReady();
}

void ChampionshipArena::watchTwoFighters() {
    // The own role's record has to be let go before the second fighter's is taken on, because
    // ownSide_ holds just one. It also drops the opponent's listener, which the last call here
    // adds again. The side found for the opponent stays, and no new countdown is started.
    listenToFighters(ownSide_, false);
    const bool secondLeft = model().mySide == 0;
    BattleValueBarInitDataVO data;
    describe(data, secondLeft, *secondFighter_);
    describe(data, !secondLeft, *opponent_);
    BattleCommonValueBar& duel = bar();
    duel.setIsPop(true);
    duel.initInfo(data);
    fillHalf(duel, secondLeft, *secondFighter_);
    fillHalf(duel, !secondLeft, *opponent_);
    barShown_ = true;
    listenToFighters(secondFighter_, true);
}

// Switching on needs opponent_ to be set. Switching off ignores the record passed in and works
// from ownSide_ and opponent_, so it can be called when nothing is being listened to.
void ChampionshipArena::listenToFighters(const Ref<PlayerBaseVo>& ownSide, bool on) {
    if (on) {
        ownSide_ = ownSide;
        for (const Event<>& change : {LiveThingVo::CHANGEHP, LiveThingVo::CHANGEMP}) {
            // The handler looks up ownSide_ when the event comes, so it draws the record that is
            // current then.
            ownSide_->addEventListener(change, this, [this] { onOwnSide(*ownSide_); });
        }
        opponent_->addEventListener(LiveThingVo::CHANGEHP, this, &ChampionshipArena::onOpponentHp);
        return;
    }
    if (ownSide_) {
        ownSide_->removeEventListeners(this);
    }
    if (opponent_) {
        opponent_->removeEventListeners(this);
    }
    ownSide_ = {};
}

BattleCommonValueBar& ChampionshipArena::bar() {
    if (!bar_) {
        // Made at the first bout and kept afterwards; tearDown() only closes it.
        bar_ = make<BattleCommonValueBar>();
        Message::isRead(bar_);
    }
    return *bar_;
}

void ChampionshipArena::onOwnSide(const PlayerBaseVo& record) {
    if (bar_) {
        fillHalf(*bar_, model().mySide == 0, record);
    }
}

// Only health is followed on the opponent's record. The mana shown for the opponent comes from the
// attack broadcasts in onAttack.
void ChampionshipArena::onOpponentHp() {
    if (!bar_ || !opponent_) {
        return;
    }
    if (model().mySide == 0) {
        bar_->setOtherPlayerHPState(opponent_->maxHp(), opponent_->hp());
    } else {
        bar_->setMyPlayerHPState(opponent_->maxHp(), opponent_->hp());
    }
}

void ChampionshipArena::onAttack(const SCMD20001& broadcast) {
    // The own role's attacks are left out, since its mana already reaches the bar through the
    // change events on its record. A closed bar is not touched either.
    if (!inArena() || !opponent_ || !bar_ || !bar_->isPop() || broadcast.a_attackId == ownRole().id) {
        return;
    }
    if (model().mySide == 0) {
        bar_->setOtherPlayerMPState(opponent_->maxMp(), broadcast.c_mp);
    } else {
        bar_->setMyPlayerMPState(opponent_->maxMp(), broadcast.c_mp);
    }
}

void ChampionshipArena::onSelectionResult(const SCMD45104& result) {
    showResult(kSelectionBout, result);
}

void ChampionshipArena::onKnockoutResult(const SCMD45106& result) {
    showResult(kKnockoutBout, result);
}

template <class Result>
void ChampionshipArena::showResult(int kind, const Result& result) {
    if (!inArena()) {
        return;
    }
    int career = 0;
    int sex = 0;
    std::string name;
    // Takes the first player in the scene with another name than the own role's. Career 3 and sex
    // 1 are handed on as "31"; if nobody else is there, the view gets "00" and an empty name.
    for (const auto& [id, player] : SceneManager::getInstance().playerDic()) {
        if (player && player->name() != ownRole().name()) {
            career = player->career;
            sex = player->sex();
            name = player->name();
            break;
        }
    }
    MacthOverView& view = SerGymkSingleController::getInstance().resultView();
    view.setIsPop(true);
    view.changeInfo(kind, result, fmt::format("{}{}", career, sex), name);
}

void ChampionshipArena::startReady() {
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(readyUrl())) {
        playReady();
        return;
    }
    // Listening starts before loading, so a load that completes at once is not missed. If the file
    // is already on its way, waiting for its completion is enough.
    cache.addEventListener(SourceCache::COMPLETE, this, &ChampionshipArena::onReadyLoaded);
    if (!cache.isLoading(readyUrl())) {
        cache.load(readyUrl());
    }
}

void ChampionshipArena::onReadyLoaded(const CacheEvent& event) {
    // The cache reports every finished file through the same event, so the listener stays on until
    // the banner's own file comes.
    if (event.url == readyUrl()) {
        SourceCache::getInstance().removeEventListener(SourceCache::COMPLETE, this,
                                                       &ChampionshipArena::onReadyLoaded);
        playReady();
    }
}

void ChampionshipArena::playReady() {
    // An existing clip means that a countdown is already running, and a second one would disturb
    // its counter.
    if (ready_) {
        return;
    }
    const Ref<MovieClipData> frames = SourceCache::getInstance().getMovieClipData(readyUrl());
    if (!frames) {
        return;
    }
    ready_ = make<BitmapMovieClip>();
    ready_->setName("readyToFighting");
    ready_->setMouseEnabled(false);
    ready_->setMovieClipData(frames);
    ready_->setDelay(kReadyFrameDelay);
    ready_->gotoAndPlay(1, true);
    LayerManager::windowLayer()->addChild(ready_);
    placeReady();
    // onReadyTick counts with this field and not with the number the timer passes, so it has to be
    // set before the timer starts.
    readyCounter_ = kReadySeconds;
    readyTick_->start(kReadySeconds, {this, [this](int /*left*/) { onReadyTick(); }},
                      {this, &ChampionshipArena::onReadyTick});
}

/// In the middle of the screen, a little above the arena's centre where the fighters meet, unless it would
/// stand over a fighter's head or name: then just above the fighters where that clears the duel bar, else
/// just below their feet. It keeps left of the championship's panel, whose lines it would cut.
void ChampionshipArena::placeReady() {
    if (!ready_) {
        return;
    }
    const Rect bounds = ready_->getBounds(*ready_);
    double left = StageProxy::width() / 2.0 - bounds.width / 2;
    if (const Ref<DisplayObject> panel = panel_.lock(); panel && panel->stage()) {
        const double panelLeft = panel->stageBounds().left();
        // Take a screen 960 wide and a banner 300 wide: centred, its left edge is at 330. A panel
        // starting at 600 pulls it back to 292. The outer max wins over the panel and keeps the
        // gap to the screen's left edge.
        left = std::max(std::min(left, panelLeft - kReadyGap - bounds.width), kReadyGap);
    }
    Rect fighters;
    const Scene& scene = Scene::getInstance();
    for (const auto& [id, figure] : scene.PlayerDic()) {
        if (figure && figure->stage()) {
            fighters = fighters.united(figure->stageBounds());
        }
    }
    if (const Ref<Player> role = scene.role(); role && role->stage()) {
        fighters = fighters.united(role->stageBounds());
    }
    double top = StageProxy::height() / 2.0 - bounds.height - kReadyAboveCentre;
    if (Rect{left, top, bounds.width, bounds.height}.intersects(fighters)) {
        const double barBottom = bar_ && bar_->stage() ? bar_->stageBounds().bottom() : 0;
        const double above = fighters.top() - kReadyGap - bounds.height;
        const double below = fighters.bottom() + kReadyGap;
        // Say the fighters span 200 to 420, the banner is 100 high and the screen 640. The usual
        // top of 180 overlaps them. With the bar ending at 80 the banner goes to 92; with the bar
        // ending at 110 it goes below, to 428. If neither place has room, it stays at 180.
        if (above >= barBottom) {
            top = above;
        } else if (below + bounds.height <= StageProxy::height()) {
            top = below;
        }
    }
    // The clip's drawing need not begin at its origin. With bounds.x at -100 and left at 300, the
    // clip is moved to 400 so that its visible edge lands on 300.
    ready_->move(left - bounds.x, top - bounds.y);
}

void ChampionshipArena::onReadyTick() {
    // Starting from 6, five calls only place the banner anew and the sixth ends it.
    if (--readyCounter_ > 0) {
        // The camera may still be settling on the fighters as the banner comes.
        placeReady();
        return;
    }
    if (bar_) {
        bar_->setCountDownTimeByType(BattleCommonValueBar::kFightCountdown, BattleCommonValueBar::kFullTime);
    }
    endReady();
}

// Can be called with no banner up, as tearDown() does when the countdown has already run out. The
// counter is reset for the next bout.
void ChampionshipArena::endReady() {
    if (ready_) {
        ready_->removeFromParent();
        ready_->dispose();
        ready_ = {};
    }
    readyTick_->stop();
    readyCounter_ = kReadySeconds;
}

void ChampionshipArena::tearDown() {
    endReady();
    // If the role leaves while the banner's file is still loading, its completion must not start
    // the banner outside the arena.
    SourceCache::getInstance().removeEventListener(SourceCache::COMPLETE, this,
                                                   &ChampionshipArena::onReadyLoaded);
    // Asks for the existing view, because resultView() would build one just to close it.
    if (MacthOverView* view = SerGymkSingleController::getInstance().existingResultView();
        view && view->isPop()) {
        view->setIsPop(false);
    }
    if (bar_ && bar_->isPop()) {
        bar_->setIsPop(false);
    }
    barShown_ = false;
    // Must come before the fighters are cleared: the opponent's record is needed to take the
    // listeners off it.
    listenToFighters({}, false);
    opponent_ = {};
    secondFighter_ = {};
}

} // namespace korivan
