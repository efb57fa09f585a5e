#include "game/dialog/DialogController.hpp"

#include "core/ErrorStrUtil.hpp"
#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "display/Stage.hpp"
#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/answerActions.hpp"
#include "game/dialog/events.hpp"
#include "game/dialog/records.hpp"
#include "game/dialog/view/DialogView.hpp"
#include "game/dialog/view/DialogueView.hpp"
#include "game/guide/GuidedQuest.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/guide/events.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/quests/records.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

constexpr int kAccept = 30003;
constexpr int kHandIn = 30004;
constexpr int kQuestTalk = 30007;
constexpr int kAcceptAndHandIn = 30008;
constexpr int kTalk = 32000;
constexpr int kQuestPages = 32001;

/// The types of the NPCs that lead straight into their dungeon, unless a quest has business with them.
constexpr std::array kDungeonKeepers{20220, 20245, 20304, 20352};
constexpr int kFirstTradeRun = 81000;
constexpr int kLastTradeRun = 81010;
/// The guide arrow points the way to this quest, and so goes when it is accepted.
constexpr int kArrowedQuest = 40510;
constexpr double kTalkingDistance = 200;

constexpr std::string_view kEscortQuestion =
    "运镖将切换为阵营模式，可能会被劫镖，三倍运镖时间为<font color='#00FF00'> 每天00:00;14:00;19:00</font>"
    "现在{0}三倍运镖时间，确定押镖？";

void accept(int questId) {
    send(kAccept, CCMD30003{questId, 0});
    if (questId == kArrowedQuest) {
        TaskArrowStatic::getInstance().removeArrow();
    }
}

bool isDungeonKeeper(int npcId) {
    const Ref<NPCVo> npc = SceneManager::getInstance().getNPC(npcId);
    return npc && std::ranges::find(kDungeonKeepers, npc->typeId) != kDungeonKeepers.end();
}

} // namespace

void DialogController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(kTalk, this, &DialogController::onTalk);
    socket.addCmdListener(kQuestPages, this, &DialogController::onQuestPages);
    socket.addCmdListener(kAcceptAndHandIn, this,
                          [this](const SCMD30008& reply) { onHandedIn(reply.a_code); });
    socket.addCmdListener(kHandIn, this, [this](const SCMD30004& reply) { onHandedIn(reply.a_code); });

    dispatcher.addEventListener(EventName::SHOW_NPC_DIALOG, this, [this](int npcId) {
        talksAtTheEndOfAWalk_ = !Stage::getInstance().isAnsweringPlayer();
        send(kTalk, CCMD32000{npcId});
    });
    dispatcher.addEventListener(EventName::TASK_ACCEPT_IMMEDIATE, this, &DialogController::acceptAtOnce);
    dispatcher.addEventListener(EventName::TASK_TALK2NPC, this, [](const QuestTalk& talk) {
        send(kQuestTalk, CCMD30007{talk.taskId, talk.npcId});
    });
    dispatcher.addEventListener(EventName::INTOSCENE, this, &DialogController::hide);
}

void DialogController::onTalk(const SCMD32000& talk) {
    const auto dialog = make<NPCDialogueVo>(talk, ownRole().career);
    npcID_ = dialog->npcId;
    isWalksTalk_ = std::exchange(talksAtTheEndOfAWalk_, false);
    dispatcher.dispatchEvent(EventName::CUR_NPC_ID, npcID_);
    if (isDungeonKeeper(npcID_) && !dialog->hasActionableQuest()) {
        dispatcher.dispatchEvent(EventName::ENTER_DUNGEON, dialog->lastField);
    } else {
        show(dialog);
    }
}

void DialogController::onQuestPages(const SCMD32001& pages) {
    const TaskDataModel& quests = TaskDataModel::getInstance();
    const auto dialog = make<NPCDialogueVo>(pages);
    const Ref<TaskVO> offered = quests.getCanTaskById(dialog->taskId);
    dialog->award = offered ? offered : quests.getReceivedTaskById(dialog->taskId);
    npcID_ = dialog->npcId;
    isWalksTalk_ = false;
    show(dialog);
}

void DialogController::onHandedIn(int code) {
    if (code == kQuestSuccess) {
        dispatcher.dispatchEvent(EventName::TASK_SHOW_EFFECT, QuestEffect::kCompleted);
    } else {
        Message::show(ErrorStrUtil::getTaskStr(code));
    }
}

void DialogController::show(const Ref<NPCDialogueVo>& dialog) {
    if (TaskController::getInstance().guideBlocksDialog()) {
        return;
    }
    if (!view_) {
        makeView();
    }
    // A talk that the player asked for opens at once. One that comes by itself, at the end of a walk that the
    // guide took, does not come over a window that came in turn and is in use, as the lantern riddle or 日常
    // at entry: it waits behind it, and a tap on its way to that window reaches it. Nor does the talk at the
    // end of a walk to an NPC come over a window that the player opened on the way, as 日常: it would close
    // it under the finger meant for it; it waits until no window stands open.
    const bool isGuides = std::exchange(TaskDataModel::getInstance().isTalkOfTheGuide, false);
    const bool isWalks = std::exchange(isWalksTalk_, false);
    const int openingsAtTheWalksStart =
        std::exchange(TaskDataModel::getInstance().windowOpeningsAtTheWalksStart, -1);
    const bool openedOnTheWay = isWalks && openingsAtTheWalksStart >= 0 &&
                                PopManage::getInstance().openings() > openingsAtTheWalksStart;
    const bool isAsked =
        Stage::getInstance().isAnsweringPlayer() || CustomSocket::getInstance().isAnsweringPlayersRequest();
    // The talk that the player went up to an NPC for, or asked of one beside the role, comes before an
    // event's invitation that came by itself meanwhile, as the hot spring's at its hour; that one waits.
    if (!isGuides || isAsked) {
        stepInvitationAsideForTalk();
    }
    if (!view_->isPop() && isGuides && !isAsked && isTurnTaken()) {
        openInTurn(view_);
        if (!view_->isPop()) {
            watchTheWaitingTalk();
        }
    } else if (view_->isPop() || isAsked || !openedOnTheWay || !waitsBehindOpenWindows(view_)) {
        view_->setIsPop(true);
    } else {
        watchTheWaitingTalk();
    }
    addGuiders(*dialog);
    view_->setData(dialog);
}

void DialogController::makeView() {
    view_ = makeScaled<DialogView>();
    view_->addEventListener(TaskEvent::SELECT, this, [](const TaskEvent& quest) {
        send(kQuestPages, CCMD32001{quest.npcId, quest.id});
    });
    view_->addEventListener(DialogEvent::CLICK_ANSWER, this, &DialogController::clickAnswerHandler);
    // While the player talks, the windows that come by themselves, as an event's invitation, wait for the
    // talk to end rather than come over its answers.
    view_->addEventListener(PopContainer::OPEN_CONTAINER, this, [this] {
        MapManager::getInstance().removeEventListeners(this);
        SceneManager::getInstance().addEventListener(SceneManager::ROLE_POS_CHANGE, this,
                                                     &DialogController::closeIfFar);
        holdInvitationsWhileTalking(*view_, true);
    });
    view_->addEventListener(PopContainer::CLOSE_CONTAINER, this, [this] {
        SceneManager::getInstance().removeEventListeners(this);
        holdInvitationsWhileTalking(*view_, false);
    });
}

void DialogController::addGuiders(const NPCDialogueVo& dialog) {
    const NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    for (const TaskNodeVo& quest : dialog.taskList) {
        const bool leadsToStore =
            quest.id == DialogGuide::kShopQuest ||
            (quest.id == DialogGuide::kWarehouseQuest && quest.state == TaskNodeVo::kUnderWay);
        if ((guide.npcToShopSprite && leadsToStore) ||
            (guide.npcToCopySprite && quest.id == DialogGuide::kDungeonQuest)) {
            view_->addGuider(quest.id);
        }
    }
}

void DialogController::clickAnswerHandler(const DialogEvent& event) {
    const NPCDialogueVo& dialog = *event.dialog;
    switch (event.node.type) {
    case DialogueTypeConst::TRIGGER: acceptWithCheck(dialog.taskId); break;
    case DialogueTypeConst::FINISH: handIn(dialog.taskId); break;
    case DialogueTypeConst::TRIGGER_AND_FINISH: send(kAcceptAndHandIn, CCMD30008{dialog.taskId}); break;
    case DialogueTypeConst::TALK_EVENT: send(kQuestTalk, CCMD30007{dialog.taskId, dialog.npcId}); break;
    default: followAnswer(event.node, dialog.npcId);
    }
}

void DialogController::acceptAtOnce(const ImmediateAccept& order) {
    if (!order.carColor) {
        acceptWithCheck(order.taskId);
    } else if (order.taskId >= kFirstTradeRun && order.taskId <= kLastTradeRun) {
        send(kAccept, CCMD30003{order.taskId, *order.carColor});
    }
}

void DialogController::acceptWithCheck(int questId) {
    if (isEscortQuest(questId)) {
        const bool isTriple = TaskDataModel::getInstance().currentTransportDartVo.has_value();
        const std::string question =
            StringTool::changeTxt(kEscortQuestion, isTriple ? "<font color='#FF0000'>是</font>"
                                                            : "<font color='#FF0000'>不是</font>");
        Alert::show(question, "运镖提示", Alert::kQuestion, {this, [questId] { accept(questId); }}, {},
                    "确定", "拒绝");
    } else if (questId > 0) {
        accept(questId);
    }
}

void DialogController::handIn(int questId) {
    send(kHandIn, CCMD30004{questId});
    if (questId == GuidedQuest::KNOW_DAILY_TASK) {
        dispatcher.dispatchEvent(EventName::TASK_GUIDER_INFO, questId);
    }
}

void DialogController::closeIfFar() {
    const SceneManager& scene = SceneManager::getInstance();
    const Ref<NPCVo> npc = scene.getNPC(npcID_);
    if (!npc || !scene.rolePos()) {
        return;
    }
    const Point gap = *scene.rolePos() - TileUtil::centreOf({npc->x, npc->y});
    if (gap.x * gap.x + gap.y * gap.y <= kTalkingDistance * kTalkingDistance) {
        return;
    }
    if (view_ && view_->isPop()) {
        hide();
    } else {
        dropTheWaitingTalk();
    }
}

// The talk at the end of a walk that waits for a window to close is what the walk led to. The player who
// meanwhile walks off, taps the ground, an NPC or a monster, or sets off somewhere else has left it behind:
// it does not come when the window closes.
void DialogController::watchTheWaitingTalk() {
    SceneManager::getInstance().addEventListener(SceneManager::ROLE_POS_CHANGE, this,
                                                 &DialogController::closeIfFar);
    MapManager& walks = MapManager::getInstance();
    walks.addEventListener(MapManager::INIT, this, &DialogController::dropTheWaitingTalk);
    walks.addEventListener(MapManager::CANCEL, this, &DialogController::dropTheWaitingTalk);
}

void DialogController::dropTheWaitingTalk() {
    SceneManager::getInstance().removeEventListeners(this);
    MapManager::getInstance().removeEventListeners(this);
    if (view_ && !view_->isPop()) {
        stopWaiting(*view_);
    }
}

void DialogController::hide() {
    if (view_) {
        view_->setIsPop(false);
    }
}

bool DialogController::isTaskDialogOpen() const {
    return view_ && view_->isPop() && view_->isTaskDialog;
}

std::optional<Rect> DialogController::shownTalk() const {
    if (!view_ || !view_->isPop() || !view_->isOnStage() || !view_->visible() || view_->alpha() <= 0) {
        return std::nullopt;
    }
    return view_->stageBounds();
}

void DialogController::whenDialogueFinishes(Callback<> then) {
    afterDialogue_ = std::move(then);
    if (!std::exchange(hearsDialogue_, true)) {
        DialogueView::getInstance().addEventListener(DialogueView::DIALOGUE_FINISH, this,
                                                     [this] { std::exchange(afterDialogue_, {})(); });
    }
}

} // namespace korivan
