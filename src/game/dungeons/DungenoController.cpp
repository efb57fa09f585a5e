/*
 * Keeps the exit button, tracker page, statues and layer timer in step with the player's scene.
 * Each scene change clears the statues, then either sets up the layer or, if the exit button is
 * still up, tears the dungeon display down. Entering a layer sends requests whose replies fill the
 * panel and place the statues; lastLayer_ names the layer a statue reply is laid out for. Leaving
 * and jumping are requested here, and the display follows with the next scene change. The panel is
 * made in init(), and the handlers use it without a null check.
 */
#include "game/dungeons/DungenoController.hpp"

#include "base/SingleGuard.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "core/events.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/dungeons/view/DungenoPanel.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/events.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/FigurePage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/Global.hpp"
#include "game/sync/records.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Clock.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

// 辟地阵: layer N is scene 1000 + N. 开天阵: layer N is scene 1045 + N.
constexpr int kEarthFirst = 1000;
constexpr int kEarthLast = 1030;
constexpr int kSkyFirst = 1046;
constexpr int kSkyLast = 1065;
constexpr int kSkyBase = 1045;
/// Below this id the exit button and its question are those of 辟地阵.
constexpr int kEarthBelow = 1031;
constexpr int kTimerMs = 1000;
constexpr int kPointsLevel = 39;
constexpr int kPeace = 1;
constexpr int kTeamMode = 4;
constexpr int kPanelTab = 1;

constexpr int kExitDone = 1;
constexpr int kExitBusy = 2;

constexpr int kJumpRefused = 0;
constexpr int kJumpTooFewIngots = 1;
constexpr int kJumpDone = 2;
constexpr int kJumpsUsedUp = 3;

bool isInside(int scene) {
    // Two separate ranges: ids 1031 to 1045 lie in neither dungeon.
    return (scene >= kEarthFirst && scene <= kEarthLast) || (scene >= kSkyFirst && scene <= kSkyLast);
}

bool isLastLayer(int scene) {
    return scene == kEarthLast || scene == kSkyLast;
}

int layerOf(int scene) {
    // Scene 1012 gives 12 and scene 1050 gives 5. Meant for ids that pass isInside().
    return scene <= kEarthLast ? scene - kEarthFirst : scene - kSkyBase;
}

double nowSeconds() {
    return static_cast<double>(Clock::getInstance().now()) / 1000.0;
}

} // namespace

DungenoController::DungenoController() {
    guardSingle(typeid(DungenoController));
}

DungenoController::~DungenoController() = default;

void DungenoController::init() {
    const std::vector<Spot> earthSpots{{8, 19}, {8, 24}, {8, 29}, {13, 19}, {18, 19}};
    // Statues stand on even layers. Here the even ids 1002 to 1030 are layers 2 to 30.
    for (int scene = kEarthFirst + 2; scene <= kEarthLast; scene += 2) {
        pot_[scene] = earthSpots;
    }
    const std::vector<Spot> skySpots{{7, 18}, {7, 24}, {12, 18}};
    // The base 1045 is odd, so even layers have odd ids: 1047 is layer 2 and 1065 is layer 20.
    for (int scene = kSkyFirst + 1; scene <= kSkyLast; scene += 2) {
        pot_[scene] = skySpots;
    }

    dispatcher.addEventListener(EventName::DUNGENO_TRANSFER, this, &DungenoController::offerTransfer);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &DungenoController::onIntoScene);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(35000, this, &DungenoController::onAwardInfoHandler);
    socket.addCmdListener(35001, this, &DungenoController::onExitResultHandler);
    socket.addCmdListener(35002, this, &DungenoController::onLordInfoHandler);
    socket.addCmdListener(35004, this, &DungenoController::onTimeInfoHandler);
    socket.addCmdListener(35003, this, &DungenoController::onTransferHandler);
    socket.addCmdListener(35005, this, &DungenoController::onUpdateHonorHandler);

    panel_ = make<DungenoPanel>(Callback<>{this, &DungenoController::openPoints},
                                Callback<>{this, &DungenoController::askForNextLayer});
    panel_->setNextLayerVisible(!isLastLayer(baseSceneId(SceneManager::getInstance().currentId)));

    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &DungenoController::placeExitButton);
}

void DungenoController::transfer(int layer) {
    send(35003, CCMD35003{.a_target = static_cast<Int16>(layer)});
}

void DungenoController::onIntoScene(const IntoScene& scene) {
    const int id = baseSceneId(scene.id);
    removeStatues();
    if (isInside(id)) {
        enterLayer(id);
    } else if (exitButton_ && exitButton_->parent()) {
        leaveDungeon();
    }
}

void DungenoController::enterLayer(int scene) {
    if (!exitButton_) {
        buildExitButton(scene);
    }
    const Ref<Sprite> layer = LayerManager::windowLayer();
    // False when the player goes from layer to layer, so the tracker page is not put in again each
    // time.
    if (exitButton_ && layer && !layer->contains(exitButton_)) {
        // Beneath every window: a window still open from the way here (the world map) stays in front of it.
        layer->addChildAt(exitButton_, 0);
        dispatcher.dispatchEvent(EventName::TASKFOLLOW_REPLACE,
                                 {.index = kPanelTab, .replaceName = "通关奖励", .replaceSprite = panel_});
    }
    // lastLayer_ survives leaving the dungeon, so coming back to the same layer does not ask for
    // the rewards again.
    if (scene != lastLayer_) {
        send(35000);
    }
    // Must be stored before the statue reply comes: onLordInfoHandler() finds the spots by it.
    lastLayer_ = scene;
    const PlayerBaseVo& role = ownRole();
    // A player in a team who is not at peace is switched to team mode; one at peace is left alone.
    if (role.team > 0 && role.pkmode != kPeace) {
        ButtomController::getInstance().changePKmode(kTeamMode);
    }
    if (layerOf(scene) % 2 == 0) {
        send(35002);
    }
    panel_->setNextLayerVisible(!isLastLayer(scene));
}

void DungenoController::leaveDungeon() {
    exitButton_->removeFromParent();
    // Dropped, not just hidden, so the next entry builds the button that belongs to the dungeon
    // entered.
    exitButton_ = {};
    dispatcher.dispatchEvent(EventName::TASKFOLLOW_REINIT_TOTASK);
    stopTimer();
}

void DungenoController::buildExitButton(int scene) {
    exitButton_ = AssetManagement::scaleDisPlay(
        Reflection::createInstance(scene < kEarthBelow ? "ExitDungenoButton" : "ExitZhuxianButton"));
    // If no button came back, enterLayer() finds exitButton_ still empty and leaves the tracker
    // page out too.
    if (!exitButton_) {
        return;
    }
    exitButton_->setName("exitDungenoButton");
    if (const Ref<Sprite> sprite = exitButton_.as<Sprite>()) {
        sprite->setButtonMode(true);
    }
    placeExitButton();
    exitButton_->addEventListener(MouseEvent::MOUSE_DOWN, this, &DungenoController::askToExit);
}

void DungenoController::placeExitButton() {
    if (exitButton_) {
        exitButton_->move(Global::leaveFubenBtnPosX(), Global::leaveFubenBtnPosY());
    }
}

void DungenoController::removeStatues() {
    // The scene is told first, while lords_ still lists what it has to take away.
    SceneManager::getInstance().removeDungenoLord(lords_);
    lords_.clear();
}

void DungenoController::onAwardInfoHandler(const SCMD35000& reply) {
    panel_->showRewards(reply.a_result, reply.c_exp, reply.d_sprite, reply.b_honor);
}

void DungenoController::onExitResultHandler(const SCMD35001& reply) {
    if (reply.a_result == kExitDone) {
        return;
    }
    toast(reply.a_result == kExitBusy ? "系统繁忙，请稍后重试" : "错误码未定义，请找GM");
}

void DungenoController::onLordInfoHandler(const SCMD35002& reply) {
    // A second reply for the same layer replaces the statues instead of doubling them.
    removeStatues();
    const auto spots = pot_.find(lastLayer_);
    // Layers without spots, the odd ones, get no statues even if a reply comes.
    if (spots == pot_.end()) {
        return;
    }
    // With 3 spots and 5 records the first 3 are shown; with fewer records the later spots stay
    // empty.
    const std::size_t shown = std::min(spots->second.size(), reply.a_records.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const SCMDLordInfo& lord = reply.a_records[i];
        const Ref<DungenoLord> statue =
            make<DungenoLord>(lord.a_level, lord.f_name, lord.g_guild, lord.b_realmId, lord.c_classes,
                              lord.d_sex, lord.e_glowType);
        // Spot {8, 19} becomes the point (240, 570).
        statue->move(spots->second[i].first * kSpotUnit, spots->second[i].second * kSpotUnit);
        lords_.push_back(statue);
    }
    SceneManager::getInstance().addDungenoLord(lords_);
}

void DungenoController::onTimeInfoHandler(const SCMD35004& notice) {
    const double now = nowSeconds();
    // a_time counts as what is left and b_total as what is spent, both in seconds. With 100 left
    // and 20 spent, the start lies 20 seconds back and the total is 120, so a tick one second
    // later shows 99 and 21. Working from the clock keeps late ticks from adding up to an error.
    layerStart_ = now - notice.b_total;
    layerTotal_ = static_cast<double>(notice.a_time) + notice.b_total;
    stopTimer();
    TimerManager::getInstance().add(kTimerMs, {this, &DungenoController::tick});
}

void DungenoController::tick() {
    const double spent = nowSeconds() - layerStart_;
    // The closing tick still reaches the panel, with the time left at 0 or just below.
    if (spent >= layerTotal_) {
        stopTimer();
    }
    panel_->showTime(layerTotal_ - spent, spent);
}

void DungenoController::stopTimer() {
    TimerManager::getInstance().remove({this, &DungenoController::tick});
}

void DungenoController::onTransferHandler(const SCMD35003& reply) {
    switch (reply.a_result) {
    case kJumpRefused: toast("无法跳到此层"); break;
    // Both results carry the balance b_less, so the ingot count is also refreshed when the jump
    // failed for lack of ingots.
    case kJumpTooFewIngots:
    case kJumpDone: RoleManager::getInstance().roleInfo->setGlod(reply.b_less); break;
    case kJumpsUsedUp: toast("辟地阵次数已满，无法进入"); break;
    default: break;
    }
}

void DungenoController::onUpdateHonorHandler(const SCMD35005& notice) {
    RoleManager::getInstance().roleInfo->setRongyu(notice.a_honor);
}

void DungenoController::askToExit() {
    const bool earth = baseSceneId(SceneManager::getInstance().currentId) < kEarthBelow;
    // The button is not removed here; onIntoScene() does that once the player is elsewhere.
    Alert::show(earth ? "您确定要退出辟地阵吗?" : "您确定要退出开天阵吗?", "", Alert::kYesNo,
                {this, [] { send(35001); }});
}

void DungenoController::askForNextLayer() {
    Alert::show("确定立刻进入下一层？", "", Alert::kYesNo,
                {this, [] {
                     // Read when the answer comes, not when the question is put, so it counts from
                     // the layer the player is on by then.
                     const int next = baseSceneId(SceneManager::getInstance().currentId) + 1;
                     // The last layers are never asked for by this button.
                     if (next != kEarthLast && next != kSkyLast) {
                         send(12005, CCMD12005{.a_id = next});
                     }
                 }});
}

void DungenoController::openPoints() {
    if (ownRole().lev() < kPointsLevel) {
        toast("等级到39级才能使用积分功能");
        return;
    }
    FigureController::getInstance().openOn(FigurePage::kPoints);
}

void DungenoController::offerTransfer(int sceneId) {
    // Expects an id of at least 1000; a lower one would wrap round as unsigned.
    const auto layer = static_cast<unsigned>(sceneId - kEarthFirst);
    // Multiplied before dividing, in whole numbers: scene 1010 is layer 10 and costs 50 / 3 = 16.
    const unsigned price = layer * 5 / 3;
    Alert::show(StringTool::changeTxt("您确定要花费{0}元宝进入辟地阵{1}层？", price, layer), "",
                Alert::kYesNo, {this, [this, layer] { transfer(static_cast<int>(layer)); }});
}

} // namespace korivan
