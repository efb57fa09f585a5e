/*
 * Turns requests from the bus, the settings window and other callers into server messages, and the
 * answers into changes of the model, the scene's auto-fight flag and the window. A switch leaves
 * through requestSwitch(), and the flag changes only when onSwitched() receives the answer. The
 * settings window is built lazily: methods that call hangView() create it, while those that test
 * hangView_ leave it unbuilt. init() must have run before any answer can arrive here or the area
 * icon can be used.
 */
#include "game/autofight/AutoMFController.hpp"

#include "core/CodeText.hpp"
#include "display/Tween.hpp"
#include "game/autofight/HangAreaIcon.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/autofight/events.hpp"
#include "game/autofight/view/HangSelectSceneView.hpp"
#include "game/autofight/view/HangView.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/events.hpp"
#include "game/sync/SceneController.hpp"
#include "game/sync/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/messages/toastResult.hpp"

namespace korivan {
namespace {

constexpr int kAskSettings = 26002;
// In this scene requestSwitch() sends nothing and shows a message instead.
constexpr int kSiegeScene = 800;
/// The first skill of career 1; each further career's is `kCareerSkillStep` higher.
constexpr int kFirstCareerSkill = 25001;
constexpr int kCareerSkillStep = 100;

// Looked up by the state that comes with a refused switch: 3, for instance, tells the player that
// the dead cannot auto-fight.
constexpr CodeText kRefusals[] = {
    {1, "账号异常！"},       {3, "死亡状态不能挂机！"}, {4, "灰名状态不能挂机！"},
    {5, "已经是挂机状态！"}, {6, "打坐状态不能挂机！"}, {7, "醍醐灌顶不能挂机！"},
};

} // namespace

AutoMFController::AutoMFController() : hangManger(HangManager::getInstance()) {}

void AutoMFController::init() {
    areaIcon_ = make<HangAreaIcon>();
    dispatcher.addEventListener(EventName::SHOW_UI_HANG, this, &AutoMFController::showPanel);
    dispatcher.addEventListener(EventName::AOTO_FIGHT, this, &AutoMFController::aotoFight);

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(26001, this, &AutoMFController::onMonsterList);
    socket.addCmdListener(26002, this, &AutoMFController::onSettings);
    socket.addCmdListener(26003, this, &AutoMFController::onSwitched);
    // The answer to a save changes nothing.
    socket.addCmdListener(26004, this, [] {});
    socket.addCmdListener(26005, this, &AutoMFController::onTimeBought);
}

const Ref<HangView>& AutoMFController::hangView() {
    // Building and wiring happen together, once, so each window event has a single listener here.
    if (!hangView_) {
        hangView_ = makeScaled<HangView>();
        hangView_->addEventListener(HangView::MSG_SCMD26001, this, &AutoMFController::getAllMonsterInfo);
        hangView_->addEventListener(HangView::MSG_SCMD26003, this, &AutoMFController::requestSwitch);
        // The request is built from the model when the event fires, so the window's edits must
        // already be in hangSetVo() by then.
        hangView_->addEventListener(HangView::MSG_SCMD26004, this,
                                    [this] { send(26004, saveRequestOf(hangManger.hangSetVo())); });
        hangView_->addEventListener(HangView::MSG_SCMD26005, this,
                                    [](int amount) { send(26005, CCMD26005{amount}); });
    }
    return hangView_;
}

bool AutoMFController::isHangViewOpen() const {
    return hangView_ && hangView_->isPop();
}

void AutoMFController::showPanel() {
    if (refusedByCrossServerShield()) {
        return;
    }
    // Asked even when the window is already open, so that it is brought up to date; a closed one
    // opens without waiting for the answer.
    send(kAskSettings);
    if (!isHangViewOpen()) {
        hangView()->setIsPop(true);
    }
}

void AutoMFController::closePanel() {
    if (isHangViewOpen()) {
        hangView_->setIsPop(false);
    }
}

void AutoMFController::stopAutoFight() {
    // Goes through the window, whose MSG_SCMD26003 event is what reaches requestSwitch().
    hangView()->setAutoFight(CCMD26003::kOff);
}

void AutoMFController::autoFightMonsterById(int typeId) {
    hangView()->autoFightMonsterById(typeId);
}

void AutoMFController::slideHangView(double x) {
    constexpr double kSlideSeconds = 0.3;
    if (isHangViewOpen()) {
        Tween::to(hangView_, kSlideSeconds, {.x = x});
    }
}

void AutoMFController::showHangScenes() {
    if (!hangScenes_) {
        hangScenes_ = makeScaled<HangSelectSceneView>();
        // The listener is added only on the first build, so one choice is passed to the bus once
        // however often the window is reopened.
        hangScenes_->addEventListener(MapEvent::TRIGGER_EXIT, this, [this](const MapEvent& choice) {
            dispatcher.dispatchEvent(EventName::HANG_NPC_INTO_SCENE, choice.clickId);
        });
    }
    hangScenes_->setIsPop(true);
}

void AutoMFController::aotoFight() {
    // The flag read here is the one that onSwitched() sets from the server's answer.
    if (!SceneManager::getInstance().isAutoFight()) {
        hangView()->setAutoFight(CCMD26003::kOn);
    }
}

void AutoMFController::getAllMonsterInfo() {
    send(26001, CCMD26001{SceneManager::getInstance().currentId});
}

void AutoMFController::requestMissingData() {
    // The list may still describe a scene the role has left, so a filled list is good only if its
    // scene id matches. An empty one is asked for again on each call.
    if (hangManger.curSceneID != SceneManager::getInstance().currentId || hangManger.monsterList().empty()) {
        getAllMonsterInfo();
    }
    if (!hangManger.hangSetVo().isSet) {
        send(kAskSettings);
    }
}

void AutoMFController::addHangArrow() {
    if (hangView_) {
        hangView_->addGJarrow();
    }
}

void AutoMFController::updateBattleMode() {
    if (hangView_) {
        hangView_->setBattleModeSelected();
    }
}

void AutoMFController::disposeTimeStep() {
    // Needs init() to have run, since that is where the icon is made.
    areaIcon_->remove();
}

void AutoMFController::requestSwitch(int state) {
    // The wanted state is not looked at, so both checks hold back a stop as well as a start.
    if (refusedByCrossServerShield()) {
        return;
    }
    if (SceneManager::getInstance().currentId == kSiegeScene) {
        Message::show("攻城战不能使用该功能");
        return;
    }
    send(26003, CCMD26003{state});
}

void AutoMFController::onMonsterList(const SCMD26001& reply) {
    // The scene id goes in first because setMonsterList() raises its event at once, and listeners
    // must not see the new monsters under the old scene's id.
    hangManger.curSceneID = reply.a_sceneID;
    hangManger.setMonsterList(reply.b_monstList);
}

void AutoMFController::onSettings(const SCMD26002& reply) {
    // The window applies the record when the model takes it, so it has to exist by then.
    hangView();
    hangManger.setHangSetVo(hangSettingsOf(reply));
    // The exchange clears the guide's flag as it reads it, so a later settings answer does not
    // slot the skill again. This comes after setHangSetVo(), so the skill is put into the settings
    // just received.
    if (std::exchange(NoviceGuideModel::getInstance().autoPutInSkill, false)) {
        slotGuideSkill();
    }
}

void AutoMFController::slotGuideSkill() {
    const int career = ownRole().career;
    // Career 1 gets 25001 and career 3 gets 25001 + 2 * 100 = 25201, in the first slot.
    hangManger.changeSkill(kFirstCareerSkill + (career - 1) * kCareerSkillStep, 0);
    // Used without a check because onSettings(), the only caller, has built the window.
    hangView_->tickAutoUseSkill();
    hangView_->saveSet();
}

void AutoMFController::onSwitched(const SCMD26003& reply) {
    if (reply.a_succeed == SCMD26003::kOn) {
        beginAutoFight();
        return;
    }
    // Every answer other than on ends up here, refusals included, so range, flag and window are
    // reset before the reason is considered. An unlisted code resets them too, but without a
    // message.
    hangManger.hangeRange.reset();
    SceneManager::getInstance().setIsAutoFight(false);
    hangView()->showRunning(false);
    switch (reply.a_succeed) {
    case SCMD26003::kOff: announce("结束挂机！"); break;
    case SCMD26003::kRefused: announce(textOfCode(kRefusals, reply.b_state)); break;
    case SCMD26003::kNoTimeLeft: announce("挂机时间不足！"); break;
    default: break;
    }
}

void AutoMFController::beginAutoFight() {
    SceneController::getInstance().isEnterFight = false;
    SceneManager::getInstance().setIsAutoFight(true);
    // This call also builds the window if need be, which is why the lines below can use hangView_
    // directly.
    hangView()->showRunning(true);
    announce("开始挂机！");
    hangView_->setIsPop(false);
    confineToRange();
    if (hangManger.hangSetVo().autoHangTaskMonster != 0) {
        hangView_->rescanAutoMonster();
    }
}

void AutoMFController::confineToRange() {
    const SceneManager& scene = SceneManager::getInstance();
    const HangSetVO& settings = hangManger.hangSetVo();
    const int radius = settings.leavingTime;
    const bool hasRanges =
        scene.sceneKind() == SceneKind::kDemonTower || scene.sceneKind() == SceneKind::kOtherDemonTower;
    // A range needs its switch on, a radius other than 0 and one of the two demon tower scenes.
    if (settings.repairEquip == 0 || radius == 0 || !hasRanges) {
        return;
    }
    // Cleared before the role's tile is looked up, so that an unknown position leaves no range
    // rather than an old one.
    hangManger.hangeRange.reset();
    if (const std::optional<TilePoint> tile = scene.roleTilePos()) {
        const double reach = radius;
        // A square centred on the tile where the role stands at the start: radius 5 at tile (20,
        // 30) gives left 15, top 25 and sides of 10.
        hangManger.hangeRange = Rect(tile->x - reach, tile->y - reach, 2 * reach, 2 * reach);
    }
}

void AutoMFController::announce(const std::string& text) {
    dispatcher.dispatchEvent(EventName::MESSAGE, {text});
    // Nothing shows the bus notice, and the player has to learn why auto-fight did not start.
    toast(text);
}

void AutoMFController::onTimeBought(const SCMD26005& reply) {
    if (reply.a_result == SCMD26005::kBought) {
        hangManger.hangSetVo().leavingTime = reply.b_levelTime;
        if (hangView_) {
            hangView_->leavTime = reply.b_levelTime;
        }
    } else if (reply.a_result == SCMD26005::kTooLittleGold) {
        raiseSystemMessage("元宝不足");
    }
}

} // namespace korivan
