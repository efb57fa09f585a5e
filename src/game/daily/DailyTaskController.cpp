/*
 * Turns the events of the daily hub, its welfare pages and the escort windows into numbered server
 * messages, and the replies into toasts, page updates or further requests. Setting up registers
 * both directions; from then on the work is done in callbacks. The windows are made by their
 * getters when first needed, so a reply that goes through a getter can fill a page the player has
 * not opened yet. Two pieces of state link separate calls: the entry of the last transfer, held
 * until its reply, and the page picked for the hub at entry, which has to outlast the hub's
 * stepping back.
 */
#include "game/daily/DailyTaskController.hpp"
#include "ui/windows/PopContainer.hpp"

#include "core/CodeText.hpp"
#include "core/ConfigManager.hpp"
#include "core/ErrorStrUtil.hpp"
#include "core/StringTool.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/daily/DailyModel.hpp"
#include "game/daily/events.hpp"
#include "game/daily/records.hpp"
#include "game/daily/view/DailyTaskView.hpp"
#include "game/daily/view/DartGuiderView.hpp"
#include "game/daily/view/DartNPCView.hpp"
#include "game/daily/view/welfare/DailyRewardView.hpp"
#include "game/daily/view/welfare/FindExperimentView.hpp"
#include "game/daily/view/welfare/LoginRewardsView.hpp"
#include "game/festivals/records.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/role/RoleManager.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/icons/IIcon.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/windows/openInTurn.hpp"

namespace korivan {
namespace {

// The transfer and VIP tables below have no row for this code, because their handlers deal with it
// apart; the other tables hold a text for it.
constexpr int kSuccess = 1;
constexpr int kNoStone = 7;
constexpr int kDartIconPicture = 11;
constexpr double kDartIconRise = 200;
constexpr double kDartIconRiseAfterResize = 225;
constexpr double kDartIconShift = 190;
constexpr int kGoldWatchedParameter = 1;

// Read by onTransmitted, which joins the row's text with what ErrorStrUtil gives for the same
// code.
constexpr CodeText kTransmitTexts[] = {
    {3, "铜钱不足"},
    {4, "npc不存在"},
    {5, "怪物不存在"},
    {6, "传送失败"},
    {kNoStone, "无传送石"},
    {8, "副本类地图不能传送"},
    {9, "挂机区没有开放，不能传送"},
    {10, "战斗状态不能传送"},
    {37, "诛魔阵不能传送"},
    {38, "开天阵不能传送"},
    {39, "温泉里，无法传送"},
    {41, "在诛魔中，无法传送"},
    {43, "婚宴场景内无法传送"},
    {44, "洞房场景中不能传送"},
    {45, "战场不能传送"},
    {46, "新手不能传送"},
};

constexpr CodeText kOnlineRewardTexts[] = {
    {1, "领取成功"},
    {2, "数据异常"},
    {3, "不能超过领取上限"},
    {4, "七天内上线没有达到40小时"},
    {5, "七天内上线奖励已经领取"},
    {6, "三十天内上线没有达到200小时"},
    {7, "三十天内上线奖励已经领取"},
};

constexpr CodeText kVipRewardTexts[] = {
    {2, "当前没有物品可以领取！"},
    {3, "您的背包空间不足，请清理背包再领取！"},
    {4, "系统繁忙，请稍后再领取！"},
};

// Codes 8 and 9 have no row in the login table: onLoginRewardClaimed branches on both before it
// looks up a text.
constexpr int kBonusMarker = 8;
constexpr int kSilentClaim = 9;
constexpr CodeText kLoginRewardTexts[] = {
    {1, "成功领取物品"},
    {2, "系统繁忙，请稍后领取"},
    {3, "背包不足"},
    {4, "今天的奖励已领取，请明天再来领！"},
    {5, "您不是VIP玩家，不能领取"},
    {6, "数据异常"},
};

// Toasted like the other codes, but it also makes onBoxClaimed ask for the liveness again.
constexpr int kStaleLiveness = 4;
constexpr CodeText kBoxTexts[] = {
    {0, "系统错误"},       {kSuccess, "成功领取"},       {2, "活跃度不足，不可领取对应宝箱"},
    {3, "物品已领取过了"}, {kStaleLiveness, "数据过时"}, {5, "背包已满"},
};

constexpr CodeText kRecoveryTexts[] = {
    {1, "领取成功"}, {2, "元宝不足"},       {3, "已经领取过了"},
    {4, "数据异常"}, {5, "该经验不属于您"}, {6, "经商令不足"},
};

constexpr CodeText kAllRecoveryTexts[] = {
    {1, "领取成功"}, {2, "元宝不足"}, {3, "已经领取过了"}, {4, "数据异常"}, {5, "该经验不属于您"},
};

constexpr CodeText kCartTexts[] = {
    {1, "恭喜您刷镖成功！镖车品质上升！"},
    {2, "非常遗憾，您这次刷镖没有成功，镖车品质不变！"},
    {3, "刷镖NpcId不正确！"},
    {4, "当前场景不能刷镖！"},
    {5, "该刷镖点已经刷过，不能刷镖！"},
    {6, "当前镖车已经是最好品质，不能刷镖！"},
    {7, "没有刷镖令，不能刷镖！"},
    {8, "您身上没有运镖任务，不能刷镖！"},
    {9, "系统繁忙，稍后重试！"},
};

/// Whether a push counted by `counter` is past the ones that are dropped, counting it.
bool passes(int& counter) {
    // The counter stops at the limit and so cannot overflow. With a limit of 2, the first call
    // moves it from 0 to 1 and the second from 1 to 2, both giving false; the third finds 2,
    // leaves it and gives true. Each push has a counter of its own, so dropping one kind does not
    // use up another's.
    if (counter < DailyTaskController::kDroppedPushes) {
        ++counter;
        return false;
    }
    return true;
}

} // namespace

// Defined here because the header merely declares the windows and the icon, while destroying the
// Refs to them may need the complete types included above.
DailyTaskController::DailyTaskController() = default;
DailyTaskController::~DailyTaskController() = default;

// Registers listeners and sends nothing. The role info must already exist, as listenToPages
// attaches to it at once.
void DailyTaskController::init() {
    listenToPages();
    listenToReplies();
}

// Many reply handlers come through here, so a push from the server can be what makes the hub. The
// catalogue's entries are handed over at that moment, and both listeners are added inside the
// branch so that later calls do not register them again.
const Ref<DailyTaskView>& DailyTaskController::dailyTaskView() {
    if (!view_) {
        view_ = makeScaled<DailyTaskView>();
        view_->setData(DailyModel::getInstance().getDailyTaskDic());
        // The hub that opens by itself at entry shows its page each time it comes, also when it came once and
        // stepped back to wait, as the role came into a battlefield, and comes again as the role leaves it.
        view_->addEventListener(DailyTaskView::PAGES_BUILT, this, [this] {
            // Empty unless openAtEntry set it and nothing has dropped it since; then the page is
            // left to whoever opened the hub.
            if (entryPage_) {
                showEntryPage(*entryPage_);
            }
        });
        view_->addEventListener(PopContainer::CLOSE_CONTAINER, this, [this] {
            // Stepping back also arrives as a close. Dropping the page then would lose it before
            // the hub returns; keeping it after a real close would force it on a later opening.
            if (!isSteppingBack(*view_)) {
                entryPage_.reset();
            }
        });
    }
    return view_;
}

void DailyTaskController::hideExperimentIcon() {
    dailyTaskView()->getExperimentView()->hideIcon();
}

void DailyTaskController::showExperimentIcon() {
    dailyTaskView()->getExperimentView()->showIcon();
}

// Fills guider_, which callers use directly once they have called this.
const Ref<DartGuiderView>& DailyTaskController::dartGuiderView() {
    return madeOnce(guider_);
}

const Ref<DartNPCView>& DailyTaskController::dartNPCView() {
    if (!npcView_) {
        npcView_ = make<DartNPCView>();
    }
    return npcView_;
}

void DailyTaskController::hideDailyTaskView() {
    // Reads the field rather than the getter, which would make a hub just to close it.
    if (view_) {
        view_->setIsPop(false);
    }
}

void DailyTaskController::openVipView() {
    // Dropped before the hub opens: if its pages are built during the opening, the listener in
    // dailyTaskView would otherwise switch to the entry page.
    entryPage_.reset();
    dailyTaskView()->setIsPop(true);
    view_->openVip();
}

void DailyTaskController::openLoginReward() {
    entryPage_.reset();
    dailyTaskView()->setIsPop(true);
    view_->openLoginReward();
}

void DailyTaskController::openGiftList() {
    // Tested before the getter, so a refused call does not make the hub.
    if (refusedByCrossServerShield()) {
        return;
    }
    dailyTaskView()->setIsPop(true);
    view_->openGifts();
}

// The requests pass on what the event carries without checking it, since the server judges them.
void DailyTaskController::listenToPages() {
    dispatcher.addEventListener(EventName::TASK_OPEN_DAILY_WINDOW, this, &DailyTaskController::openAt);
    dispatcher.addEventListener(EventName::TASK_DAILY_TRANSMIT, this, &DailyTaskController::transmit);
    dispatcher.addEventListener(EventName::WORLD_TRANSFER, this, &DailyTaskController::transferWorld);
    dispatcher.addEventListener(EventName::WELFARE_GET_LOGINREWARDS_MESSAGES, this, [] { send(30081); });
    dispatcher.addEventListener(EventName::WELFARE_GET_LOGINREWARDS, this, [](const LoginRewardClaim& claim) {
        send(30083, CCMD30083{claim.type, claim.dayCount});
    });
    dispatcher.addEventListener(EventName::WELFARE_GET_TIMEREWARDS, this,
                                [](int kind) { send(13025, CCMD13025{kind}); });
    dispatcher.addEventListener(EventName::LOGIN_REWARDS_GET_REWARDS, this, [] { send(30077); });
    dispatcher.addEventListener(EventName::ACTIVITY_LINGQU_BOX, this,
                                [](int box) { send(38013, CCMD38013{box}); });
    dispatcher.addEventListener(EventName::FIND_DART_TASK, this, &DailyTaskController::onEscortQuest);
    dispatcher.addEventListener(EventName::TALK_TO_SPECIAL_NPC, this, [this](int npcId) {
        // Set before the window opens, so that it comes up for the NPC just addressed and not for
        // the previous one.
        dartNPCView()->setInfo(npcId);
        npcView_->setIsPop(true);
    });
    dispatcher.addEventListener(EventName::DART_REFRESH, this,
                                [](int npcId) { send(30104, CCMD30104{npcId}); });
    // The farm is a game of its own that this client does not hold; every way to it says so rather than open
    // nothing.
    dispatcher.addEventListener(EventName::FARM_BTN_CLCIK, this, [] { Message::show(kNoFarm); });
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, [this] {
        // Without an icon there is nothing to move: onEscortQuest reads the stage size afresh when
        // it makes the next one.
        if (dartIcon_) {
            const double width = dartIcon_->width();
            dartIcon_->move(StageProxy::width() / 2 - width / 2 - width,
                            StageProxy::height() - AssetManagement::getHeight(kDartIconRiseAfterResize));
        }
    });
    RoleManager::getInstance().roleInfo->addEventListener(PlayerInfoVo::CHANGE_JIN, this,
                                                          &DailyTaskController::onGoldChange);
}

// Replies that fill a page go through the getters and are kept even before the first opening.
// Liveness is the exception, see onLiveness.
void DailyTaskController::listenToReplies() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30091, this, &DailyTaskController::onTransmitted);
    socket.addCmdListener(12100, this, [this](const SCMD12100& reply) {
        dailyTaskView()->changeDailyTaskViewEnterMapNum(reply.useCopeMapList);
    });
    socket.addCmdListener(13020, this, &DailyTaskController::onOffline);
    socket.addCmdListener(13024, this,
                          [this](const SCMD13024& reply) { dailyTaskView()->setWelfareTimeData(reply); });
    socket.addCmdListener(13025, this,
                          [](const SCMD13025& reply) { toastResult(kOnlineRewardTexts, reply.result); });
    socket.addCmdListener(13063, this,
                          [this](const SCMD13063& reply) { dailyTaskView()->setVipReword(reply); });
    // Nothing is read from 15090; it serves as a signal to ask for 15091, whose reply sets the
    // state of the present button.
    socket.addCmdListener(15090, this, [] { send(15091); });
    socket.addCmdListener(15091, this,
                          [this](const SCMD15091& reply) { dailyTaskView()->setPresentBtnState(reply); });
    socket.addCmdListener(30077, this, &DailyTaskController::onVipReward);
    socket.addCmdListener(30081, this, &DailyTaskController::onLoginRewards);
    socket.addCmdListener(30083, this, &DailyTaskController::onLoginRewardClaimed);
    socket.addCmdListener(30902, this,
                          [this](const SCMD30902& reply) { dailyTaskView()->setBossData(reply); });
    socket.addCmdListener(30103, this, [this](const SCMD30103& reply) {
        dartGuiderView()->setFindNpc(reply.a_taihao, reply.b_wahuang, reply.c_huayang);
    });
    socket.addCmdListener(30104, this, &DailyTaskController::onCartRefreshed);
    socket.addCmdListener(34002, this,
                          [this](const SCMD34002& reply) { dailyTaskView()->setAffiches(reply); });
    socket.addCmdListener(38012, this, &DailyTaskController::onLiveness);
    socket.addCmdListener(38013, this, &DailyTaskController::onBoxClaimed);
    socket.addCmdListener(33006, this, &DailyTaskController::onMissedExperience);
    socket.addCmdListener(33007, this, &DailyTaskController::onRecovered);
    socket.addCmdListener(33008, this, &DailyTaskController::onAllRecovered);
}

void DailyTaskController::openAtEntry(int page) {
    if (refusedByCrossServerShield()) {
        return;
    }
    // It shows the page as it opens, now or when the window in front has gone, and asks for the dungeons'
    // counts then.
    entryPage_ = page;
    // Comes after the page is stored, because the hub may open within this call and its listener
    // then reads entryPage_.
    openInTurn(dailyTaskView());
}

// Uses view_ without the getter: the sole caller is the hub's own listener, so the hub exists.
void DailyTaskController::showEntryPage(int page) {
    view_->setDafaultIndex(page);
    view_->askEnterCounts();
}

void DailyTaskController::openAt(int page) {
    if (refusedByCrossServerShield()) {
        return;
    }
    entryPage_.reset();
    dailyTaskView()->setIsPop(true);
    view_->setDafaultIndex(page);
    // Asking the hub to open does not settle that it is open, so the counts are requested only
    // once it says so.
    if (view_->isPop()) {
        view_->askEnterCounts();
    }
}

// There is one slot for the entry: a second order before the reply replaces the first. An order
// without an entry empties it, and a missing stone then leads to a toast without the payment
// panel.
void DailyTaskController::transmit(const DailyTransmit& order) {
    transmitting_ = order.data;
    send(30091, CCMD30091{order.type, order.id, order.moneyType});
}

// Unlike transmit, this keeps nothing, and no reply to 30092 is listened for here.
void DailyTaskController::transferWorld(const WorldTransfer& order) {
    send(30092, CCMD30092{order.type, order.id, order.moneyType, order.sceneId, 0, 0});
}

void DailyTaskController::onTransmitted(const SCMD30091& reply) {
    const std::string message =
        textOfCode(kTransmitTexts, reply.a_result) + ErrorStrUtil::getTransmitStr(reply.a_result);
    // The player without a stone is offered the same destination for yuanbao or copper. The toast
    // below still follows, so code 7 gives both the panel and the message.
    if (reply.a_result == kNoStone && transmitting_) {
        DailyModel::getInstance().showChoosePanel(transmitting_);
    }
    // Cleared whatever the result, and after the panel has received it; a later reply cannot then
    // offer an old destination.
    transmitting_ = nullptr;
    if (reply.a_result != kSuccess) {
        toast(message);
    }
}

void DailyTaskController::onOffline(const SCMD13020& reply) {
    if (passes(onSCMD13020)) {
        dailyTaskView()->getExperimentView()->whenLixianReflash(reply);
    }
}

void DailyTaskController::onVipReward(const SCMD30077& reply) {
    if (reply.a_result != kSuccess) {
        toastResult(kVipRewardTexts, reply.a_result);
        return;
    }
    // An item the catalogue does not know is still won; only its name is missing.
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(reply.b_typeId);
    toast(StringTool::changeTxt("恭喜您获得{0}  x1", item ? item->goods_name : std::string()));
}

void DailyTaskController::onLoginRewards(const SCMD30081& reply) {
    if (passes(on30081)) {
        dailyTaskView()->dailyRewardView->setLoginRewardData(reply);
    }
}

// Code 8 opens the bonus and ends here. Code 9 skips the toast, then fails the success test, so
// nothing happens. Code 1 toasts and marks the reward of the replied type as taken. Codes without
// a row, apart from those two, get the fallback text.
void DailyTaskController::onLoginRewardClaimed(const SCMD30083& reply) {
    if (reply.a_result == kBonusMarker) {
        ButtomController::showbonus();
        return;
    }
    if (reply.a_result != kSilentClaim) {
        toast(textOfCode(kLoginRewardTexts, reply.a_result, "领取物品结果不在协议内！请联系开发人员！"));
    }
    if (reply.a_result == kSuccess) {
        dailyTaskView()->dailyRewardView->getLoginRewardView()->HasGetReward(reply.b_type);
    }
}

void DailyTaskController::onLiveness(const SCMD38012& reply) {
    // Only the liveness page asks; a reply without a hub has nowhere to go.
    if (view_) {
        view_->setActivityData(reply);
    }
}

void DailyTaskController::onBoxClaimed(const SCMD38013& reply) {
    toastResult(kBoxTexts, reply.a_result);
    // In both cases the liveness on show is out of date, after a claim or because the server says
    // so. The answer to 38012 arrives in onLiveness.
    if (reply.a_result == kSuccess || reply.a_result == kStaleLiveness) {
        send(38012);
    }
}

void DailyTaskController::onMissedExperience(const SCMD33006& reply) {
    if (passes(SCMD33006Fla)) {
        dailyTaskView()->getExperimentView()->getAllData(reply);
    }
}

void DailyTaskController::onRecovered(const SCMD33007& reply) {
    toastResult(kRecoveryTexts, reply.a_result);
    const Ref<FindExperimentView>& page = dailyTaskView()->getExperimentView();
    // The page hears of a refusal as well as a success; the toast alone would leave it unaware
    // that its request has ended.
    if (reply.a_result == kSuccess) {
        page->whenGetExperimentSuccesful();
    } else {
        page->whenGetExperimentRefused();
    }
}

void DailyTaskController::onAllRecovered(const SCMD33008& reply) {
    toastResult(kAllRecoveryTexts, reply.a_result);
    // The page is not told directly. A success asks for the whole list again, and the reply
    // reaches the page through onMissedExperience, passing the same counter as the pushes.
    if (reply.a_result == kSuccess) {
        send(33006);
    }
}

void DailyTaskController::onEscortQuest(const DartTask& news) {
    // Any result but 1 takes the icon away. With 1 the icon is made anew, while the guider opens
    // only if the news carries the quest's data.
    if (news.result != 1) {
        removeDartIcon();
        return;
    }
    if (news.vo) {
        dartGuiderView()->setAward(news.vo->copper, news.vo->experience);
        guider_->setIsPop(true);
        // The reply to 30103 fills in the guider's NPC states through setFindNpc.
        send(30103);
    }
    // Repeated news of a held quest would otherwise leave the earlier icon on the layer beside the
    // new one.
    removeDartIcon();
    dartIcon_ = AssetManagement::scaleDisPlay(IconFactory::createItemIcon(kDartIconPicture, 0, "", "1"));
    dartIcon_->setName("dartIcon");
    dartIcon_->setButtonMode(true);
    onTap(dartIcon_, {this, &DailyTaskController::toggleDartGuider});
    // Read after scaling, as the position depends on the final size. On a stage 1000 wide, an icon
    // 60 wide gets x = 500 - 30 - 60 + 190 = 600.
    const double width = dartIcon_->width();
    // On the logical stage: on a large screen the device's pixels would put it below the bottom edge.
    dartIcon_->move(StageProxy::width() / 2 - width / 2 - width + kDartIconShift,
                    StageProxy::height() - AssetManagement::getHeight(kDartIconRise));
    LayerManager::giftLayer()->addChild(dartIcon_);
}

void DailyTaskController::removeDartIcon() {
    // Does nothing without an icon, so callers need not test. The field is emptied last, which
    // also makes the resize listener pass over it.
    if (dartIcon_) {
        dartIcon_->removeEventListeners(this);
        dartIcon_->removeFromParent();
        dartIcon_->dispose();
        dartIcon_ = nullptr;
    }
}

void DailyTaskController::toggleDartGuider() {
    dartGuiderView()->togglePop();
    // Tested after the toggle: the states are requested when the tap opened the guider, not when
    // it closed it.
    if (guider_->isPop()) {
        send(30103);
    }
}

void DailyTaskController::onCartRefreshed(const SCMD30104& reply) {
    toastResult(kCartTexts, reply.a_result);
    // Only a successful refresh updates the bag and the NPC window. The steps after it run for
    // every code: the NPC window closes, and the guider opens and asks for the current states.
    if (reply.a_result == kSuccess) {
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
        dartNPCView()->refreshInfo();
    }
    dartNPCView()->setIsPop(false);
    dartGuiderView()->setIsPop(true);
    send(30103);
}

void DailyTaskController::onGoldChange() {
    // The parameter is read at each change of gold, not once at the start. The reply to 15091
    // updates the present button.
    if (ConfigManager::getInstance().parameters["t"].toInt() == kGoldWatchedParameter) {
        send(15091);
    }
}

} // namespace korivan
