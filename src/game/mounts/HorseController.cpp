/*
 * Runs the mount system between its windows, HorseManager and the server. Window events become
 * numbered requests, and the replies either fill HorseManager or end in a message, often followed
 * by requests for the data that has just changed. The windows are made when first needed, so reply
 * handlers test the window members before using them. Requests and replies are tied together by
 * little state: a page waiting for the mount list, the last soul operation and the flags for a
 * received list and an opened window. Two timer jobs fetch experience regularly and refresh the
 * mount's bag item after a delay.
 */
#include "game/mounts/HorseController.hpp"

#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "game/bag/BagController.hpp"
#include "game/crossserver/events.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/view/HorseAppendView.hpp"
#include "game/mounts/view/HorseCatchSoulPanel.hpp"
#include "game/mounts/view/HorseFeedView.hpp"
#include "game/mounts/view/HorseView.hpp"
#include "game/pets/PetController.hpp"
#include "game/pets/mountRenameWindow.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/RoleController.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Below this level the mount window stays shut and the player gets a toast.
constexpr int kFirstMountLevel = 11;
constexpr int kExperiencePeriodMs = 5 * 60 * 1000;
// Delay between a change of the mount and the refresh of its bag item.
constexpr int kBagRefreshMs = 4000;
// Type and subtype together pick out the mounts among the goods, both for the add panel and for
// the bag refresh.
constexpr int kMountType = 10;
constexpr int kMountSubtype = 22;
// From this ladder on, the message about missing training material names 封灵神符 instead of 封印符.
constexpr int kSpiritTalismanLadder = 4;

// These pages work on the fighting mount and so cannot be shown properly before the mount list has
// come.
bool needsFightingMount(int page) {
    return page == HorseView::kEvolve || page == HorseView::kTrain;
}

constexpr CodeText kFightTexts[] = {
    {0, "失败"},         {1, "成功"},         {2, "坐骑不存在"},       {3, "坐骑不存在"},
    {4, "坐骑已经休息"}, {5, "坐骑已经出战"}, {6, "出战坐骑不能丢弃 "}};
constexpr CodeText kFeedTexts[] = {
    {0, "失败"},       {1, "侍奉成功"},       {2, "坐骑不存在"},     {3, "坐骑等级不能超过玩家等级"},
    {4, "物品不存在"}, {5, "坐骑不归您所有"}, {6, "物品类型不正确"}, {7, "女神丝袜数量不足"}};
// Has no row for 1, since onRidden() returns on success before it looks for a text.
constexpr CodeText kRideTexts[] = {{0, "失败"},
                                   {2, "坐骑不存在"},
                                   {3, "坐骑不属于您"},
                                   {4, "当前状态无法骑乘"},
                                   {5, "运镖(跑商)不能上坐骑"},
                                   {6, "战场内不能使用坐骑"},
                                   {7, "辟地阵不能上坐骑"},
                                   {8, "运送战旗（内丹）过程中无法使用坐骑"},
                                   {9, "诛魔阵内不能使用坐骑"},
                                   {10, "开天阵内不能使用坐骑"},
                                   {11, "温泉内不能使用坐骑"},
                                   {12, "物品过期"},
                                   {13, "Korivan大会不能使用坐骑"},
                                   {14, "双修状态不能使用坐骑"},
                                   {15, "您身上有冥王之灵不能使用坐骑"},
                                   {16, "婚宴场景内不能使用坐骑"},
                                   {17, "不能超过坐骑最大数"},
                                   {18, "不能使用此种展示"},
                                   {19, "当前坐骑未出战"},
                                   {20, "洞房场景不能使用坐骑"}};
constexpr CodeText kDataTexts[] = {{0, "坐骑不存在"}, {2, "坐骑不属于您"}};
// Success is missing because its text names the mount and the new ladder; code 9 is missing
// because it opens an alert.
constexpr CodeText kEvolveTexts[] = {{0, "很遗憾，进化失败，幸运值增加5点，请再接再厉！"},
                                     {2, "坐骑不属于您"},
                                     {3, "坐骑不存在"},
                                     {4, "您身上的材料不足本次进化"},
                                     {5, "您身上的铜钱不足本次进化"},
                                     {6, "材料删除失败"},
                                     {7, "坐骑等级不够，请先提升坐骑等级 "},
                                     {8, "已经是最高阶数"}};
// Codes 4 and 8 are left out: onTrained() handles both before it reaches this table.
constexpr CodeText kTrainTexts[] = {{0, "失败"},
                                    {1, "驯练成功"},
                                    {2, "坐骑不属于您"},
                                    {3, "坐骑不存在"},
                                    {5, "您身上的铜币不足本次驯练"},
                                    {6, "材料删除失败"},
                                    {7, "已经是最高阶数"}};
constexpr CodeText kCatchTexts[] = {{2, "坐骑信息错误 "},
                                    {3, "您的铜币不足"},
                                    {4, "该按钮未激活 "},
                                    {5, "刻阵空间已满，请先将处理现有灵压 "}};
// Code 1 has no text here, because onSoulOperation() answers success with fresh data instead of a
// toast.
constexpr CodeText kSoulOperationTexts[] = {{0, "操作类型不对"},
                                            {2, "没有指定坐骑"},
                                            {3, " 坐骑不属于您 "},
                                            {4, "没有指定坐骑技能 "},
                                            {5, "没有匹配的闲置技能 "},
                                            {6, "坐骑已经拥有此种技能"},
                                            {7, " 需要指定两个闲置技能 "},
                                            {8, "无用灵压和经验灵压不能装备到坐骑上"},
                                            {9, "无用灵压和经验灵压不能拖动"},
                                            {10, "不能将坐骑技能拖动到无用灵压和经验灵压技能上"},
                                            {11, "此阶数不能装备新的坐骑技能"},
                                            {12, "坐骑没有出战不能装备"},
                                            {13, "超出最大闲置技能存放空间"}};
constexpr CodeText kActivateTexts[] = {
    {0, "操作类型不对"}, {1, "成功\t"}, {2, "坐骑信息错误"}, {3, "元宝不够"}, {4, "该按钮已激活"}};
constexpr CodeText kStepTexts[] = {{0, "设置失败"}};
constexpr CodeText kToExperienceTexts[] = {{0, "闲置技能不存在"}, {1, "成功"}};
constexpr CodeText kAllToExperienceTexts[] = {{0, "闲置技能不存在"}, {2, "没有符合条件的灵压"}};
constexpr CodeText kSellTexts[] = {{0, "闲置技能不存在"}, {1, "成功"}};
constexpr CodeText kSellAllTexts[] = {{0, "闲置技能不存在"}, {1, "卖出成功"}, {2, "没有可卖出灵压"}};
constexpr CodeText kSoulExperienceTexts[] = {{0, "坐骑技能不存在"}, {2, "坐骑不存在"}, {3, "灵压已到最高级"}};
constexpr CodeText kGainTexts[] = {{1, "恭喜您获得灵压"}, {3, "铜币不足！"}, {4, "坐骑信息错误"}};
constexpr CodeText kLookTexts[] = {
    {0, "展示未激活"},   {1, "改变坐骑外形成功"},     {2, "坐骑不存在"},          {3, "出战状态才能切换外形"},
    {4, "坐骑不属于您"}, {5, "指定坐骑不是出战坐骑"}, {6, "不能使用此种展示类型"}};

// These codes are handled apart from the tables: a gold shortage opens an alert, and the material
// text depends on the mount's ladder.
constexpr int kEvolveGoldShort = 9;
constexpr int kTrainGoldShort = 8;
constexpr int kTrainMaterialShort = 4;

// Shared by evolution and training. The alert only informs; its single button closes it, and no
// callback is given.
void showGoldShortage() {
    Alert::show("您身上的元宝不足以支付自动购买的费用。", "提示信息", Alert::kCancelOnly, {}, {}, {}, "取消");
}

int ownLevel() {
    return ownRole().lev();
}

} // namespace

HorseController::HorseController() : model_(HorseManager::getInstance()) {}
HorseController::~HorseController() = default;

void HorseController::init() {
    listenToReplies();
    listenToWindows();
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &HorseController::refillAddPanel);
    // updateExperience() never takes itself off the timer, so it keeps running at this period,
    // unlike refreshBagItem().
    TimerManager::getInstance().add(kExperiencePeriodMs, {this, &HorseController::updateExperience});
    dispatcher.addEventListener(GymkEvent::ENTER_SERGYMK, this, &HorseController::onEnterCrossServer);
}

// Makes the window if there is none yet. Code that only wants to know about the window tests
// horseView_ instead, so that a question does not create it.
const Ref<HorseView>& HorseController::horseView() {
    return madeOnce(horseView_);
}

// False both for a closed window and for one that was never made.
bool HorseController::isHorseViewShown() const {
    return horseView_ && horseView_->isPop();
}

void HorseController::closeHorseView() {
    if (isHorseViewShown()) {
        horseView_->setIsPop(false);
    }
}

void HorseController::showHorseViewAt(int page) {
    // With gotoOpen set the window is opened or stays open, whereas a plain opening event toggles
    // it. The level check applies here as well.
    onShowUIHorse({.open = page, .gotoOpen = true});
}

void HorseController::requestHorseList() {
    send(16013);
}

void HorseController::listenToReplies() {
    CustomSocket& socket = CustomSocket::getInstance();
    // The list reply has its own handler because a page may be waiting for it; 16012 goes straight
    // into the model.
    socket.addCmdListener(16013, this, &HorseController::onHorseList);
    socket.addCmdListener(16012, this, [this](const SCMD16012& reply) { model_.setHorseData(reply); });
    socket.addCmdListener(16015, this, &HorseController::onFightOrder);
    socket.addCmdListener(16017, this, &HorseController::onRenamed);
    socket.addCmdListener(16016, this, &HorseController::onFed);
    socket.addCmdListener(16018, this, &HorseController::onRidden);
    socket.addCmdListener(16019, this, &HorseController::onAnagenesisData);
    socket.addCmdListener(16020, this, &HorseController::onEvolved);
    socket.addCmdListener(16021, this, &HorseController::onDomesticateData);
    socket.addCmdListener(16022, this, &HorseController::onTrained);
    socket.addCmdListener(16023, this,
                          [this](const SCMD16023& reply) { model_.setEnergySoulPotData(reply); });
    socket.addCmdListener(16024, this, [this](const SCMD16024& reply) { model_.setCatchSoulData(reply); });
    socket.addCmdListener(16025, this,
                          [](const SCMD16025& reply) { toastResult(kStepTexts, reply.a_result); });
    socket.addCmdListener(16026, this, &HorseController::onCaught);
    socket.addCmdListener(16027, this, &HorseController::onSoulOperation);
    socket.addCmdListener(16028, this, &HorseController::onActivated);
    // The replies 16029 to 16032 share one pattern: result 1 requests both sets of soul data again
    // through askSoulState(), since nothing but the result is read from the reply, and the toast
    // follows for success and failure alike.
    socket.addCmdListener(16029, this, [this](const SCMD16029& reply) {
        if (reply.a_result == 1) {
            askSoulState();
        }
        toastResult(kToExperienceTexts, reply.a_result);
    });
    socket.addCmdListener(16030, this, [this](const SCMD16030& reply) {
        if (reply.a_reslut == 1) {
            askSoulState();
        }
        toastResult(kAllToExperienceTexts, reply.a_reslut);
    });
    socket.addCmdListener(16031, this, [this](const SCMD16031& reply) {
        if (reply.a_result == 1) {
            askSoulState();
        }
        toastResult(kSellTexts, reply.a_result);
    });
    socket.addCmdListener(16032, this, [this](const SCMD16032& reply) {
        if (reply.a_result == 1) {
            askSoulState();
        }
        toastResult(kSellAllTexts, reply.a_result);
    });
    socket.addCmdListener(16034, this, &HorseController::onSoulExperience);
    socket.addCmdListener(16035, this,
                          [this](const SCMD16035& reply) { model_.setHorseActivationIllustrated(reply); });
    socket.addCmdListener(16036, this, &HorseController::onExperience);
    socket.addCmdListener(16038, this, &HorseController::onSoulGained);
    socket.addCmdListener(16039, this, &HorseController::onLookChanged);
    socket.addCmdListener(16041, this, [](const SCMD16041& notice) { toast(notice.a_str); });
}

void HorseController::listenToWindows() {
    GameDispatcher& bus = dispatcher;
    bus.addEventListener(EventName::SHOW_UI_HORSE, this, &HorseController::onShowUIHorse);
    bus.addEventListener(EventName::REQUEST_HORSE_LIST, this, &HorseController::requestHorseList);
    bus.addEventListener(EventName::HORSE_ADD_PANEL, this, &HorseController::toggleAddPanel);
    bus.addEventListener(EventName::OPEN_FEED_HORSE_VIEW, this, &HorseController::toggleFeedView);
    bus.addEventListener(EventName::OPEN_HORSE_CHANGENAME_VIEW, this, &HorseController::toggleRenameView);
    bus.addEventListener(EventName::OPEN_HORSE_SOUL, this, &HorseController::showCatchSoulPanel);
    // Simple orders are translated on the spot: the event's fields go into the request unchanged,
    // and the outcome arrives later as a reply of the same number.
    bus.addEventListener(EventName::HORSE_GOTO_FIGHT, this,
                         [](const MountOrder& order) { send(16015, CCMD16015{order.horseId, order.type}); });
    bus.addEventListener(EventName::HORSE_FEED_OP, this, &HorseController::onFeed);
    bus.addEventListener(EventName::HORSE_CHANGE_NAME, this, [](const MountRenaming& renaming) {
        send(16017, CCMD16017{renaming.id, renaming.name});
    });
    bus.addEventListener(EventName::HORSE_CHANGEBODY_OP, this,
                         [](const MountLook& look) { send(16018, CCMD16018{look.id}); });
    bus.addEventListener(EventName::HORSE_TO_CHANGEBODY_FOR_E, this,
                         [](const MountLook& look) { send(16039, CCMD16039{look.id, look.typeId}); });
    bus.addEventListener(EventName::ANAGENESIS_UPDATE_DATA, this,
                         [](int horseId) { send(16019, CCMD16019{horseId}); });
    bus.addEventListener(EventName::HORSE_CLICK_ANAGEN_BUTTON, this, &HorseController::onEvolve);
    bus.addEventListener(EventName::REQUEST_HORSE_DOMES, this,
                         [](int horseId) { send(16021, CCMD16021{horseId}); });
    // The automatic flag is narrowed to 0 or 1, so any non-zero value from the window counts as
    // on.
    bus.addEventListener(EventName::HORSE_CLICK_DOMES_BUTTON, this, [](const MountTraining& training) {
        send(16022, CCMD16022{training.id, training.isAuto != 0 ? 1 : 0});
    });
    bus.addEventListener(EventName::HORSE_RE_LIST_SOUL, this, [] { send(16023, CCMD16023{}); });
    bus.addEventListener(EventName::HORSE_RE_LIST_GETSOUL_BUTTONS, this, [] { send(16024, CCMD16024{}); });
    bus.addEventListener(EventName::HORSE_AUTO_GETEXP_STEP, this,
                         [](int step) { send(16025, CCMD16025{step}); });
    bus.addEventListener(EventName::HORSE_MAKE_NEW_SOUL, this,
                         [](int index) { send(16026, CCMD16026{index}); });
    bus.addEventListener(EventName::HORSE_SKILLS_UPGRADE, this, &HorseController::onSkillsUpgrade);
    bus.addEventListener(EventName::HORSE_SKILL_GOLD_MAKE, this, [] { send(16028, CCMD16028{}); });
    // Type 1 turns the one soul with the given key into experience; any other type sends the
    // request without a key, which covers all that qualify.
    bus.addEventListener(EventName::HORSE_SKILL_GET_EXP, this, [](const MountSoulPick& pick) {
        if (pick.type == 1) {
            send(16029, CCMD16029{pick.key});
        } else {
            send(16030);
        }
    });
    // Selling follows the same split: 16031 for the soul with this key, 16032 for all of them.
    bus.addEventListener(EventName::HORSE_SKILL_SMALL, this, [](const MountSoulPick& pick) {
        if (pick.type == 1) {
            send(16031, CCMD16031{pick.key});
        } else {
            send(16032);
        }
    });
    bus.addEventListener(EventName::HORSE_SKILL_ADD_EXP, this,
                         [](const MountSoulSlot& slot) { send(16034, CCMD16034{slot.horseId, slot.index}); });
    bus.addEventListener(EventName::HORSE_GET_POTS_SKILL, this, [] { send(16038); });
    bus.addEventListener(EventName::HORSE_ACTIVATION_LIST, this, [] { send(16035); });
    // Other parts can ask for the delayed bag refresh by event; it merges with one that is already
    // scheduled.
    bus.addEventListener(EventName::HORSE_UPDATE_BAG_DATA, this, &HorseController::scheduleBagRefresh);
}

// Opening the windows.

void HorseController::onShowUIHorse(const MountWindowOpening& opening) {
    // Checked before horseView(), so a player below the level does not even cause the window to be
    // made.
    if (ownLevel() < kFirstMountLevel) {
        toast("新手期不可以查看");
        return;
    }
    const Ref<HorseView>& view = horseView();
    // An opening that does not insist acts as a toggle: it closes a window that is open.
    view->setIsPop(opening.gotoOpen || !view->isPop());
    isOpenHorseView_ = true;
    // existing() is used so that opening the mounts does not create the pet controller. If the pet
    // window has a position, the mount window takes it over.
    if (const PetController* pets = PetController::existing()) {
        if (const auto position = pets->petViewPosition()) {
            view->setX(position->first);
            view->setY(position->second);
        }
    }
    const int page = opening.open.value_or(0);
    // Forgets the page of an earlier opening, so only the latest one decides what is shown when
    // the list arrives.
    pageAwaitingList_.reset();
    if (view->isPop() && !hasHorseList_ && needsFightingMount(page)) {
        // The evolve and train pages would refuse with "当前没有出战坐骑" for want of a list that is on its
        // way.
        pageAwaitingList_ = page;
        view->selectPage(0);
    } else if (view->isPop()) {
        view->selectPage(page);
    }
    // Asked on every call past the level check, so an open window is brought up to date even when
    // the model already holds a list.
    requestHorseList();
}

void HorseController::onHorseList(const SCMD16013& reply) {
    hasHorseList_ = true;
    // The model gets the list before the page is chosen, because the waiting page looks for its
    // fighting mount there.
    model_.setHorseListData(reply);
    // The exchange clears the wish even if the window has been closed meanwhile, so a later list
    // does not turn the page unexpectedly.
    if (const std::optional<int> page = std::exchange(pageAwaitingList_, std::nullopt);
        page && horseView_ && horseView_->isPop()) {
        horseView_->selectPage(*page);
    }
}

void HorseController::toggleAddPanel() {
    // The panel is filled right after the toggle, so it opens with the present goods.
    madeOnce(appendView_)->togglePop();
    refillAddPanel();
}

void HorseController::refillAddPanel() {
    // Also called on each change of the goods, when the panel may never have been opened; then
    // there is nothing to fill.
    if (appendView_) {
        appendView_->setData(model_.getGoodsInfoByType(kMountType, {kMountSubtype}));
    }
}

void HorseController::toggleFeedView() {
    const Ref<HorseFeedView>& feed = madeOnce(feedView_);
    // The mount is the one selected in the mount window, so without that window there is none.
    const Ref<HorseDataVO> horse = horseView_ ? horseView_->getSelectHorseData() : Ref<HorseDataVO>{};
    if (!horse) {
        // Closes rather than toggles: a serve window without a mount would have nothing to feed.
        feed->setIsPop(false);
        toast("请先选择要侍奉的坐骑");
        return;
    }
    // The mount is handed over before the window pops up. onFeed() later reads it back from the
    // window and not from the selection.
    feed->updateFeedData(horse);
    feed->togglePop();
}

void HorseController::toggleRenameView() {
    const Ref<HorseDataVO> horse = horseView_ ? horseView_->getSelectHorseData() : Ref<HorseDataVO>{};
    if (!horse) {
        // The rename window gets no id here, and the toast tells the player to choose a mount
        // first.
        showMountRenameWindow(std::nullopt);
        toast("请先选择需要改名的坐骑");
        return;
    }
    showMountRenameWindow(horse->id);
}

void HorseController::showCatchSoulPanel() {
    madeOnce(catchSoulPanel_)->setIsPop(true);
    // The soul panel takes the place of the mount window; the two are not left open together by
    // this call.
    closeHorseView();
}

// The overview's orders.

void HorseController::onFightOrder(const SCMD16015& reply) {
    // A fight order that went through changes which mount is fighting, so the list is requested
    // again. The text is shown for either outcome.
    if (reply.a_result == 1) {
        requestHorseList();
    }
    tellOnOverview(textOfCode(kFightTexts, reply.a_result));
}

// Shows the text exactly once: the window's return value says whether it took it, and the toast is
// the fallback, also when no window exists.
void HorseController::tellOnOverview(std::string_view text) {
    // In the window the outcome stands under the mount; a toast in the middle would cover its figures.
    if (!horseView_ || !horseView_->tellOnOverview(text)) {
        toast(text);
    }
}

void HorseController::onFeed(const MountFeeding& feeding) {
    // The serve window names the mount that it shows, so that what is served is what the player sees.
    const Ref<HorseDataVO> horse = feedView_ ? feedView_->horse() : Ref<HorseDataVO>{};
    // Covers both a serve window that was never made and one that holds no mount.
    if (!horse) {
        toast("请先选择要侍奉的坐骑");
        return;
    }
    send(16016, CCMD16016{horse->id, feeding.typeId, feeding.num});
}

void HorseController::onFed(const SCMD16016& reply) {
    toastResult(kFeedTexts, reply.a_result);
}

void HorseController::onRenamed(const SCMD16017& reply) {
    // This reply knows just two outcomes here: 1 is success, and every other code gives the same
    // failure text.
    toast(reply.a_result == 1 ? "坐骑改名成功" : "坐骑改名失败");
}

void HorseController::onRidden(const SCMD16018& reply) {
    if (reply.a_result == 1) {
        // The reply says what the role rides now, on or off the mount, and the HUD follows it as it follows a
        // ride from the bag.
        FigureController::getInstance().followRide(reply.b_horseId, reply.c_horseGoodsId, reply.d_speed);
        return;
    }
    // A refused ride has the window's list updated before the reason is shown. On success this
    // part is not reached.
    if (horseView_) {
        horseView_->onUpdateHorseList();
    }
    tellOnOverview(textOfCode(kRideTexts, reply.a_result));
}

// Evolution and training.

void HorseController::onAnagenesisData(const SCMD16019& reply) {
    // Only a good reply enters the model, so after a refusal the former evolution data stays in
    // place.
    if (reply.a_result == 1) {
        model_.setHorseAnagenesisData(reply);
    } else {
        toastResult(kDataTexts, reply.a_result);
    }
}

// As with training, any non-zero automatic flag is sent as 1.
void HorseController::onEvolve(const MountEvolution& evolution) {
    send(16020, CCMD16020{evolution.horseId, evolution.typeId, evolution.isAuto != 0 ? 1 : 0});
}

void HorseController::onEvolved(const SCMD16020& reply) {
    const int code = reply.a_result;
    // Codes above 1 mean that the attempt could not be made, so repeating it automatically would
    // be pointless. Code 0 is an ordinary failed roll and lets the automatic run go on.
    if (code > 1) {
        switchAutoAnagenOff();
    }
    if (code == 0) {
        toastResult(kEvolveTexts, code);
        // A failed roll still raises the luck value, so the evolution data is fetched again.
        askAnagenesis();
    } else if (code == 1) {
        if (horseView_) {
            horseView_->onAnagenSucceed();
        }
        // Evolution changes both the mount and the terms of its next step, hence two requests.
        askFightHorse();
        askAnagenesis();
        // The answers to the requests above are not in yet, so the model's next ladder is the one
        // just reached: a mount rising from 3 to 4 is announced with 4. If no fighting mount is
        // known, the word 坐骑 replaces its name.
        const Ref<HorseDataVO>& horse = model_.fightHorseVO();
        toast(StringTool::changeTxt("进化成功,{0}升为{1}阶", horse ? horse->name : std::string("坐骑"),
                                    model_.nextLadderHorseVO()->ladder));
        switchAutoAnagenOff();
        // Delayed, because the refresh copies type, icon and name from the fighting mount, whose
        // new data has only just been requested.
        scheduleBagRefresh();
    } else if (code == kEvolveGoldShort) {
        showGoldShortage();
    } else {
        toastResult(kEvolveTexts, code);
    }
}

void HorseController::onDomesticateData(const SCMD16021& reply) {
    // Handled like the evolution data, and with the same table of refusals.
    if (reply.a_result == 1) {
        model_.setHorseDomesticateData(reply);
    } else {
        toastResult(kDataTexts, reply.a_result);
    }
}

void HorseController::onTrained(const SCMD16022& reply) {
    const int code = reply.a_result;
    if (code == kTrainGoldShort) {
        showGoldShortage();
        return;
    }
    // The text names the material that is short. A mount at ladder 4 or above gets 封灵神符, one at
    // ladder 3 gets 封印符, and so does the case without a known fighting mount.
    if (code == kTrainMaterialShort) {
        const Ref<HorseDataVO>& horse = model_.fightHorseVO();
        const bool isHigh = horse && horse->ladder >= kSpiritTalismanLadder;
        toast(StringTool::changeTxt("您身上的{0}不足本次驯练", isHigh ? "封灵神符" : "封印符"));
        return;
    }
    toastResult(kTrainTexts, code);
    // Only a successful training changes the mount's figures, so only then are they fetched.
    if (code == 1) {
        askFightHorse();
    }
}

// Soul pressures.

void HorseController::onCaught(const SCMD16026& reply) {
    const int code = reply.a_result;
    // Any refusal also ends automatic catching, which would otherwise run into the same refusal
    // again.
    if (code != 1) {
        if (catchSoulPanel_) {
            catchSoulPanel_->setAutoCatchSoul(false);
        }
        toastResult(kCatchTexts, code);
        return;
    }
    std::string text =
        fmt::format("获得灵压<font color='#F8EF38'>{}</font>", getSkillNameById(reply.b1_skill));
    // A number from 2 to 5 names the catching button that this catch has activated, and its name
    // is added to the message. Other numbers add nothing.
    if (reply.b3_aNum >= 2 && reply.b3_aNum <= 5) {
        text +=
            StringTool::changeTxt("，并激活了{0}", HorseManager::getCatchSoulVOByIndex(reply.b3_aNum).name);
    }
    toast(text);
    // A catch changes both the stored souls and the state of the buttons, so both are requested.
    send(16023, CCMD16023{});
    send(16024, CCMD16024{});
}

void HorseController::onSkillsUpgrade(const CCMD16027& request) {
    // The request is kept so that onSoulOperation() knows an operation of this controller is
    // pending. Its operation field is overwritten before sending, whatever the event carried.
    ccmd16027_ = request;
    ccmd16027_->c_op = SoulOperation::kCarryOut;
    send(16027, *ccmd16027_);
}

void HorseController::onSoulOperation(const SCMD16027& reply) {
    if (reply.a_result != 1) {
        toastResult(kSoulOperationTexts, reply.a_result);
        return;
    }
    // A success with no remembered request refreshes nothing.
    if (!ccmd16027_) {
        return;
    }
    send(16023, CCMD16023{});
    // The operation may have altered the skills on the mount itself, so its data is fetched along
    // with the soul data.
    askFightHorse();
    // Cleared once served, so one request leads to one refresh.
    ccmd16027_.reset();
}

void HorseController::onActivated(const SCMD16028& reply) {
    // Only an activation that worked changes the buttons; the toast below has a text for both
    // cases.
    if (reply.a_result == 1) {
        send(16024, CCMD16024{});
    }
    toastResult(kActivateTexts, reply.a_result);
}

void HorseController::onSoulExperience(const SCMD16034& reply) {
    if (reply.a_result != 1) {
        toastResult(kSoulExperienceTexts, reply.a_result);
        return;
    }
    // The soul state and the fighting mount are both out of date after an upgrade. The success
    // message is the server's own text, unlike the refusals above.
    send(16024, CCMD16024{});
    askFightHorse();
    toast(reply.b_str);
}

void HorseController::onSoulGained(const SCMD16038& reply) {
    toastResult(kGainTexts, reply.a_result);
    // The toast has already told the outcome; only a gained soul calls for new data.
    if (reply.a_result == 1) {
        askSoulState();
    }
}

// The common refresh after a soul was gained, sold or turned into experience. The answers go into
// the model through the listeners for 16024 and 16023.
void HorseController::askSoulState() {
    send(16024, CCMD16024{});
    send(16023, CCMD16023{});
}

// The album and the look.

void HorseController::onLookChanged(const SCMD16039& reply) {
    // The table covers success as well, so the toast comes first and the rest runs only for result
    // 1.
    toastResult(kLookTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    requestHorseList();
    RoleController& role = RoleController::getInstance();
    role.addBuffItem(0, 1, true);
    role.addBuffItem(reply.b_horseTypeId, 1, true);
    // The look may also have changed how the mount appears in the bag, which the delayed refresh
    // brings into line.
    scheduleBagRefresh();
}

void HorseController::onExperience(const SCMD16036& notice) {
    // A notice without any change would only clutter the messages.
    if (notice.a_exp == 0) {
        return;
    }
    // The sign picks the wording: 50 gives 增加坐骑经验：50, while a negative amount takes the text for a
    // loss.
    const std::string text =
        StringTool::changeTxt(notice.a_exp > 0 ? "增加坐骑经验：{0}" : "减少坐骑经验：{0}", notice.a_exp);
    dispatcher.dispatchEvent(EventName::MESSAGE,
                             {.content = fmt::format("<font color='#00FF00'>{}</font>", text)});
}

// Timed jobs.

void HorseController::askFightHorse() {
    // fightHorseVO() is dereferenced only behind this check; without a fighting mount no request
    // goes out. The same holds for the other requests that take its id.
    if (model_.hasFightHorse()) {
        send(16012, CCMD16012{model_.fightHorseVO()->id});
    }
}

void HorseController::askAnagenesis() {
    if (model_.hasFightHorse()) {
        send(16019, CCMD16019{model_.fightHorseVO()->id});
    }
}

void HorseController::switchAutoAnagenOff() {
    // An evolution reply can arrive when the window was never made; then there is no automatic run
    // to stop.
    if (horseView_) {
        horseView_->setAutoAnagen(false);
    }
}

void HorseController::scheduleBagRefresh() {
    TimerManager& timers = TimerManager::getInstance();
    const Callback<> job{this, &HorseController::refreshBagItem};
    // A refresh already waiting is not restarted, so several changes within four seconds lead to
    // one refresh, counted from the first of them.
    if (!timers.has(job)) {
        timers.add(kBagRefreshMs, job);
    }
}

void HorseController::refreshBagItem() {
    // Removed before anything else, so the early return below does not leave the job repeating.
    TimerManager::getInstance().remove({this, &HorseController::refreshBagItem});
    if (!model_.hasFightHorse()) {
        return;
    }
    // Holds its own reference, so the mount stays alive through this function even if the model
    // replaces it meanwhile.
    const Ref<HorseDataVO> horse = model_.fightHorseVO();
    // Requests the item's details; the loop below then adjusts the list entry at once from what
    // the model knows.
    BagController::getInstance().getGoodsInfo(horse->id, true);
    for (const auto& [id, item] : GoodsListManage::getInstance().goodsList()) {
        // All four conditions have to hold: a cell in the mount range, the mount type and subtype,
        // and the id of the fighting mount. Other mounts in the list keep their look.
        if (item->sitGrid >= GoodsInfo::kFirstMountCell && item->type == kMountType &&
            item->subtype == kMountSubtype && item->id == horse->id) {
            item->typeId = horse->typeId;
            item->icon = horse->icon;
            item->name = horse->name;
        }
    }
    // The buff bar shows the look of the mount that the role rides, and an evolution has just changed it.
    if (ownRole().horseId == horse->id) {
        RoleController::getInstance().addBuffItem(horse->lookTypeId(), 1, true);
    }
}

void HorseController::updateExperience() {
    // Without a fighting mount this turn is skipped, but the job stays on the timer and tries
    // again at the next one.
    if (model_.hasFightHorse()) {
        send(16014, CCMD16014{model_.fightHorseVO()->id});
    }
}

void HorseController::onEnterCrossServer() {
    // The flag is set by the first opening and not reset here; closeHorseView() itself copes with
    // a window that is already closed.
    if (isOpenHorseView_) {
        closeHorseView();
    }
}

} // namespace korivan
