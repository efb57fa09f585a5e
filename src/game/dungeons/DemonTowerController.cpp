/*
 * Runs the tower's client side: it turns scene changes, panel events and server messages into
 * panel updates and requests. init registers the lasting listeners, prepare builds the views on
 * first need, and listenInTower adds the panel's events only while a tower scene is entered. On
 * entry the panel is reset and the skill levels and progress are requested, and the replies fill
 * it. Handlers that touch a view call prepare first, because a message may come before any view
 * exists. Leaving sends 43002, while the full clean-up waits for the next scene.
 */
#include "game/dungeons/DemonTowerController.hpp"

#include "base/SingleGuard.hpp"
#include "base/isListed.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "display/events.hpp"
#include "game/dungeons/SingleCopyController.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/dungeons/view/CountdownPanel.hpp"
#include "game/dungeons/view/DemonTowerFinishedPanel.hpp"
#include "game/dungeons/view/DemonTowerPanel.hpp"
#include "game/dungeons/view/DemonTowerSelectPage.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/map/MonsterVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/Global.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/records.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/events.hpp"
#include "ui/messages/keptClearOfCards.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

// Hit point messages are shown on the panel only for monsters of these two types.
constexpr std::array kRopeTypes{46901, 46917};
constexpr int kLongRun = 71;
constexpr int kTeamPkMode = 4;
constexpr int kPeace = 1;
constexpr double kHudX = 5;
constexpr double kHudY = 150;
constexpr int kExitButtonShift = 15;

enum Leave : std::int8_t { kShortRun = 0, kLongRunDone = 1, kBeforeTheEnd = 2 };

// Codes 1 and 6 are absent because onUseSkill handles success and the non-leader case itself.
constexpr std::array<CodeText, 6> kUseTexts{{{0, "操作失败"},
                                             {2, "魔力值不足"},
                                             {3, "技能等级不足"},
                                             {4, "缚魔索已被破坏"},
                                             {5, "已达到召唤上限"},
                                             {7, "技能冷却中"}}};
// Indexed by skill number, so the order must stay rope, then skills 1 to 3. The rope's text has no
// level to fill in.
constexpr std::array<const char*, 4> kCalled{"修复成功", "召唤{0}级舞姬成功", "召唤{0}级术者成功",
                                             "召唤{0}级斗士成功"};
// Codes 1 and 4 are absent because onUpgradeSkill handles them itself.
constexpr std::array<CodeText, 4> kUpgradeTexts{
    {{0, "操作失败"}, {2, "魔力值不足"}, {3, "技能等级达到上限"}, {5, "已达到最高等级"}}};
constexpr std::array<const char*, 4> kUpgraded{"恭喜成功将缚魔索升级为{0}", "成功将舞姬升级为{0}级舞姬",
                                               "成功将术者升级为{0}级术者", "成功将斗士升级为{0}级斗士"};
constexpr std::array<CodeText, 5> kEarlyTexts{{{0, "操作失败！"},
                                               {1, "召唤成功！"},
                                               {2, "请先把当前的怪物清除完毕！"},
                                               {3, "您不是队长，不能加速刷怪！"},
                                               {4, "这已是最后一波怪了！"}}};
// A result code of 43008, not a wave number; its text is in the table above.
constexpr int kLastWave = 4;
constexpr std::array<CodeText, 2> kClaimTexts{{{1, "领取成功"}, {2, "当前没有奖励可领取"}}};
constexpr int kClaimed = 1;

constexpr int kSuccess = 1;
constexpr int kUseNotLeader = 6;
constexpr int kUpgradeNotLeader = 4;
constexpr int kRope = 0;
constexpr int kLastSkill = 3;

bool isTowerScene(int sceneId) {
    const int base = baseSceneId(sceneId);
    return base == DemonTowerController::kSoloScene || base == DemonTowerController::kTeamScene;
}

// Checked before a skill number from the server is used as an index; a negative or too large one
// would make at() throw.
bool isSkill(int skill) {
    return skill >= kRope && skill <= kLastSkill;
}

// The server counts the rope as skill 0, while the panel has its own item id for it. Skills 1 to 3
// have the same number on both sides. skillOfItem is the way back.
int itemOfSkill(int skill) {
    return skill == kRope ? DemonTowerItem::kRope : skill;
}

int skillOfItem(int item) {
    return item == DemonTowerItem::kRope ? kRope : item;
}

} // namespace

DemonTowerController::DemonTowerController() {
    guardSingle(typeid(DemonTowerController));
}

DemonTowerController::~DemonTowerController() = default;

void DemonTowerController::init() {
    dispatcher.addEventListener(EventName::INTOSCENE, this, &DemonTowerController::onIntoScene);
    dispatcher.addEventListener(EventName::DEMONTOWER_SINGLER, this, &DemonTowerController::openSolo);
    dispatcher.addEventListener(EventName::DEMONTOWER_MULTIPLAYER, this, &DemonTowerController::enterTeam);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(43000, this, &DemonTowerController::onMessage);
    socket.addCmdListener(43001, this, &DemonTowerController::onGoing);
    socket.addCmdListener(43003, this, &DemonTowerController::onFinished);
    socket.addCmdListener(43004, this, &DemonTowerController::onLoadSkillInfo);
    socket.addCmdListener(43005, this, &DemonTowerController::onUseSkill);
    socket.addCmdListener(43006, this, &DemonTowerController::onUpgradeSkill);
    socket.addCmdListener(43008, this, &DemonTowerController::on43008Handler);
    socket.addCmdListener(12083, this, &DemonTowerController::onKeyHPFixed);
    socket.addCmdListener(12081, this, &DemonTowerController::onKeyHPChanged);
    socket.addCmdListener(22018, this, &DemonTowerController::onReceiveDemonOrder);
    socket.addCmdListener(22019, this, &DemonTowerController::onGetDemonOrder);
}

// Can be called any number of times; only the first call builds the views. They are then kept for
// later visits.
void DemonTowerController::prepare() {
    if (hasInit_) {
        return;
    }
    panel_ = make<DemonTowerPanel>();
    // Its buttons are tapped through the fight: a card that comes by itself keeps off them.
    keepCardsClearOf(panel_);
    // On a small screen it reaches down to where the text pops rest, at the left above the chat: they wait
    // under it, where the 提示 of one lay over its lower lines and buttons.
    NotificationsManager::getInstance().keepPopsClearOf(panel_);
    finishedPanel_ = make<DemonTowerFinishedPanel>();
    countdownPanel_ = make<CountdownPanel>();
    selectPage_ = makeScaled<DemonTowerSelectPage>();
    hasInit_ = true;
}

DemonTowerPanel& DemonTowerController::panel() {
    prepare();
    return *panel_;
}

DemonTowerSelectPage& DemonTowerController::selectPage() {
    prepare();
    return *selectPage_;
}

void DemonTowerController::listenInTower(bool on) {
    // Going from one tower scene straight into another asks for the same state twice, and this
    // keeps the listeners from being added again.
    if (on == listening_) {
        return;
    }
    listening_ = on;
    if (on) {
        dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &DemonTowerController::onScreenSize);
        dispatcher.addEventListener(EventName::DEMONTOWER_CALL, this, &DemonTowerController::onCall);
        dispatcher.addEventListener(EventName::DEMONTOWER_UPGRADE, this, &DemonTowerController::onUpgrade);
        dispatcher.addEventListener(EventName::DEMONTOWER_LEAVE, this, &DemonTowerController::onLeave);
        dispatcher.addEventListener(EventName::DEMONTOWER_REFRESH, this, &DemonTowerController::onRefresh);
    } else {
        dispatcher.removeEventListener(EventName::SCREENSIZE_CHANGE, this,
                                       &DemonTowerController::onScreenSize);
        dispatcher.removeEventListener(EventName::DEMONTOWER_CALL, this, &DemonTowerController::onCall);
        dispatcher.removeEventListener(EventName::DEMONTOWER_UPGRADE, this, &DemonTowerController::onUpgrade);
        dispatcher.removeEventListener(EventName::DEMONTOWER_LEAVE, this, &DemonTowerController::onLeave);
        dispatcher.removeEventListener(EventName::DEMONTOWER_REFRESH, this, &DemonTowerController::onRefresh);
    }
}

void DemonTowerController::openSolo() {
    prepare();
    // The page opens at once and is filled when the reply to 22018 reaches onReceiveDemonOrder.
    selectPage_->setIsPop(true);
    send(22018);
}

void DemonTowerController::enterTeam() {
    // Only the request is sent here; the panel and the exit button follow when INTOSCENE reports
    // the tower scene.
    send(12005, CCMD12005{kTeamScene});
}

void DemonTowerController::onIntoScene(const IntoScene& scene) {
    // The camera keeps the rope that the role guards in sight above the chat and the bottom bar.
    SceneManager::getInstance().setGuardedPlace(isTowerScene(scene.id) ? std::optional(CountdownPanel::kRope)
                                                                       : std::nullopt);
    if (!isTowerScene(scene.id)) {
        listenInTower(false);
        // This runs on every scene change, so a player who has not used the tower does not get its
        // views built just to be hidden.
        if (!hasInit_) {
            return;
        }
        panel_->disappear();
        finishedPanel_->disappear();
        backToQuestTracker();
        if (exitButton_) {
            exitButton_->removeFromParent();
        }
        if (countdownPanel_->visible()) {
            countdownPanel_->stop();
            countdownPanel_->setVisible(false);
        }
        return;
    }
    prepare();
    listenInTower(true);
    // The reset comes before the requests, so the replies to 43004 and 43001 fill a blank panel
    // and are not wiped by it.
    panel_->ResetAllData();
    loadSkillInfo();
    // Created on the first visit and then reused. Leaving the tower only takes it off the layer,
    // so it is added again below.
    if (!exitButton_) {
        exitButton_ = AssetManagement::scaleDisPlay(Reflection::createInstance("ExitDemonTower"));
        exitButton_->setName("ExitDemonTower");
        exitButton_->move(Global::leaveFubenBtnPosX(), Global::leaveFubenBtnPosY());
        exitButton_->addEventListener(MouseEvent::MOUSE_DOWN, this, &DemonTowerController::onExitButtonClick);
    }
    if (!LayerManager::uiLayer()->contains(exitButton_)) {
        LayerManager::uiLayer()->addChild(exitButton_);
    }
    // Puts the button at its shifted place, 15 to the right of the position given at creation,
    // provided that SceneManager already names the tower as the current scene.
    onScreenSize();
    showupPanel();
    going();
    // Makes the exit button work again after a finished run.
    isFinished_ = false;
    const PlayerBaseVo& role = ownRole();
    // Applies to the team tower only, and only to a role that has a team and is not in peace mode;
    // others keep their mode.
    if (baseSceneId(scene.id) == kTeamScene && role.team > 0 && role.pkmode != kPeace) {
        ButtomController::getInstance().changePKmode(kTeamPkMode);
    }
}

void DemonTowerController::onScreenSize() {
    prepare();
    // The listener is added only for the tower, but onIntoScene also calls this directly, so the
    // current scene is checked here.
    if (!isTowerScene(SceneManager::getInstance().currentId)) {
        return;
    }
    if (exitButton_) {
        exitButton_->move(Global::leaveFubenBtnPosX() + kExitButtonShift, Global::leaveFubenBtnPosY());
    }
    panel_->move(kHudX, AssetManagement::getHeight(kHudY));
}

void DemonTowerController::showupPanel() {
    prepare();
    TaskFollowController::getInstance().hideViews();
    panel_->move(kHudX, AssetManagement::getHeight(kHudY));
    panel_->showup();
}

void DemonTowerController::backToQuestTracker() {
    // The tracker stays hidden while SingleCopyController still has its own notice.
    if (!SingleCopyController::getInstance().containSingleNotice()) {
        TaskFollowController::getInstance().showViews();
    }
}

void DemonTowerController::useSkill(int skill) {
    send(43005, CCMD43005{static_cast<Int8>(skill)});
}

void DemonTowerController::upgradeSkill(int skill) {
    send(43006, CCMD43006{static_cast<Int8>(skill)});
}

void DemonTowerController::loadSkillInfo() {
    send(43004);
}

void DemonTowerController::going() {
    send(43001);
}

void DemonTowerController::onCall(int item) {
    // The panel sends its item id, which must become the server's skill number first: the rope's
    // id turns into 0.
    useSkill(skillOfItem(item));
}

void DemonTowerController::onUpgrade(int item) {
    upgradeSkill(skillOfItem(item));
}

void DemonTowerController::onRefresh() {
    send(43008);
}

void DemonTowerController::onLeave(int waves) {
    // The border belongs to the long run: 71 waves send 1, and 70 send 0.
    send(43002, CCMD43002{waves >= kLongRun ? kLongRunDone : kShortRun});
    panel_->disappear();
    finishedPanel_->disappear();
    backToQuestTracker();
}

void DemonTowerController::onExitButtonClick() {
    // Once onFinished has run, the button does nothing until the tower is entered again.
    if (isFinished_) {
        return;
    }
    Alert::show("您是否确定要退出诛魔阵?", "", Alert::kYesNo,
                {this,
                 [this] {
                     // Nothing is sent or hidden until the player says yes. Code 2 tells this
                     // early exit from the two that onLeave sends.
                     send(43002, CCMD43002{kBeforeTheEnd});
                     panel_->disappear();
                     panel_->ResetAllData();
                     finishedPanel_->disappear();
                     backToQuestTracker();
                 }},
                {}, "是", "否");
}

void DemonTowerController::onMessage(const SCMD43000& notice) {
    prepare();
    // One message carries one changed number, and a_type says which; unknown types are ignored.
    // onGoing sets the same four numbers together.
    switch (notice.a_type) {
    case 0: panel_->updateNumberOfAttacked(notice.b_value); break;
    case 1: panel_->updateMana(notice.b_value); break;
    case 2: panel_->updatePoint(notice.b_value); break;
    case 3: panel_->updateNumberOfCalled(notice.b_value); break;
    default: break;
    }
}

void DemonTowerController::onGoing(const SCMD43001& reply) {
    prepare();
    panel_->updateNumberOfAttacked(reply.a_total);
    panel_->startCountdown(reply.b_less);
    panel_->updateMana(reply.c_mana);
    panel_->updatePoint(reply.d_point);
    panel_->updateNumberOfCalled(reply.e_called);
    // A total of 0 also starts the separate countdown, with the same remaining time as the panel.
    // It is stopped first, so that a repeated reply restarts it.
    if (reply.a_total == 0) {
        countdownPanel_->stop();
        countdownPanel_->start(reply.b_less);
    }
}

void DemonTowerController::onFinished(const SCMD43003& notice) {
    prepare();
    // A negative number is shown as 0; cast directly, -1 would become 4294967295 with a 32-bit
    // unsigned.
    const auto unsignedOf = [](int value) { return static_cast<unsigned>(std::max(value, 0)); };
    finishedPanel_->showup(unsignedOf(notice.a_total), unsignedOf(notice.b_exp), unsignedOf(notice.c_sprite),
                           unsignedOf(notice.d_point));
    panel_->ResetAllData();
    // The notice of the first wave's coming, if it still stands, is no longer so and would lie on the totals.
    countdownPanel_->stop();
    // From here on the exit button no longer asks to leave.
    isFinished_ = true;
}

void DemonTowerController::onLoadSkillInfo(const SCMD43004& reply) {
    prepare();
    const std::array<std::pair<int, int>, 4> levels{{{DemonTowerItem::kRope, reply.a_key},
                                                     {1, reply.b_skill1},
                                                     {2, reply.c_skill2},
                                                     {3, reply.d_skill3}}};
    for (const auto& [item, level] : levels) {
        // A level of 0 or less is skipped, which leaves the item as the reset showed it.
        if (level > 0) {
            panel_->setSkillLevel(item, level);
        }
    }
}

void DemonTowerController::onUseSkill(const SCMD43005& reply) {
    prepare();
    const int skill = reply.b_skill;
    if (reply.a_result == kSuccess) {
        // A success for an unknown skill number is dropped without a message.
        if (!isSkill(skill)) {
            return;
        }
        if (skill == kRope) {
            // Only the rope's cooldown is started here; the other skills just get a message.
            panel_->runCD();
            toast(kCalled.at(0));
        } else {
            // The reply has no level, so the one last set on the panel is used. Skill 2 at level 3
            // reads 召唤3级术者成功.
            toast(StringTool::changeTxt(kCalled.at(static_cast<std::size_t>(skill)),
                                        panel_->getSkillLevel(skill)));
        }
    } else if (reply.a_result == kUseNotLeader) {
        if (skill == kRope) {
            toast("您不是队长不能修复缚魔索");
        } else if (isSkill(skill)) {
            toast("您不是队长不能召唤护卫");
        }
    } else {
        toast(textOfCode(kUseTexts, reply.a_result));
    }
}

void DemonTowerController::onUpgradeSkill(const SCMD43006& reply) {
    prepare();
    const int skill = reply.b_skill;
    if (reply.a_result == kSuccess) {
        if (!isSkill(skill)) {
            return;
        }
        // The panel needs its item id, while the text below is indexed by the plain skill number.
        // The new level is stored here, so later summon messages name it.
        panel_->setSkillLevel(itemOfSkill(skill), reply.c_level);
        toast(StringTool::changeTxt(kUpgraded.at(static_cast<std::size_t>(skill)), reply.c_level));
    } else if (reply.a_result == kUpgradeNotLeader) {
        if (skill == kRope) {
            toast("您不是队长不能升级缚魔索");
        } else if (isSkill(skill)) {
            toast("您不是队长不能升级护卫");
        }
    } else {
        toast(textOfCode(kUpgradeTexts, reply.a_result));
    }
}

void DemonTowerController::on43008Handler(const SCMD43008& reply) {
    prepare();
    // No further wave can be called early after this code, so the panel's button is turned off.
    // The text is shown as for any other code.
    if (reply.a_result == kLastWave) {
        panel_->setRefreshDisable();
    }
    toast(textOfCode(kEarlyTexts, reply.a_result));
}

void DemonTowerController::onKeyHPFixed(const SCMD12083& reply) {
    prepare();
    const Ref<MonsterVo> monster = SceneManager::getInstance().getMonster(reply.a_id);
    // The monster may be missing from the scene, or be one the panel does not follow; both are
    // ignored.
    if (monster && isListed(kRopeTypes, monster->typeId)) {
        panel_->updateHp(reply.b_hp, reply.c_maxHp);
    }
}

void DemonTowerController::onKeyHPChanged(const SCMD12081& reply) {
    prepare();
    const Ref<MonsterVo> monster = SceneManager::getInstance().getMonster(reply.a_id);
    if (monster && isListed(kRopeTypes, monster->typeId)) {
        // This message has no maximum, so it is taken from the monster itself, unlike in
        // onKeyHPFixed.
        panel_->updateHp(reply.b_hp, monster->maxHp());
    }
}

void DemonTowerController::onReceiveDemonOrder(const SCMD22018& reply) {
    prepare();
    selectPage_->resetData(reply);
}

void DemonTowerController::onGetDemonOrder(const SCMD22019& reply) {
    toast(textOfCode(kClaimTexts, reply.a_result));
    if (reply.a_result == kClaimed) {
        prepare();
        selectPage_->congratulate();
        // Asks for the page's data again, since the claim has changed it; the reply goes through
        // resetData.
        send(22018);
    }
}

} // namespace korivan
