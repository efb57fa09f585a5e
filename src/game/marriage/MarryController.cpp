/*
 * Carries a marriage from the proposal through booking, invitations and ceremony to divorce.
 * init() ties each server command to a handler, which as a rule turns the result code into a toast
 * from the tables below and, on success, opens, fills or closes a window. The windows are made at
 * first use and kept. Work that needs the marriage's art goes through withArt() and may therefore
 * run after its handler has returned. The timer and the question of a proposal share isClick and
 * tempId, so that only one of them answers.
 */
#include "game/marriage/MarryController.hpp"

#include "base/SingleGuard.hpp"
#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "game/actors/Player.hpp"
#include "game/dating/roses.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/hud/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/marriage/MarryModel.hpp"
#include "game/marriage/MarryShow.hpp"
#include "game/marriage/TableVo.hpp"
#include "game/marriage/events.hpp"
#include "game/marriage/records.hpp"
#include "game/marriage/view/ActionMarryView.hpp"
#include "game/marriage/view/EnterMarryView.hpp"
#include "game/marriage/view/GiveMarryView.hpp"
#include "game/marriage/view/MarryBookView.hpp"
#include "game/marriage/view/MarryButton.hpp"
#include "game/marriage/view/MarryMsg.hpp"
#include "game/marriage/view/MarryOrderInfoView.hpp"
#include "game/marriage/view/OrderMarryView.hpp"
#include "game/marriage/view/SendMarryView.hpp"
#include "game/marriage/view/StartMarryView.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Timer.hpp"
#include "resources/DelayloadedManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <array>
#include <set>

namespace korivan {
namespace {

constexpr int kOk = 1;
// Also a code of kProposalTexts: the player reads the reason before the proposal window opens.
constexpr int kNotATeamOfTwo = 17;
// These three are sent without a body. Each number is also that of a command from the server:
// 48003 is handled by onSlots(), 48013 by onCeremony() and 48012 by onNotReady().
constexpr int kAskSlots = 48003;
constexpr int kReady = 48013;
constexpr int kNotReady = 48012;
constexpr int kFlowerRainTime = 17000;
constexpr double kIconFromRight = 440;
constexpr double kIconFromBottom = 150;
constexpr std::string_view kMarryPackage = "assets/ui/marry";
constexpr int kEatingAtTable = 28;

// A table has an entry for code 1 where its handler toasts every result, success included. Where
// success shows itself in another way, as by a window, code 1 is left out and the handler must
// deal with kOk before it looks up a text.
constexpr std::array<CodeText, 18> kProposalTexts{{{1, "提亲成功！"},
                                                   {2, "提亲必须是男方"},
                                                   {3, "您的铜币不足"},
                                                   {4, "您不能重婚"},
                                                   {5, "不能重复提亲"},
                                                   {6, "离婚不足七天不能提亲"},
                                                   {7, "对方不在线"},
                                                   {8, "只能对异性提亲"},
                                                   {9, "对方不是您的好友"},
                                                   {10, "亲密度不足9000"},
                                                   {11, "对方已婚"},
                                                   {12, "提亲失败"},
                                                   {13, "角色不存在"},
                                                   {14, "对方离婚不足7天,不能接受提亲"},
                                                   {15, "对方不是单身"},
                                                   {16, "您不是单身"},
                                                   {17, "队伍人数不是2人"},
                                                   {18, "队员名称获取失败"}}};

constexpr std::array<CodeText, 10> kAnswerTexts{{{1, "结婚成功"},
                                                 {2, "结婚失败，您的性别不符合"},
                                                 {3, "结婚失败，您不是单身，不能接受提亲"},
                                                 {4, "结婚失败, 对方铜币不足"},
                                                 {5, "结婚失败，对方必须是男性"},
                                                 {6, "结婚失败，信息已过时"},
                                                 {7, "结婚失败，对方不在线"},
                                                 {8, "结婚失败，对方不是您好友"},
                                                 {9, "结婚失败，亲密度不足9000"},
                                                 {10, "结婚失败，对方已婚"}}};

constexpr std::array<CodeText, 11> kWeddedTexts{{{1, "结婚成功"},
                                                 {2, "结婚失败，您的性别不符合"},
                                                 {3, "结婚失败，您不是单身，不能结婚"},
                                                 {4, "结婚失败, 您的铜币不足"},
                                                 {5, "结婚失败，对方必须是女性"},
                                                 {6, "结婚失败，信息已过时"},
                                                 {7, "结婚失败，对方不是您好友"},
                                                 {8, "结婚失败，亲密度不足9000"},
                                                 {9, "结婚失败，对方拒绝了您的提亲请求"},
                                                 {10, "结婚失败，对方不是单身"},
                                                 {11, "结婚失败，对方已婚"}}};

constexpr std::array<CodeText, 3> kSlotTexts{
    {{2, "您还没有结婚"}, {3, "您已举办过婚宴"}, {4, "发生未知错误"}}};

constexpr std::array<CodeText, 8> kBookingTexts{{{1, "预定成功"},
                                                 {2, "场次和类型不符"},
                                                 {3, "您还未结婚"},
                                                 {4, "您已经办过婚宴"},
                                                 {5, "该婚宴已被预定"},
                                                 {6, "元宝不足"},
                                                 {7, "您已预定今天的婚宴"},
                                                 {8, "只有男方可以预定"}}};

constexpr std::array<CodeText, 4> kCancelTexts{{{1, "您已成功取消婚宴"},
                                                {2, "您还未预结婚宴"},
                                                {3, "取消婚期失败,婚宴即将或已经开始了"},
                                                {4, "只有男方能操作"}}};

constexpr std::array<CodeText, 4> kCardListTexts{
    {{2, "还未预定婚宴"}, {3, "发生未知错误"}, {4, "您不是新郎或新娘"}, {5, "您还没结婚"}}};

constexpr std::array<CodeText, 6> kSendTexts{{{1, "发送成功"},
                                              {2, "已达到邀请上限，无法邀请"},
                                              {3, "您还没有预结婚宴"},
                                              {4, "您还没有结婚"},
                                              {5, "选择人数超过上限"},
                                              {6, "您不是新郎或新娘，不能发喜帖"}}};

constexpr std::array<CodeText, 2> kBuyTexts{{{2, "元宝不足"}, {3, "发生未知错误"}}};

constexpr std::array<CodeText, 6> kGiftTexts{{{2, "铜币不足"},
                                              {3, "元宝不足"},
                                              {4, "朋友，做人要厚道，总得送点人家什么吧"},
                                              {5, "请留下您对新郎新娘的祝福吧"},
                                              {6, "未知错误"},
                                              {7, "不能在自己的婚礼上发送贺礼"}}};

// Code 0 is a failure here, so success has to be tested as equal to kOk and not as different from
// 0.
constexpr std::array<CodeText, 14> kEnterTexts{{{0, "未知错误"},
                                                {2, "婚宴已结束"},
                                                {3, "婚宴未开始"},
                                                {4, "很遗憾！您没有收到邀请，不能参加这场婚礼！"},
                                                {5, "您正在副本中"},
                                                {6, "您正在运镖(跑商)中"},
                                                {7, "您现在是红名状态中"},
                                                {8, "您现在是在战斗中(挂机中)"},
                                                {9, "您正在打坐中"},
                                                {10, "您正在醍醐灌顶中"},
                                                {11, "您身上有坐骑"},
                                                {12, "您已死亡(正在挖矿)"},
                                                {13, "您现在是灰名状态中"},
                                                {14, "您正在双修中"}}};

constexpr std::array<CodeText, 3> kCeremonyAskTexts{
    {{2, "对方不在婚宴场景内"}, {3, "只有新郎或新娘才能操作"}, {4, "拜堂只能进行一次"}}};

constexpr std::array<CodeText, 3> kCeremonyStartTexts{
    {{2, "不在场景内不能拜堂"}, {3, "正在吃饭不能拜堂"}, {4, "对方不在场景中"}}};

constexpr std::array<CodeText, 7> kDivorceTexts{{{1, "离婚成功"},
                                                 {2, "您的铜币不足"},
                                                 {64, "你们还未结婚"},
                                                 {65, "你们还不是正式夫妻"},
                                                 {66, "你们还处于离婚期"},
                                                 {67, "你们结婚还未够三天"},
                                                 {68, "离婚功能要在2月7日0时0分0秒后才开启"}}};

/// Runs the work once the marriage's art is there.
void withArt(const Callback<>& work) {
    // With the art at hand the work runs before this returns, otherwise after the package has
    // loaded. Callers must be ready for both: they capture a reply by value, and whatever depends
    // on a window's state is read inside the work.
    DelayloadedManager& packages = DelayloadedManager::getInstance();
    if (packages.has(kMarryPackage)) {
        work();
        return;
    }
    packages.initComponent(std::string(kMarryPackage), work, false);
}

void closeWaitPopUp() {
    Loading::removeOpen();
}

/// A list that the codec padded for a body that ended before it holds one blank element.
bool isPadded(const std::vector<SCMD48005Node>& entries) {
    // Only a single blank entry counts as padding. A list with no entries at all is taken as a
    // real, empty one.
    return entries.size() == 1 && entries.front().a_id == 0 && entries.front().b_name.empty();
}

} // namespace

MarryController::MarryController() {
    guardSingle(typeid(MarryController));
}

MarryController::~MarryController() = default;

bool MarryController::isWeddingScene(int sceneId) {
    const int base = baseSceneId(sceneId);
    return base == kHallScene || base == kChamberScene;
}

// Gives the stage rectangles of the players whose spouse is in the scene too. If A and B are
// married and both are here, each adds a rectangle; a guest whose spouse is elsewhere adds none.
// Outside the wedding scenes, or without a scene, the list is empty.
std::vector<Rect> MarryController::legendSpares() const {
    std::vector<Rect> spared;
    const Scene* const scene = Scene::existing();
    if (scene == nullptr || !isWeddingScene(SceneManager::getInstance().currentId)) {
        return spared;
    }
    // The two who stand here married to each other: the role and its spouse, or, to a guest, the couple.
    std::set<std::string> present;
    // All names are gathered before any spouse is looked up, as the partner may come later in the
    // dictionary. Actors off the stage count here too: they get no rectangle themselves, but their
    // partner still does.
    for (const auto& [id, actor] : scene->PlayerDic()) {
        if (actor && actor->playerVo) {
            present.insert(actor->playerVo->name());
        }
    }
    const int own = ownRole().id;
    for (const auto& [id, actor] : scene->PlayerDic()) {
        if (!actor || !actor->playerVo || !actor->isOnStage()) {
            continue;
        }
        // peiou() is compared with the players' names, and is empty for one without a spouse. For
        // the role itself it is read from ownRole() and not from the actor's record.
        const std::string& spouse = id == own ? ownRole().peiou() : actor->playerVo->peiou();
        if (spouse.empty() || !present.contains(spouse)) {
            continue;
        }
        Rect whole = actor->stageBounds();
        // The name is drawn on a layer of its own, so its bounds are added to the actor's,
        // provided it is on the stage.
        if (actor->nameLayer && actor->nameLayer->isOnStage()) {
            whole = whole.united(actor->nameLayer->stageBounds());
        }
        spared.push_back(whole);
    }
    return spared;
}

void MarryController::init() {
    Instances::provide<ILegendSpares>(this);
    dispatcher.addEventListener(EventName::SHOW_UI_GIVE_MARRY, this, &MarryController::toggleGiftWindow);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &MarryController::onIntoScene);
    // The icon's place depends on the size of the stage and on the tray's row of requests, so a
    // change of either places it anew.
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, [this](bool) { placeIcon(); });
    dispatcher.addEventListener(EventName::REQUEST_ROW_CHANGE, this, [this] { placeIcon(); });
    dispatcher.addEventListener(EventName::PEIOUCALL, this, &MarryController::onSpouseCall);

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(48000, this, &MarryController::onProposed);
    socket.addCmdListener(48001, this, &MarryController::onProposal);
    socket.addCmdListener(48002, this, &MarryController::onAnswered);
    socket.addCmdListener(48003, this, &MarryController::onSlots);
    socket.addCmdListener(48004, this, &MarryController::onBooked);
    socket.addCmdListener(48005, this, &MarryController::onCards);
    socket.addCmdListener(48006, this, &MarryController::onCardsSent);
    socket.addCmdListener(48007, this, &MarryController::onCardsBought);
    socket.addCmdListener(48008, this, &MarryController::onInvitation);
    socket.addCmdListener(48009, this, &MarryController::onGift);
    socket.addCmdListener(48010, this, &MarryController::onEating);
    socket.addCmdListener(48011, this, &MarryController::onCeremonyAsked);
    socket.addCmdListener(48012, this, &MarryController::onNotReady);
    socket.addCmdListener(48013, this, &MarryController::onCeremony);
    socket.addCmdListener(48014, this, &MarryController::onBanquet);
    socket.addCmdListener(48015, this, &MarryController::onCertificate);
    socket.addCmdListener(48016, this, &MarryController::onWedded);
    socket.addCmdListener(48017, this, &MarryController::onFlowerRain);
    socket.addCmdListener(48018, this, &MarryController::onFireworks);
    socket.addCmdListener(48019, this, &MarryController::onDivorced);
    socket.addCmdListener(48020, this, &MarryController::onCancelled);
    socket.addCmdListener(48021, this, &MarryController::onSchedule);
    socket.addCmdListener(48022, this, &MarryController::onSpouseAttacked);
    // The commands of the 12000s concern the hall as a scene: entering it, its tables and leaving
    // it.
    socket.addCmdListener(12072, this, &MarryController::onEntered);
    socket.addCmdListener(12073, this, &MarryController::onTables);
    socket.addCmdListener(12074, this, &MarryController::onLeft);
}

// Windows

StartMarryView& MarryController::startMarryView() {
    // This and the other window accessors make the window when it is missing and so always have
    // one to return. Code that only closes or updates an open window tests the member instead, so
    // that it does not make one for nothing.
    if (!_startMarryView) {
        _startMarryView = makeScaled<StartMarryView>();
    }
    return *_startMarryView;
}

OrderMarryView& MarryController::orderMarryView() {
    return *madeOnce(_orderMarryView);
}

MarryOrderInfoView& MarryController::marryOrderInfoView() {
    return *madeOnce(_marryOrderInfoView);
}

SendMarryView& MarryController::sendMarryView() {
    return *madeOnce(_sendMarryView);
}

EnterMarryView& MarryController::enterMarryView() {
    if (!_enterMarryView) {
        _enterMarryView = makeScaled<EnterMarryView>();
    }
    return *_enterMarryView;
}

GiveMarryView& MarryController::giveMarryView() {
    return *madeOnce(_giveMarryView);
}

ActionMarryView& MarryController::actionMarryView() {
    return *madeOnce(_actionMarryView);
}

MarryBookView& MarryController::marryBookView() {
    if (!_marryBookView) {
        _marryBookView = makeScaled<MarryBookView>();
    }
    return *_marryBookView;
}

void MarryController::onClickMarryBtn() {
    // Whether to open or close is decided when the work runs, not at the click, since the art may
    // take a while to load.
    withArt({this, [this] { enterMarryView().setIsPop(!enterMarryView().isPop()); }});
}

void MarryController::openStartMarryView() {
    withArt({this, [this] {
                 startMarryView().setIsPop(true);
                 // The window opens without waiting for the friends. If they are loaded they are
                 // filled in at once, otherwise command 14000 is sent.
                 if (FriendModel::getInstance().friendLoad) {
                     startMarryView().setFriendBox();
                 } else {
                     send(14000);
                 }
             }});
}

void MarryController::toggleGiftWindow() {
    withArt({this, [this] { giveMarryView().togglePop(); }});
}

// Proposal

void MarryController::onProposed(const SCMD48000& reply) {
    toast(textOfCode(kProposalTexts, reply.a_result));
    // The proposal need not have come from the window, so there may be none to close.
    if (reply.a_result == kOk && _startMarryView) {
        _startMarryView->setIsPop(false);
    }
    // The matchmaker proposes to the other member of a team of two; without one the player names the
    // partner in the proposal window instead.
    if (reply.a_result == kNotATeamOfTwo) {
        openStartMarryView();
    }
}

void MarryController::onProposal(const SCMD48001& reply) {
    // One timer serves all proposals: a new one starts the time afresh. The proposal itself waits
    // as a notice in the tray, and the question is asked only when the notice calls
    // askAboutProposal().
    alertTime.cancel();
    alertTime.start(kProposalTimeout, {this, &MarryController::onProposalTimeout});
    NotificationsManager::getInstance().addMarryNotify(make<MarryMsg>(
        reply.a_id, reply.b_name, NotificationCallback(this, &MarryController::askAboutProposal)));
}

void MarryController::askAboutProposal(const Ref<INotification>& notice) {
    const Ref<MarryMsg> proposal = notice.as<MarryMsg>();
    // The notice goes whatever its type. The reference taken above keeps the proposal usable after
    // its removal.
    NotificationsManager::getInstance().removeNotification(notice);
    if (!proposal) {
        return;
    }
    // The two buttons carry their own copy of this id, so each question answers its own proposer.
    // tempId changes with the next question and serves only the timeout.
    const int proposerId = proposal->playerId;
    isClick = true;
    tempId = proposerId;
    // The name was chosen by another player, so it is escaped to appear as plain text and not be
    // read as markup.
    Alert::show(StringTool::changeTxt("{0}正式向您提亲，希望您能够接受。(若愿意，你们将成为夫妻)您是否愿意？",
                                      text::escapeMarkup(proposal->playerName)),
                "提亲", Alert::kQuestion,
                {this, [this, proposerId] { answerProposal(CCMD48002::kAccept, proposerId); }},
                {this, [this, proposerId] { answerProposal(CCMD48002::kRefuse, proposerId); }}, "愿意",
                "拒绝");
}

void MarryController::answerProposal(int answer, int proposerId) {
    // Stopping the timer and clearing isClick keep the timeout from sending a second answer to the
    // same proposal.
    alertTime.cancel();
    isClick = false;
    send(48002, CCMD48002{.a_type = static_cast<Int8>(answer), .b_id = proposerId});
}

void MarryController::onProposalTimeout() {
    // isClick is true only while a question awaits its answer. If the notice was not opened in
    // time, or the answer has been given, nothing is sent from here.
    if (!isClick) {
        return;
    }
    if (const Ref<Alert> open = PopUpManager::getWindow<Alert>()) {
        open->close();
    }
    isClick = false;
    send(48002, CCMD48002{.a_type = CCMD48002::kRefuse, .b_id = tempId});
    // The question closes by itself, perhaps as she reaches for 愿意: she learns that the proposal was
    // refused for her, as he learns from the refusal.
    toast("您未及时答复，已自动拒绝对方的提亲");
}

void MarryController::onAnswered(const SCMD48002& reply) {
    toast(textOfCode(kAnswerTexts, reply.a_result));
}

void MarryController::onWedded(const SCMD48016& reply) {
    toast(textOfCode(kWeddedTexts, reply.a_result));
    if (reply.a_result == kOk) {
        // The reply arrives in onSlots(), which opens the booking window, so a couple just wedded
        // is led straight to the choice of a banquet.
        send(kAskSlots);
    }
}

// Booking

void MarryController::onSlots(const SCMD48003& reply) {
    if (reply.a_result != kOk) {
        toast(textOfCode(kSlotTexts, reply.a_result));
        return;
    }
    // Copied into the booking window's own type, and then by value into the work, since the reply
    // may be gone by the time the art has loaded.
    std::vector<MarrySlot> slots;
    for (const SCMD48003Node& node : reply.b_array) {
        slots.push_back({.field = node.a_field, .state = node.b_state, .time = node.c_time});
    }
    withArt({this, [this, slots] {
                 // Filled before it is shown, so that it does not open with the slots of an
                 // earlier reply.
                 orderMarryView().setField(slots);
                 orderMarryView().setIsPop(true);
             }});
}

void MarryController::onBooked(const SCMD48004& reply) {
    toast(textOfCode(kBookingTexts, reply.a_result));
    // On failure the window stays open, and the player can choose again.
    if (reply.a_result == kOk && _orderMarryView) {
        _orderMarryView->setIsPop(false);
    }
}

void MarryController::onCancelled(const SCMD48020& reply) {
    toast(textOfCode(kCancelTexts, reply.a_result));
}

void MarryController::onSchedule(const SCMD48021& reply) {
    marryOrderInfoView().addText(reply);
}

// Cards

void MarryController::onCards(const SCMD48005& reply) {
    if (reply.a_result != kOk) {
        toast(textOfCode(kCardListTexts, reply.a_result));
        // No card window follows a refusal, so the sign of waiting has to be taken away here.
        closeWaitPopUp();
        return;
    }
    // Called for its effect alone: the window must exist before the model is given the list.
    sendMarryView();
    MarryModel& model = MarryModel::getInstance();
    // The two counts are valid even when the list is padding, so they are stored before that is
    // tested.
    model.currentCard = reply.b_current;
    model.maxCard = reply.c_max;
    if (isPadded(reply.d_array)) {
        // The list did not come: the old one stands, and the window shows with it.
        sendMarryView().refresh();
        return;
    }
    model.setFriendList(reply.d_array);
}

void MarryController::onCardsSent(const SCMD48006& reply) {
    toast(textOfCode(kSendTexts, reply.a_result));
    if (reply.a_result == kOk && _sendMarryView) {
        _sendMarryView->setIsPop(false);
    }
}

void MarryController::onCardsBought(const SCMD48007& reply) {
    // Success brings no toast: the raised limit is stored and shown in the card window if there is
    // one. kBuyTexts has no entry for it.
    if (reply.a_result == kOk) {
        MarryModel::getInstance().maxCard = reply.b_num;
        if (_sendMarryView) {
            _sendMarryView->setCountText();
        }
        return;
    }
    toast(textOfCode(kBuyTexts, reply.a_result));
}

// Announcements and the hall

void MarryController::onInvitation(const SCMD48008& reply) {
    // The reply is captured by value, as the art may arrive after this handler has returned. Text
    // and heads are set before the window is switched.
    withArt({this, [this, reply] {
                 EnterMarryView& notice = enterMarryView();
                 notice.setTxt(reply.a_str);
                 notice.createHead(reply.b_careerM, reply.c_careerW);
                 notice.setIsPop(!notice.isPop());
             }});
}

void MarryController::onBanquet(const SCMD48014& reply) {
    // Below this level neither the start nor the end of a banquet has any effect here, so no
    // button is made that would later have to be cleared.
    if (ownRole().lev() < kAnnouncedFromLevel) {
        return;
    }
    if (reply.a_state == SCMD48014::kOn) {
        // A banquet may be announced more than once. The button is then kept and only given the
        // new time.
        if (!_marryBtn) {
            _marryBtn = make<MarryButton>();
        }
        _marryBtn->setTime(reply.b_time);
        dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, _marryBtn);
        // The window is filled but not opened; the player opens it with the button, through
        // onClickMarryBtn().
        withArt({this, [this, reply] {
                     enterMarryView().setTxt(reply.c_str);
                     enterMarryView().createHead(reply.d_careerM, reply.e_careerW);
                 }});
    } else if (reply.a_state == SCMD48014::kOver) {
        // The member is emptied before the event goes out, so that listeners already find the
        // controller without a button, and a second kOver has nothing to clear.
        if (const Ref<MarryButton> button = std::exchange(_marryBtn, nullptr)) {
            dispatcher.dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, button);
            button->dispose();
        }
        // The gifts belong to this banquet and must not show at the next one, as the window itself
        // is kept.
        if (_giveMarryView) {
            _giveMarryView->clear();
            _giveMarryView->setIsPop(false);
        }
        if (_enterMarryView) {
            _enterMarryView->setIsPop(false);
        }
        if (_sendMarryView) {
            _sendMarryView->setIsPop(false);
        }
    }
}

void MarryController::onEntered(const SCMD12072& reply) {
    if (reply.a_result == kOk) {
        // The player is in the hall now, so the notice that led there is put away.
        withArt({this, [this] { enterMarryView().setIsPop(false); }});
        return;
    }
    toast(textOfCode(kEnterTexts, reply.a_result));
}

void MarryController::onIntoScene(const IntoScene& scene) {
    if (isWeddingScene(scene.id)) {
        // Made at the first wedding scene and kept from then on. Leaving only takes it off the
        // stage, so the click listener is added once.
        if (!_icon) {
            _icon = Reflection::createInstance("MarryNotifyIcon");
            _icon->setName("marryHallIcon");
            // The art is created by name and comes as a general display object. Button mode and
            // clicks need the narrower types, and each is set up only if the cast succeeds.
            if (const auto sprite = _icon.as<Sprite>()) {
                sprite->setButtonMode(true);
            }
            if (const auto target = _icon.as<InteractiveObject>()) {
                target->addEventListener(MouseEvent::CLICK, this,
                                         [this](const MouseEvent&) { actionMarryView().togglePop(); });
            }
        }
        placeIcon();
        // putIconAside() may have been called while there was no icon; its wish takes effect here.
        _icon->setVisible(!iconAside_);
        // The icon belongs to the hall like the HUD's buttons: it lies behind every window, those open before
        // the scene came too, as the daily hub that opens at an entry, and behind the chat that the player
        // opened, which stands in front of the HUD round it, on the layer of the tray's icons.
        if (const Ref<Sprite> layer = LayerManager::msgLayer(); layer && _icon->parent() != layer) {
            layer->addChildAt(_icon, 0);
        }
        return;
    }
    // Any scene other than a wedding scene ends up here. The icon and the windows that belong to
    // the hall must not stay behind, and those never made are passed over.
    if (_icon) {
        _icon->removeFromParent();
    }
    if (_giveMarryView) {
        _giveMarryView->setIsPop(false);
    }
    if (_actionMarryView) {
        _actionMarryView->setIsPop(false);
    }
}

void MarryController::putIconAside(bool aside) {
    // Remembered even without an icon, for onIntoScene() to apply once there is one.
    iconAside_ = aside;
    if (_icon) {
        _icon->setVisible(!aside);
    }
}

void MarryController::placeIcon() {
    if (!_icon) {
        return;
    }
    // On a small stage the tray's row of requests reaches its place: the icon stands aside for the row, and
    // for what stands beside it, as the guild chat's icon, whose place lies just left of its own.
    const NotificationsManager& tray = NotificationsManager::getInstance();
    // On a stage of 1000 by 600 this is (560, 450), the place wanted before the tray has its say.
    const Point place{StageProxy::width() - kIconFromRight, StageProxy::height() - kIconFromBottom};
    // The inner call moves the place clear of the row of requests, and the outer one moves that
    // result clear of the row's neighbours. Both need the icon's size.
    _icon->move(tray.clearOfRowNeighbours(tray.besideRequestRow(place, _icon->width(), _icon->height()),
                                          _icon->width(), _icon->height()));
}

void MarryController::onTables(const SCMD12073& reply) {
    for (const SCMD12073Node& node : reply.a_array) {
        // A record of nothing but zeros is a padded element, not a table. One with id 0 but a
        // position is kept.
        if (node.a_id == 0 && node.b_x == 0 && node.c_y == 0) {
            continue;
        }
        const auto table = make<TableVo>();
        table->id = node.a_id;
        table->x = node.b_x;
        table->y = node.c_y;
        SceneManager::getInstance().addMarryTable(table);
    }
}

void MarryController::onLeft(const SCMD12074& reply) {
    // Unlike the other replies this one is tested for 0 alone. Leaving the hall needs no work
    // here, as onIntoScene() tidies up when the next scene comes.
    if (reply.a_result == 0) {
        toast("系统错误");
    }
}

void MarryController::onEating(const SCMD48010& reply) {
    // A reply that arrives while there is no scene is dropped.
    if (Scene* const scene = Scene::existing()) {
        scene->changePlayerDart(reply.a_id, reply.b_state);
    }
}

void MarryController::onGift(const SCMD48009& reply) {
    if (reply.a_result != kOk) {
        toast(textOfCode(kGiftTexts, reply.a_result));
        return;
    }
    // Copied out of the reply because the work may run later. The gift is entered in the window
    // without opening it, so the guests' gifts gather there until the player looks.
    const GiveVo gift{.id = reply.b_id,
                      .name = reply.c_name,
                      .copper = reply.d_copper,
                      .gold = reply.e_gold,
                      .content = reply.f_content};
    withArt({this, [this, gift] { giveMarryView().appendMarry(gift); }});
}

// The ceremony

void MarryController::onCeremonyAsked(const SCMD48011& reply) {
    if (reply.a_result != kOk) {
        toast(textOfCode(kCeremonyAskTexts, reply.a_result));
        return;
    }
    // Either button tells the server something: ready or not ready. The ceremony itself does not
    // begin here but with the server's 48013, in onCeremony().
    Alert::show("您准备好拜堂了吗？", "温馨提示", Alert::kQuestion, {this, [] { send(kReady); }},
                {this, [] { send(kNotReady); }}, "开始拜堂", "稍等一下");
}

void MarryController::onNotReady(const SCMD48012& /*reply*/) {
    toast("对方还没准备好拜堂！请稍等！");
}

void MarryController::onCeremony(const SCMD48013& reply) {
    if (reply.a_result != kOk) {
        toast(textOfCode(kCeremonyStartTexts, reply.a_result));
        return;
    }
    MarryShow& show = MarryShow::getInstance();
    show.addLayerMode(LayerManager::windowLayer());
    // startMarry() takes no arguments, so the layer, the couple and their lines must all be in
    // place before it is called.
    show.boyId = reply.b_boyId;
    show.boyName = reply.c_boyName;
    show.girlId = reply.d_girlId;
    show.girlName = reply.e_girlName;
    show.initSpeaking(reply.c_boyName, reply.e_girlName);
    show.startMarry();
    PopManage::getInstance().removeAllContainer();
    // Tested so that a window which was never opened is not made only to be closed.
    if (_enterMarryView) {
        _enterMarryView->setIsPop(false);
    }
}

void MarryController::onCertificate(const SCMD48015& reply) {
    withArt({this, [this, reply] {
                 marryBookView().setInfo(reply.a_boyName, reply.b_girlName, reply.c_time, reply.d_num);
                 marryBookView().setIsPop(true);
             }});
    // A second certificate may come while the hearts of the first still run. The old timer is
    // stopped, since otherwise two of them would count up the same heartLoop.
    if (heartTime) {
        heartTime->stop();
    }
    heartLoop = 0;
    heartTime = make<Timer>(kHeartPeriod);
    heartTime->onTick({this, &MarryController::heartTick});
    heartTime->start();
}

void MarryController::heartTick() {
    // Tested before the burst, so exactly kHeartBursts bursts come and the tick after them stops
    // the timer. Were it 3, ticks one to three would each bring a burst and the fourth would end
    // it.
    if (heartLoop >= kHeartBursts) {
        heartTime->stop();
        return;
    }
    MarryShow::getInstance().initHeart(kHeartsInBurst);
    ++heartLoop;
}

void MarryController::onFireworks(const SCMD48018& reply) {
    const int kind = reply.a_type;
    // Kinds 1, 2 and 3 give sizes 3, 5 and 7. Every kind gets the first fireworks; kind 1 adds
    // more with a second argument of 1, kinds 2 and 3 with 2, and any other kind adds none.
    const int size = 1 + 2 * kind;
    MarryShow& show = MarryShow::getInstance();
    show.initFireworks(size);
    if (kind == 1) {
        show.addFireworks(size, 1);
    } else if (kind == 2 || kind == 3) {
        show.addFireworks(size, 2);
    }
}

void MarryController::onFlowerRain() {
    startFlowerRain(kFlowerRainTime);
}

void MarryController::onDivorced(const SCMD48019& reply) {
    toast(textOfCode(kDivorceTexts, reply.a_result));
}

// The spouse under attack

void MarryController::onSpouseAttacked(const SCMD48022& reply) {
    // The first three numbers form the link's target: scene 200 at 30, 40 becomes event:200,30,40.
    // Then come the attacker's name, escaped since it is a player's text, and the word for husband
    // or wife, chosen by the sex of the one attacked.
    const std::string line = StringTool::changeTxt(
        "[peiouCall]@@<a href='event:{0},{1},{2}'><font color='#d4d200'>{传}</font></a>@@@{3}正在攻击您的{4},"
        "您是否要前往救助？",
        static_cast<int>(reply.c_sceneId), static_cast<int>(reply.d_x), static_cast<int>(reply.e_y),
        text::escapeMarkup(reply.a_attacker), reply.b_sex == PlayerBaseVo::kMale ? "丈夫" : "妻子");
    dispatcher.dispatchEvent(EventName::MESSAGE, {line});
}

void MarryController::onSpouseCall(const SpouseCall& call) {
    // A role with a VIP type goes at once, without a question and under kVip. The place is noted
    // in the peiou members as well as sent.
    if (ownRole().vipType() != 0) {
        peiouSceneId = call.sceneId;
        peiouX = call.x;
        peiouY = call.y;
        send(48023,
             CCMD48023{.a_type = CCMD48023::kVip, .b_sceneId = call.sceneId, .c_x = call.x, .d_y = call.y});
        return;
    }
    // The others are asked first, as the journey costs them coins. The call is copied into the
    // answer, which outlives this handler, and declining sends nothing.
    Alert::show("您确定要花5000铜币传送过去吗？", "传送提示", Alert::kYesNo,
                {this,
                 [call] {
                     send(48023, CCMD48023{.a_type = CCMD48023::kPaid,
                                           .b_sceneId = call.sceneId,
                                           .c_x = call.x,
                                           .d_y = call.y});
                 }},
                {}, "传送", "取消");
}

} // namespace korivan
