/*
 * Takes the own role into a scene in steps, each started by the answer to the one before. A portal
 * or a dungeon entrance sends 12005; its answer becomes INTOSCENE, which either refreshes the
 * present scene or drops it and loads another map. Once the map is built and its background is in,
 * 12002 asks for the contents, which go into the model at once or, in a story dungeon, after
 * GENMA_BLACK. `replies_` is off from the moment a scene is left until the new background is in,
 * and that state also tells whether the present scene is usable.
 */
#include "game/sync/SceneChange.hpp"

#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "game/battlefield/events.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/events.hpp"
#include "game/map/MapFile.hpp"
#include "game/map/MapFileLoader.hpp"
#include "game/map/MonsterVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/session/EnthrallmentController.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/IMain.hpp"
#include "game/session/events.hpp"
#include "game/sync/DungeonExit.hpp"
#include "game/sync/SceneLoadProgress.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/conversions.hpp"
#include "game/sync/events.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Loop.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/ResLoading.hpp"
#include "ui/windows/damagedAppFile.hpp"
#include "ui/windows/openInTurn.hpp"

namespace korivan {
namespace {

constexpr int kAskContents = 12002;
constexpr int kAskBattlefieldState = 23003;
constexpr int kAskStageNotice = 31010;
constexpr int kPreloadDelayMs = 10'000;
/// How far the start-up screen's bar stands once the first map file is in.
constexpr int kStartUpPercent = 90;

// Fills the model from one answer. The records are the same kinds that later broadcasts bring one
// at a time, so both can share the converters.
void addContents(const SCMD12002& contents, SceneManager& model) {
    for (const ExitNode& exit : contents.a_exitList) {
        model.addExit(exitOf(exit));
    }
    for (const SCMD12003& player : contents.b_playerList) {
        model.addPlayer(playerOf(player));
    }
    for (const SCMD12007& monster : contents.c_monList) {
        model.addMonster(monsterOf(monster));
    }
    for (const NPCNode& npc : contents.d_npcList) {
        model.addNPC(npcOf(npc));
    }
    for (const SCMD12301& jewel : contents.e_jewelList) {
        model.addJewelElement(jewelOf(jewel));
    }
}

// Kinds in the list hide the rows and others show them: kind 7 is found once, so `shown` is false;
// kind 1 is not found, so it is true.
void showActivityRowsFor(int sceneKind) {
    constexpr int kKindsWithoutRows[] = {2, 7, 11, 14, 18, 19, 20, 21};
    const bool shown = std::ranges::count(kKindsWithoutRows, sceneKind) == 0;
    ActivityController::showActivityRows(shown);
}

} // namespace

SceneChange::SceneChange(Ref<SceneReplies> replies, Ref<DungeonExit> dungeonExit)
    : replies_(std::move(replies)),
      dungeonExit_(std::move(dungeonExit)),
      progress_(make<SceneLoadProgress>()),
      mapLoader_(make<MapFileLoader>()) {}

SceneChange::~SceneChange() = default;

void SceneChange::init() {
    scene().addEventListener(MapEvent::LOADMAP_COMPLETE, this, &SceneChange::onBackgroundIn);
    scene().addEventListener(MapEvent::TRIGGER_EXIT, this, &SceneChange::onPortal);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &SceneChange::onIntoScene);
    dispatcher.addEventListener(EventName::GENMA_BLACK, this, &SceneChange::applyContents);
    dispatcher.addEventListener(EventName::ENTRANCE_FB, this, [](int id) { send(12005, CCMD12005{id}); });

    mapLoader_->addEventListener(MapFileLoader::PROGRESS, progress_, &SceneLoadProgress::onMapProgress);
    mapLoader_->addEventListener(MapFileLoader::LOADED, this, &SceneChange::onMapLoaded);
    mapLoader_->addEventListener(MapFileLoader::FAILED, this, &SceneChange::onMapFailed);

    // Heard straight from the socket, unlike 12002: the answer must also get through while
    // `replies_` is off, for instance after a failed map load.
    CustomSocket::getInstance().addCmdListener(12005, this, &SceneChange::handler12005);
    replies_->on(12002, this, &SceneChange::handler12002);
}

void SceneChange::onPortal(const MapEvent& portal) {
    // A portal that triggers again before the answer sends nothing more. Requests from ENTRANCE_FB
    // do not pass this check.
    if (!std::exchange(isExiting_, true)) {
        send(12005, CCMD12005{portal.clickId});
    }
}

void SceneChange::handler12005(const SCMD12005& reply) {
    // Cleared for a refusal too, or portals would stay dead after it.
    isExiting_ = false;
    if (GameManager& game = GameManager::getInstance(); !game.isInWorld()) {
        game.gameState = GameManager::kInWorld;
        dispatcher.dispatchEvent(EventName::GAME_START);
    }
    // `a_result` is 0 for a refusal and otherwise the id of the scene. `d_name` changes its
    // meaning with it: the text of the refusal, or the scene's name.
    if (reply.a_result == 0) {
        dispatcher.dispatchEvent(EventName::INTOSCENE_FAILED);
        Alert::show(reply.d_name);
        return;
    }
    own().x = reply.b_x;
    own().y = reply.c_y;
    // `onMapFailed` takes the path of the map, and the values for another try, from the model.
    model().resID = reply.e_resId;
    dispatcher.dispatchEvent(EventName::INTOSCENE, {reply.a_result, reply.d_name, reply.e_resId});
    // With 2 and 5 the message says that this is today's 2nd entry of at most 5; a count of 0
    // shows nothing.
    if (reply.f_times > 0) {
        systemMessage(StringTool::changeTxt("您今天第{0}次进入副本，每日最高可进入副本{1}次",
                                            reply.f_times.value, reply.g_alltimes.value));
    }
    own().setPKgroup(reply.h_pkGroup);
}

void SceneChange::onIntoScene(const IntoScene& entry) {
    // Contents still waiting for a stage notice belong to the entry before and must not end up in
    // this one.
    waitingContents_.reset();
    model().sceneName = entry.name;
    dispatcher.dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
    // The listeners are off while a map is loading and after its load has failed.
    if (entry.id == model().currentId && replies_->isOn()) {
        enterAgain(entry);
    } else {
        leaveFor(entry);
    }
}

// The map, its background and the listeners stay. The elements are cleared because the answer to
// this request adds the contents anew, and the loading screen stands at 100% until they are in.
void SceneChange::enterAgain(const IntoScene& entry) {
    model().clearElement();
    send(kAskContents);
    progress_->showComplete(entry.name);
}

void SceneChange::leaveFor(const IntoScene& entry) {
    // An event's invitation belongs to the scene in which it came; the first entry of a run leaves none.
    if (!isFirstArrival_) {
        putAwayInvitations();
    }
    model().dispose();
    scene().removeFromParent();
    // Broadcasts during the load would otherwise change a model that has just been emptied.
    replies_->stop();
    model().currentId = entry.id;
    // Must come before the load: it zeroes the byte counts that the loader's progress events then
    // fill.
    progress_->begin(entry.name, entry.resId);
    mapLoader_->load(entry.resId);
}

void SceneChange::onMapLoaded(const Ref<SceneInfoVo>& map) {
    // The start-up screen may be gone by now, or there may be no main object, so both are checked.
    if (const IMain* main = Instances::service<IMain>(); main != nullptr && main->loading()) {
        main->loading()->setProgress(kStartUpPercent, 100);
    }
    // `leaveFor` took the scene view off its layer; index 0 puts it back beneath whatever else
    // lies there.
    LayerManager::sceneLayer()->addChildAt(Ref<Scene>(&scene()), 0);
    model().buildScene(map);
}

// A map file from the app's own folder cannot be mended by another download, so that case gets its
// own message and no retry. Either way `replies_` stays off, which makes a later entry into the
// same scene load everything again.
void SceneChange::onMapFailed() {
    progress_->hide();
    if (const std::string map = MapFile::mapPath(model().resID); isAppFolderFile(map)) {
        showDamagedAppFile(map);
        return;
    }
    const auto tryAgain = [this] {
        // The alert may be answered late. If another entry has brought a scene in by then, the
        // listeners are on and that scene must not be thrown away.
        if (!replies_->isOn()) {
            leaveFor({model().currentId, model().sceneName, model().resID});
        }
    };
    Alert::show("您当前网络状况不佳，请刷新后重试！", "", Alert::kNotice, {this, tryAgain});
}

void SceneChange::onBackgroundIn() {
    send(kAskContents);
    // The answer to the request is heard through `replies_`, so from here on the listeners have to
    // be on.
    replies_->start();
}

void SceneChange::handler12002(const SCMD12002& reply) {
    // Kept even when it is applied right away, since `applyContents` takes the contents from this
    // field in both cases.
    waitingContents_ = reply;
    if (model().sceneKind() == SceneKind::kStoryDungeon) {
        send(kAskStageNotice);
    } else {
        applyContents();
    }
}

void SceneChange::applyContents() {
    // Emptying the field while reading it means that a repeated GENMA_BLACK cannot add the same
    // contents twice.
    const std::optional<SCMD12002> contents = std::exchange(waitingContents_, std::nullopt);
    if (!contents) {
        return;
    }
    addContents(*contents, model());
    // The model starts after it has been filled, and the loading screen goes away last, so the
    // player does not see a scene without its contents.
    model().start();
    progress_->hide();
    announceArrival();
    LocalCacheManager::getInstance().check();
    // The flag falls at the first filled scene, not at the first request; from then on `leaveFor`
    // also puts away invitations.
    if (std::exchange(isFirstArrival_, false)) {
        finishFirstArrival();
    }
}

// Runs for each filled scene, a refreshed one included. One of the two battlefield events goes out
// every time, so listeners also get LEVEL_JINGJICHANG on the way from one ordinary scene to
// another.
void SceneChange::announceArrival() {
    TaskController::getInstance().continueFindPath();
    const bool isBattlefield = model().sceneKind() == SceneKind::kBattlefield;
    dispatcher.dispatchEvent(isBattlefield ? EventName::ENTER_TNTO_JINGJICHANG
                                           : EventName::LEVEL_JINGJICHANG);
    showActivityRowsFor(model().sceneKind());
    dungeonExit_->showButtonIfDungeon();
    TaskController::getInstance().repeatTaskDataFresh();
}

void SceneChange::finishFirstArrival() {
    send(kAskBattlefieldState);
    // The preload waits ten seconds after the first arrival.
    Loop::getInstance().delay(kPreloadDelayMs, {this, &SceneChange::preloadLevelBand});
    if (EnthrallmentController& playTime = EnthrallmentController::getInstance(); playTime.isNeedWait()) {
        playTime.showEnthrallment();
    }
    if (own().lev() > 1) {
        LocalCacheManager::getInstance().check();
    }
}

// The level is read when the delay ends, so a level gained in the meantime counts.
void SceneChange::preloadLevelBand() {
    model().perLoadMapSource(model().mapsToPreload(own().lev()));
}

} // namespace korivan
