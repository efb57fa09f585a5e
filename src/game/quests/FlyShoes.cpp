/*
 * A teleport request, raised by an event or by the button of the offer, goes out as message 30090.
 * Its reply serves to tell the player of a refusal or to open the window for missing stones. What
 * the role does at the other end comes in a separate push, 30027, and is handed to `AutoWalk`
 * after a delay.
 */
#include "game/quests/FlyShoes.hpp"

#include "base/isListed.hpp"
#include "core/CodeText.hpp"
#include "core/ErrorStrUtil.hpp"
#include "game/quests/AutoWalk.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/records.hpp"
#include "game/quests/view/JingdowinNoticePanel.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kFly = 30090;
constexpr int kActOnTarget = 30027;
/// Time for the new scene to appear.
constexpr int kLandingMs = 1500;

constexpr std::array kOfferingQuests{20410, 20419, 40170};
/// The server knows this NPC's place only under its other id.
constexpr int kNpcWithoutPlace = 10217;
constexpr int kNpcWithPlace = 20203;

constexpr int kNoStone = 1;
constexpr CodeText kRefusals[] = {
    {2, "该任务不能传送!"},
    {3, "npc不存在!"},
    {4, "怪物不存在!"},
    {5, "传送失败!"},
    {6, "护送任务不能传送!"},
    {7, "副本类地图不能传送!"},
    {8, "挂机区没有开放，不能传送"},
    {10, "战斗状态不能传送!"},
    {18, "双修状态不能传送"},
    {37, "诛魔阵不能传送"},
    {38, "开天阵不能传送"},
    {39, "温泉里，无法传送"},
    {41, "在诛魔中，无法传送"},
    {43, "婚宴场景内不能使用传送石"},
    {44, "洞房场景内无法使用传送石"},
    {45, "竞技场无法使用传送石"},
};
/// These have the texts of every teleport.
constexpr std::array kSharedRefusals{11, 12, 13, 14, 15, 16, 21, 22, 31, 32, 33, 34, 35, 36};

} // namespace

FlyShoes::FlyShoes(const Ref<AutoWalk>& walk) : walk_(walk) {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(kFly, this, &FlyShoes::onResult);
    socket.addCmdListener(kActOnTarget, this, &FlyShoes::actAfterLanding);
    dispatcher.addEventListener(EventName::TASK_USE_SHOES, this, &FlyShoes::use);
    dispatcher.addEventListener(EventName::SHOW_JINGDOWIN_BUY, this, &FlyShoes::showJingdowinBuy);
}

FlyShoesUse FlyShoes::useFor(int questId, const TaskTipVO& target) {
    // Target 10217 is sent as 20203, other ids as they are. A target at neither an NPC nor a
    // monster keeps the type that the record starts with.
    FlyShoesUse use{.id = target.id == kNpcWithoutPlace ? kNpcWithPlace : target.id, .taskId = questId};
    if (target.isAtNpc()) {
        use.type = FindVo::kNpc;
    } else if (target.isAtMonster()) {
        use.type = FindVo::kMonster;
    }
    return use;
}

void FlyShoes::offer(const TaskVO& quest) {
    // The model is asked last, so a quest that is not listed or not yet ready does not reach that
    // check.
    if (quest.state() != QuestState::ReadyToHandIn || !isListed(kOfferingQuests, quest.id) ||
        !TaskDataModel::getInstance().checkYunUsedInDic(quest)) {
        return;
    }
    // The flight goes to the quest's first target, so a listed quest must have at least one.
    const FlyShoesUse flight = useFor(quest.id, *quest.taskTips.front());
    Alert::show("亲爱的玩家，使用游戏的传送功能可以帮您更加快速地完成任务哦！", "温馨提示", Alert::kNotice,
                {this, [this, flight] { dispatcher.dispatchEvent(EventName::TASK_USE_SHOES, flight); }}, {},
                "立即传送");
}

void FlyShoes::use(const FlyShoesUse& use) {
    CustomSocket::getInstance().sendMessage(kFly, CCMD30090{use.taskId, use.type, use.id});
}

void FlyShoes::onResult(const SCMD30090& reply) {
    const int code = reply.a_result;
    const std::string refusal =
        isListed(kSharedRefusals, code) ? ErrorStrUtil::getTransmitStr(code) : textOfCode(kRefusals, code);
    // Code 1 stands in neither list of refusals, since it opens a window instead of showing a
    // text.
    if (code == kNoStone) {
        showJingdowinBuy();
    } else if (!refusal.empty()) {
        Message::show(refusal);
    }
}

void FlyShoes::actAfterLanding(const SCMD30027& push) {
    // The push is copied because the call runs 1500 ms after this handler has returned. No tile is
    // passed, so a monster that is not found then sets off no walk.
    flyAndAutoFight_.start(kLandingMs, {this, [this, push] { walk_->actOn(push.b_id, push.a_type, {}); }});
}

void FlyShoes::showJingdowinBuy() {
    if (!jingdowinNotice_) {
        jingdowinNotice_ = makeScaled<JingdowinNoticePanel>();
    }
    jingdowinNotice_->setIsPop(true);
}

} // namespace korivan
