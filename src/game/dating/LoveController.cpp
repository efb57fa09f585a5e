/*
 * Drives a date from the first request to the last verdict, turning bus events into socket
 * requests and socket replies into windows, notices and toasts. Pages go through loadAndRun, which
 * remembers one action, fetches the art package if it is not there yet, and then lets runAction
 * open the page. Replies whose page opens later are stored in LoveModel first, because runAction
 * reads them from there and not from its arguments. Windows are made on first use and held in
 * members; some are only hidden on closing, while others are disposed and dropped, so the code
 * tests a member before using it.
 */
#include "game/dating/LoveController.hpp"

#include "base/SingleGuard.hpp"
#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/StringTool.hpp"
#include "display/art/format.hpp"
#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/dating/LoveModel.hpp"
#include "game/dating/events.hpp"
#include "game/dating/records.hpp"
#include "game/dating/view/AcceptView.hpp"
#include "game/dating/view/BeEvaluatedView.hpp"
#include "game/dating/view/EvaluateView.hpp"
#include "game/dating/view/FindFavorView.hpp"
#include "game/dating/view/FlowerEffect.hpp"
#include "game/dating/view/HaveDateView.hpp"
#include "game/dating/view/InvitedView.hpp"
#include "game/dating/view/LoveAnswerView.hpp"
#include "game/dating/view/LoveNotify.hpp"
#include "game/dating/view/LoveShopView.hpp"
#include "game/dating/view/LoveTime.hpp"
#include "game/dating/view/ValentineDayView.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/role/FigureController.hpp"
#include "game/shops/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr char kPackage[] = "assets/ui/love";
constexpr char kLoadingText[] = "仙侣情缘加载中······{0}%";

// Keys that runAction compares with action_. The first also arrives from outside as the payload of
// LOVE_HAVE_DATE, so its spelling must match what the senders use; the open_ keys are passed in by
// the reply handlers below.
constexpr char kHaveDate[] = "have_date";
constexpr char kOpenInvited[] = "open_invited";
constexpr char kOpenAccept[] = "open_accept";
constexpr char kOpenEvaluate[] = "open_evaluate";
constexpr char kOpenBeEvaluate[] = "open_beEvaluate";
constexpr char kOpenAnswer[] = "open_answer";

constexpr int kCharmPoints = 5;
constexpr int kFlowerRainMs = 110000;
// Success code shared by the replies to an invitation, its answer, a gift, an evaluation and a
// title purchase. kDeclined applies only to the answer, SCMD30805.
constexpr int kDone = 1;
constexpr int kDeclined = 2;
constexpr int kDesignatedLover = 3;
constexpr int kQuizRunning = 0;
constexpr int kQuizFinished = 1;
constexpr int kQuizClosed = 2;
// Compared with b_num, the step number, whereas the three values above belong to a_end. Both this
// and kQuizFinished are 1, so the field decides the meaning: a_end 0 with b_num 1 is the opening,
// a_end 1 is the end.
constexpr int kQuizOpening = 1;

constexpr char kMysteriousInvitation[] = "您收到了神秘的约会邀请！";
// The placeholder takes the inviter's name, escaped by onInvited before it is filled in.
constexpr char kLoverInvitation[] = "{0}向您使用了指定情人功能，此功能会消耗双方各10点亲密度，您是否接收？";
constexpr char kAccepted[] = "{0}答应啦，和TA好好享受一个浪漫的一个夜晚吧！";
constexpr char kDeclinedText[] = "今天天气不好，{0}不愿和您一起前去约会！";
constexpr char kGivenUp[] = "{0}取消了和您的约会安排，请再次等待其他有缘人吧！";
constexpr char kEvaluateNotice[] = "快来给心爱的TA给一个好的评价吧，也可以送TA999朵玫瑰哦o(∩_∩)o ";
constexpr char kQuizResult[] = "您与TA的默契度是{0}，您获得{1}灵力！";
// Handed to textOfCode next to a reply table, for a result that the table does not list.
constexpr char kOtherwise[] = "错误";

// Texts for a_result of SCMD30803. Code 1 is the success that also closes the dating window in
// onInviteSent; the others leave it open so the player can try again.
constexpr CodeText kInviteResults[] = {
    {1, "您的邀请已发出，请在此等待对方的回应！"},
    {2, "元宝不足，无法使用此功能！"},
    {3, "玩家不存在，请输入正确玩家名称！"},
    {4, "玩家暂时不在线，无法接受您的邀请！"},
    {5, "您所心仪的玩家等级不足30级，不可约会！"},
    {6, "您所心仪的玩家今天已经接受了2次约会，不能再接受您的邀请了！"},
    {7, "对方正在约会中，暂时无法接受您的邀请！"},
    {8, "不能邀请和自己同一性别的玩家！"},
    {9, "不能邀请自己"},
    {10, "数据异常"},
    {11, "您心仪的玩家不是您的好友！"},
    {12, "您与TA的亲密度不够哦！"},
};

// Texts for a_result of SCMD30806. The codes are numbered separately from the invitation's: 2 is a
// data error here but a lack of yuanbao there, so the tables cannot be shared.
constexpr CodeText kGiftResults[] = {
    {1, "赠送礼物成功！"},
    {2, "数据异常，请重试！"},
    {3, "您的铜币不足，无法赠送！"},
    {4, "您的元宝不足，无法赠送！"},
    {5, "对方不在线，现在无法赠送！"},
    {6, "您没有接任务，无法赠送！"},
    {7, "对方等级不足，无法赠送！"},
    {8, "您和对方是同一性别，无法赠送！"},
    {9, "对方正在约会中，无法赠送！"},
    {10, "对方今天的约会次数已满，无法赠送！"},
    {11, "不能赠送礼物给自己！"},
    {12, "赠送失败，请耐心等待您的有缘人过来！"},
};

constexpr CodeText kEvaluateResults[] = {
    {1, "您的评价对方已接受！"}, {2, "对方不在线，无法接收！"},
    {3, "没有鲜花！"},           {4, "对方不是和您在约会！"},
    {5, "数据异常！"},
};

// Texts for a_result of SCMD15120, shown through toastResult, which gets no fallback text here.
constexpr CodeText kTitleResults[] = {
    {1, "兑换成功"},
    {2, "兑换的称号信息有误"},
    {3, "这个称号不适合您的性别，换一个吧"},
    {4, "魅力值不足，无法兑换"},
};

/// The charm title cards and the titles they give.
constexpr std::pair<int, int> kTitleOfCard[] = {{28035, 801}, {28036, 802}, {28037, 803}, {28038, 804}};

// Empties the member before disposing, so code that runs during dispose() and looks at the member
// finds no window. The local Ref keeps the object alive until dispose() has returned. An empty
// member is left as it is.
template <class Window>
void disposeAndDrop(Ref<Window>& window) {
    if (window) {
        const Ref<Window> gone = std::exchange(window, {});
        gone->dispose();
    }
}

} // namespace

// The package address is built once, from the configured root at this moment, so ConfigManager
// needs its root before the controller is made. The load handlers later compare event addresses
// with this exact string.
LoveController::LoveController()
    : model_(LoveModel::getInstance()),
      packageUrl_(artPackageUrl(ConfigManager::getInstance().root + kPackage)) {
    guardSingle(typeid(LoveController));
}

// Defined here because the header only forward-declares the window types, while their full
// definitions, needed to release the Ref members, are included in this file.
LoveController::~LoveController() = default;

void LoveController::init() {
    // These three events carry the page name as their payload, which is why one handler serves
    // them all: the string goes straight into action_.
    dispatcher.addEventListener(EventName::LOVE_HAVE_DATE, this, &LoveController::loadAndRun);
    dispatcher.addEventListener(EventName::LOVE_OPEN_FIND_FAVOR_VIEW, this, &LoveController::loadAndRun);
    dispatcher.addEventListener(EventName::LOVE_OPEN_GIVEN_LOVER_VIEW, this, &LoveController::loadAndRun);
    // Requests that need no controller state are sent from a lambda. The kind is narrowed to the
    // single byte of the record.
    dispatcher.addEventListener(EventName::LOVE_REFRESH_LOVER, this,
                                [](int type) { send(30801, CCMD30801{static_cast<Int8>(type)}); });
    dispatcher.addEventListener(EventName::LOVE_SEND_DATE_INVITE, this, &LoveController::onSendInvite);
    dispatcher.addEventListener(EventName::LOVE_ACCEPT_INVITE, this, &LoveController::onAcceptInvite);
    dispatcher.addEventListener(EventName::LOVE_GIVE_UP_INVITE, this, &LoveController::onGiveUp);
    dispatcher.addEventListener(EventName::LOVE_SEND_GIFT, this, &LoveController::onSendGift);
    dispatcher.addEventListener(EventName::LOVE_SEND_EVALUATE, this, &LoveController::onSendEvaluate);
    dispatcher.addEventListener(EventName::LOVE_SEND_ANSWER, this,
                                [](const std::string& answer) { send(30813, CCMD30813{answer}); });
    dispatcher.addEventListener(EventName::LOVE_SHOW_SHOP, this, &LoveController::onShowShop);
    dispatcher.addEventListener(EventName::LOVE_SHOP_BUY_TITLE, this,
                                [](int cardId) { send(15120, CCMD15120{cardId}); });
    dispatcher.addEventListener(EventName::LOVE_DISPOSE_EVALUATE, this, &LoveController::onDisposeEvaluate);
    dispatcher.addEventListener(EventName::LOVE_DISPOSE_BEEVALUATE, this,
                                &LoveController::onDisposeBeEvaluated);

    // Command numbers are shared between directions: 30813 carries the player's answer out and the
    // next quiz step in, and 15120 the purchase out and its result in.
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30800, this, &LoveController::onCandidates);
    socket.addCmdListener(30801, this, &LoveController::onRefreshed);
    socket.addCmdListener(30803, this, &LoveController::onInviteSent);
    socket.addCmdListener(30804, this, &LoveController::onInvited);
    socket.addCmdListener(30805, this, &LoveController::onAnswered);
    socket.addCmdListener(30808, this, &LoveController::onGivenUp);
    socket.addCmdListener(30806, this, &LoveController::onGiftGiven);
    socket.addCmdListener(30807, this, &LoveController::onFlowerCountdown);
    socket.addCmdListener(30809, this, &LoveController::onFlowersBloom);
    socket.addCmdListener(30812, this, &LoveController::onEvaluateAsked);
    socket.addCmdListener(30810, this, &LoveController::onEvaluated);
    socket.addCmdListener(30811, this, &LoveController::onBeEvaluated);
    socket.addCmdListener(15120, this, &LoveController::onTitleBought);
    socket.addCmdListener(30813, this, &LoveController::onQuizStep);
    socket.addCmdListener(13026, this, &LoveController::onCharm);
}

void LoveController::getCharmPoint() {
    send(13026);
}

// Returns the dialog without showing it, so the caller fills it and opens it. The same object
// comes back on later calls, with whatever state it was left in.
ValentineDayView& LoveController::roseGivingDialog() {
    if (!roseGiving_) {
        roseGiving_ = makeScaled<ValentineDayView>(ValentineDayView::kSend);
    }
    return *roseGiving_;
}

void LoveController::showRosesReceived(const SCMD15056& roses) {
    // Drops dialogs that have been closed since the last arrival. The ready() test spares one that
    // is not popped up merely because it is still being prepared. With one closed, one open and
    // one unready dialog, only the closed one goes.
    std::erase_if(rosesReceived_,
                  [](const Ref<ValentineDayView>& dialog) { return dialog->ready() && !dialog->isPop(); });
    const auto dialog = makeScaled<ValentineDayView>(ValentineDayView::kReceived);
    dialog->id = roses.b_id;
    dialog->level = roses.c_level;
    dialog->playerName = roses.d_name;
    dialog->setText(roses.e_info);
    dialog->sex = roses.f_sex;
    dialog->career = roses.g_career;
    // The list takes its reference before the dialog is shown, so the dialog outlives this call.
    rosesReceived_.push_back(dialog);
    dialog->setIsPop(true);
}

// Loading the art package, then running the step asked for last.

void LoveController::loadAndRun(const std::string& action) {
    // Overwrites an action still waiting for the package: if "have_date" and then "find_favor" are
    // asked for during one load, only "find_favor" runs.
    action_ = action;
    if (loaded_) {
        runAction();
        return;
    }
    LocalCacheManager& cache = LocalCacheManager::getInstance();
    // A second request during the load must not register the handlers again or raise a second
    // loading window, hence the separate guards on listening_ and loading_.
    if (!listening_) {
        listening_ = true;
        cache.addEventListener(LocalCacheManager::COMPLETE, this, &LoveController::onPackageLoaded);
        cache.addEventListener(LocalCacheManager::PROGRESS, this, &LoveController::onPackageProgress);
        cache.addEventListener(LocalCacheManager::IO_ERROR, this, &LoveController::onPackageFailed);
    }
    if (!loading_) {
        loading_ = PopUpManager::createPopUp<Loading>(true);
        loading_->setText(StringTool::changeTxt(kLoadingText, 0));
    }
    // Last: a package that the store holds still arrives a moment later.
    cache.loadFile(packageUrl_, false);
}

void LoveController::onPackageProgress(const LoadProgress& progress) {
    // The cache reports on other loads too, so events for a different address are skipped. The
    // window may also be gone already.
    if (progress.url != packageUrl_ || !loading_) {
        return;
    }
    // A download that names no length counts as not begun.
    int percent = 0;
    if (progress.bytesTotal > 0) {
        // Clamping keeps the figure within 0 to 100 even if more bytes arrive than were announced.
        // Rounding down means 1 of 3 bytes shows 33, and 999 of 1000 shows 99 rather than 100.
        const double share = std::clamp(
            static_cast<double>(progress.bytesLoaded) / static_cast<double>(progress.bytesTotal), 0.0, 1.0);
        percent = static_cast<int>(std::floor(share * 100));
    }
    loading_->setText(StringTool::changeTxt(kLoadingText, percent));
}

void LoveController::onPackageLoaded(const LocalCacheEvent& event) {
    if (event.url != packageUrl_) {
        return;
    }
    // Listeners and the loading window go first, so the page opens without the modal window over
    // it. loaded_ is set before the action runs, and from then on loadAndRun skips the cache.
    stopListening();
    loaded_ = true;
    runAction();
}

void LoveController::onPackageFailed(const LocalCacheEvent& event) {
    // The modal pop-up would otherwise stay for good; the next opening tries again.
    if (event.url == packageUrl_) {
        stopListening();
    }
}

void LoveController::stopListening() {
    // Removes the listeners this controller registered on the cache, all by owner. listening_ must
    // be cleared with them, or the next attempt would wait for events that no longer reach it.
    LocalCacheManager::getInstance().removeEventListeners(this);
    listening_ = false;
    if (loading_) {
        PopUpManager::removePopUp(std::exchange(loading_, {}));
    }
}

// Runs the page named by action_; an unknown name does nothing. Pages built from a reply read the
// latest one in LoveModel, so a notice clicked late shows the newest reply of its kind, not the
// one that raised it.
void LoveController::runAction() {
    if (action_ == kHaveDate) {
        // Only asks for the candidates; the window itself opens in onCandidates when the reply
        // arrives.
        send(30800);
    } else if (action_ == FindFavorView::kFindFavor) {
        toggleFriendWindow(findFavorView_, FindFavorView::kFindFavor);
    } else if (action_ == FindFavorView::kGivenLover) {
        toggleFriendWindow(givenLoverView_, FindFavorView::kGivenLover);
    } else if (action_ == kOpenInvited) {
        if (!invitedView_) {
            invitedView_ = make<InvitedView>();
        }
        if (model_.scmd30804) {
            invitedView_->setvo(*model_.scmd30804);
        }
        invitedView_->setIsPop(true);
    } else if (action_ == kOpenAccept) {
        if (model_.scmd30805) {
            if (!acceptView_) {
                acceptView_ = make<AcceptView>();
            }
            acceptView_->setvo(*model_.scmd30805);
            acceptView_->setIsPop(true);
        }
    } else if (action_ == kOpenEvaluate) {
        if (model_.scmd30812) {
            if (!evaluateView_) {
                evaluateView_ = make<EvaluateView>();
            }
            evaluateView_->setvo(*model_.scmd30812);
            evaluateView_->setIsPop(true);
        }
    } else if (action_ == kOpenBeEvaluate) {
        if (model_.scmd30811) {
            if (!beEvaluatedView_) {
                beEvaluatedView_ = make<BeEvaluatedView>();
            }
            // Held locally because closing the window can lead to onDisposeBeEvaluated, which
            // empties the member while the window is still in use.
            const Ref<BeEvaluatedView> window = beEvaluatedView_;
            window->setvo(*model_.scmd30811);
            window->setIsPop(!window->isPop());
        }
    } else if (action_ == kOpenAnswer) {
        runQuizStep();
    }
}

// Opens the window or closes it if open. The friend box is filled at once when the friends are
// loaded; otherwise command 14000 is sent and the box is not filled here.
void LoveController::toggleFriendWindow(Ref<FindFavorView>& window, const char* mode) {
    if (!window) {
        window = make<FindFavorView>(mode);
    }
    window->setIsPop(!window->isPop());
    if (FriendModel::getInstance().friendLoad) {
        window->setFriendBox();
    } else {
        send(14000);
    }
}

// Applies the stored quiz step. Finished and closed both remove the window, but only finished
// reports a result: with d_privity 80 and e_spirit 500, the toast gets 80 for {0} and 500 for {1}.
// An a_end outside 0 to 2 changes nothing.
void LoveController::runQuizStep() {
    if (!model_.scmd30813) {
        return;
    }
    const SCMD30813 step = *model_.scmd30813;
    if (step.a_end == kQuizFinished || step.a_end == kQuizClosed) {
        if (answerView_) {
            answerView_->setIsPop(false);
            disposeAndDrop(answerView_);
        }
        if (step.a_end == kQuizFinished) {
            toast(StringTool::changeTxt(kQuizResult, step.d_privity, step.e_spirit));
        }
    } else if (step.a_end == kQuizRunning) {
        if (!answerView_) {
            answerView_ = make<LoveAnswerView>();
        }
        answerView_->setIsPop(true);
        // The opening step shows the first sprite with a countdown; any other step number, such as
        // 2 for the first question, shows the second sprite with the question.
        if (step.b_num == kQuizOpening) {
            answerView_->setSprite(1);
            answerView_->setTime(step.c_time);
        } else {
            answerView_->setSprite(2);
            answerView_->setQuestion(step);
        }
    }
}

HaveDateView& LoveController::haveDateView() {
    if (!haveDateView_) {
        haveDateView_ = make<HaveDateView>();
    }
    return *haveDateView_;
}

// Closes the date windows after a gift has been given. The quiz, the title shop, the flower
// countdown and the rose dialogs are left alone.
void LoveController::clearView() {
    if (haveDateView_) {
        haveDateView_->closeWindow();
    }
    for (const Ref<FindFavorView>& window : {findFavorView_, givenLoverView_}) {
        if (window) {
            window->setIsPop(false);
        }
    }
    if (invitedView_) {
        invitedView_->closeWindow();
    }
    if (acceptView_) {
        acceptView_->closeWindow();
    }
    // These two are disposed and dropped by their close events.
    if (const Ref<EvaluateView> window = evaluateView_) {
        // The local Ref keeps the window alive while its close event empties the member.
        window->setIsPop(false);
    }
    if (const Ref<BeEvaluatedView> window = beEvaluatedView_) {
        window->setIsPop(false);
    }
}

// Ends the stage before the evaluation: these windows are disposed as well as closed and are made
// anew if needed. The two evaluation windows are left out, since the evaluation is what follows.
void LoveController::disposePre() {
    if (haveDateView_) {
        haveDateView_->closeWindow();
        disposeAndDrop(haveDateView_);
    }
    // Walks over pointers, not copies as in clearView, because disposeAndDrop has to empty the
    // members themselves.
    for (Ref<FindFavorView>* window : {&findFavorView_, &givenLoverView_}) {
        if (*window) {
            (*window)->setIsPop(false);
            disposeAndDrop(*window);
        }
    }
    if (invitedView_) {
        invitedView_->closeWindow();
        disposeAndDrop(invitedView_);
    }
    if (acceptView_) {
        acceptView_->closeWindow();
        disposeAndDrop(acceptView_);
    }
    if (answerView_) {
        answerView_->setIsPop(false);
        disposeAndDrop(answerView_);
    }
    if (loveTime_) {
        disposeAndDrop(loveTime_);
    }
}

void LoveController::onNotice(const char* action) {
    loadAndRun(action);
}

// Requests.

void LoveController::onSendInvite(const DateInvitation& invitation) {
    // The fields are passed by position, so their order must follow the record. The kinds 1 to 3
    // fit the single byte.
    send(30803, CCMD30803{static_cast<Int8>(invitation.type), invitation.name});
}

void LoveController::onAcceptInvite(const DateAcceptance& answer) {
    send(30805, CCMD30805{static_cast<Int8>(answer.type), answer.id, static_cast<Int8>(answer.typeCost)});
}

void LoveController::onGiveUp(int partnerId) {
    send(30808, CCMD30808{partnerId});
    // Returns to the candidates after giving up: once the package is there, this sends 30800
    // behind the 30808 above.
    loadAndRun(kHaveDate);
}

void LoveController::onSendGift(const DateGift& gift) {
    send(30806, CCMD30806{gift.id, static_cast<Int8>(gift.type)});
}

void LoveController::onSendEvaluate(const DateEvaluation& evaluation) {
    send(30810, CCMD30810{evaluation.id, static_cast<Int16>(evaluation.evaluate),
                          static_cast<Int16>(evaluation.rose)});
}

void LoveController::onShowShop() {
    if (!shopView_) {
        shopView_ = makeScaled<LoveShopView>();
    }
    shopView_->setIsPop(!shopView_->isPop());
    // Asks for the charm value on opening only, not when the same event closes the shop. The reply
    // travels through onCharm.
    if (shopView_->isPop()) {
        getCharmPoint();
    }
}

void LoveController::onDisposeEvaluate() {
    if (evaluateView_) {
        // The member is emptied before the window is closed, so if closing raises this event
        // again, the second call finds nothing and returns. The local Ref keeps the window alive
        // until dispose() is done.
        const Ref<EvaluateView> window = std::exchange(evaluateView_, {});
        window->setIsPop(false);
        window->dispose();
    }
}

void LoveController::onDisposeBeEvaluated() {
    if (beEvaluatedView_) {
        const Ref<BeEvaluatedView> window = std::exchange(beEvaluatedView_, {});
        window->setIsPop(false);
        window->dispose();
    }
}

// Replies.

void LoveController::onCandidates(const SCMD30800& reply) {
    // The client asks for candidates only once the love package is there; the window cannot be drawn before.
    if (!loaded_) {
        return;
    }
    HaveDateView& window = haveDateView();
    window.setIsPop(true);
    window.setTime(reply.a_time);
    // Comes after the window has been made, because setLoverList raises its events during this
    // call.
    model_.setLoverList(reply.b_array);
}

void LoveController::onRefreshed(const SCMD30801& reply) {
    if (!loaded_) {
        return;
    }
    // Makes the window if there is none but does not pop it up, so a refresh that arrives after
    // closing updates it without reopening it.
    HaveDateView& window = haveDateView();
    window.setRefreshEnd(reply.a_result);
    window.setTime(reply.b_timeNext);
    model_.setLoverList(reply.c_array);
}

void LoveController::onInviteSent(const SCMD30803& reply) {
    if (reply.a_result == kDone && haveDateView_) {
        haveDateView_->closeWindow();
    }
    toast(textOfCode(kInviteResults, reply.a_result, kOtherwise));
}

void LoveController::onInvited(const SCMD30804& reply) {
    std::string notice;
    // Kinds 1 and 2 hide the inviter's name; kind 3 shows it along with the intimacy cost. Any
    // other kind is dropped before the reply is stored, so an earlier invitation stays in the
    // model.
    if (reply.e_type == 1 || reply.e_type == 2) {
        notice = kMysteriousInvitation;
    } else if (reply.e_type == kDesignatedLover) {
        notice = StringTool::changeTxt(kLoverInvitation, text::escapeMarkup(reply.b_name));
    } else {
        return;
    }
    // Stored before the notice is raised, since clicking the notice opens a window that reads it.
    model_.scmd30804 = reply;
    LoveNotify::getInstance().addRelation(notice, {this, [this] { onNotice(kOpenInvited); }});
}

void LoveController::onAnswered(const SCMD30805& reply) {
    if (reply.a_result == kDone) {
        model_.scmd30805 = reply;
        // Acceptance waits behind a notice that opens the window, while a refusal is only a toast
        // and is not stored. The name is escaped because it is chosen by a player and the text may
        // be read as markup.
        LoveNotify::getInstance().addSweet(StringTool::changeTxt(kAccepted, text::escapeMarkup(reply.c_name)),
                                           {this, [this] { onNotice(kOpenAccept); }});
    } else if (reply.a_result == kDeclined) {
        toast(StringTool::changeTxt(kDeclinedText, text::escapeMarkup(reply.c_name)));
    }
}

void LoveController::onGiftGiven(const SCMD30806& reply) {
    if (reply.a_result == kDone) {
        clearView();
    }
    toast(textOfCode(kGiftResults, reply.a_result, kOtherwise));
}

void LoveController::onFlowerCountdown(const SCMD30807& reply) {
    // One countdown is reused, so a later reply sets a new time on it. disposePre drops it, after
    // which the next reply makes another.
    if (!loveTime_) {
        loveTime_ = make<LoveTime>();
    }
    loveTime_->setTimer(reply.a_time);
}

void LoveController::onGivenUp(const SCMD30808& reply) {
    toast(StringTool::changeTxt(kGivenUp, text::escapeMarkup(reply.a_name)));
}

void LoveController::onFlowersBloom([[maybe_unused]] const SCMD30809& reply) {
    FlowerEffect::getInstance().StartEffect(kFlowerRainMs);
}

void LoveController::onEvaluated(const SCMD30810& reply) {
    if (reply.a_result == kDone) {
        // A local Ref again, as closing leads to the event that drops the member.
        if (const Ref<EvaluateView> window = evaluateView_) {
            window->setIsPop(false);
        }
        // Tells the bag to refresh, as the roses sent with an evaluation may have changed it.
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    }
    toast(textOfCode(kEvaluateResults, reply.a_result, kOtherwise));
}

void LoveController::onBeEvaluated(const SCMD30811& reply) {
    model_.scmd30811 = reply;
    // Opens without a notice, unlike the request to evaluate, which waits for a click.
    loadAndRun(kOpenBeEvaluate);
}

void LoveController::onEvaluateAsked(const SCMD30812& reply) {
    model_.scmd30812 = reply;
    LoveNotify::getInstance().addRelation(kEvaluateNotice, {this, [this] { onNotice(kOpenEvaluate); }});
    // The earlier date windows go at once, even if the player never opens the notice.
    disposePre();
}

void LoveController::onQuizStep(const SCMD30813& reply) {
    model_.scmd30813 = reply;
    loadAndRun(kOpenAnswer);
}

void LoveController::onTitleBought(const SCMD15120& reply) {
    if (reply.a_result == kDone) {
        if (shopView_) {
            shopView_->setIsPop(false);
        }
        // Looks the card up by the first half of the pair: 28036 yields 802. A card outside the
        // table reaches the end, so no title is passed on, and the result toast still follows.
        const auto* title =
            std::ranges::find(kTitleOfCard, static_cast<int>(reply.b_id), &std::pair<int, int>::first);
        if (title != std::end(kTitleOfCard)) {
            FigureController::getInstance().getTitle(title->second);
        }
    }
    toastResult(kTitleResults, reply.a_result);
}

void LoveController::onCharm(const SCMD13026& reply) {
    // The type tells listeners of the shared points event which value this is; the shop's request
    // in onShowShop is answered here.
    dispatcher.dispatchEvent(EventName::POINTS_UPDATED, {.type = kCharmPoints, .value = reply.a_charm});
}

} // namespace korivan
