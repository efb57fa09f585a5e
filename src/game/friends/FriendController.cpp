/*
 * Turns the server's 14000-range messages into changes of FriendModel, notices and windows, and
 * turns the interface's events into commands. init() sets up both directions: listenToServer() for
 * what arrives, the dispatcher for what the player asks. Windows are built lazily by their
 * accessors, so a handler calls the accessor and need not check whether the window exists;
 * recentChats_ is the exception and is made in init(). An offer from another player becomes one
 * notification object, shared by the tray and a row of a list, and the row's callbacks later read
 * the player's data from it. Requests are checked against the model before they go out, but this
 * code changes the lists only when a reply arrives.
 */
#include "game/friends/FriendController.hpp"

#include "base/text.hpp"
#include "core/SettingInfo.hpp"
#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/friends/BlessBottleMovie.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/SListContainer.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/friends/view/AddFriendView.hpp"
#include "game/friends/view/FBlessBottleView.hpp"
#include "game/friends/view/FBlessMsg.hpp"
#include "game/friends/view/FSearchView.hpp"
#include "game/friends/view/FriendMsg.hpp"
#include "game/friends/view/FriendView.hpp"
#include "game/friends/view/MinChatBar.hpp"
#include "game/friends/view/NearPlayerView.hpp"
#include "game/hud/events.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Random.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/messages/toastResult.hpp"

#include <array>

namespace korivan {
namespace {

/// In a crowd the last place goes by chance to one of those who did not fit.
std::vector<AddFriendVo> candidatesInScene() {
    std::vector<AddFriendVo> candidates;
    // Once the list is full, each further player takes the last place with a chance of one half,
    // so players met later in the walk are likelier to hold it; the places before it stay as first
    // filled.
    for (const auto& [id, player] : SceneManager::getInstance().playerDic()) {
        if (id == ownRole().id) {
            continue;
        }
        // A sex above 1 reads as female; 1, and anything below it, reads as male.
        AddFriendVo candidate{id, player->name(), RoleManager::realmName(player->realm),
                              player->sex() > 1 ? "女" : "男"};
        if (candidates.size() < AddFriendView::kMostCandidates) {
            candidates.push_back(std::move(candidate));
        } else if (Random::getInstance().next() < 0.5) {
            candidates.back() = std::move(candidate);
        }
    }
    return candidates;
}

/// What each side is told of a request's outcome: the answering player first, the asking one second.
struct Outcome {
    // Shown as it stands, without filling in a name, so it must hold no placeholder. The asker's
    // text may use {0} for the other player's name.
    const char* toAnswerer;
    const char* toAsker;
    /// The asker's text goes as a system message rather than a toast.
    bool askerAsSystem = false;
    /// And then as a message event as well.
    bool askerAsMessage = false;
};

// The index is the result the server sends in 14002, so the order of the rows is part of the
// protocol. Rows 0 and 1 match the refusal and the consent that showFlyIcon() offers.
constexpr std::array<Outcome, 6> kOutcomes{{
    {"您拒绝了对方的好友请求！", "{0}拒绝加您为好友！"},
    {"您成功加对方为好友！", "成功加{0}为好友！"},
    {"对方不在线或不存在！", "对方不在线或不存在！", true},
    {"您在对方的黑名单中", "您在对方的黑名单中！", false, true},
    {"您的好友列表已满，无法再加好友！", "对方好友列表已满，无法再加好友！", true, true},
    {"对方好友列表已满，无法再加好友！", "您的好友列表已满，无法再加好友！", true, true},
}};

// Indexed by the result of 14051, with success at 0; a new text must go at the position of its
// result code.
constexpr std::array<const char*, 6> kBlessResults{
    "祝福好友成功！",           "今日发送次数已满，发送失败！",
    "好友已经离线，发送失败！", "好友收到祝福已满上限，发送失败！",
    "超过时限，发送失败！",     "不能对同一好友同一次升级发送多次祝福！"};

// For replies where 0 alone means failure. Any other result passes without a word.
void failsOnNought(int result, const char* failure) {
    if (result == 0) {
        raiseSystemMessage(failure);
    }
}

void raiseMessage(std::string text) {
    GameDispatcher::getInstance().dispatchEvent(EventName::MESSAGE, MessageLine{std::move(text)});
}

} // namespace

// Handlers are bound to this object, and several reach the views through the lazy accessors, so no
// window has to be built here.
void FriendController::init() {
    listenToServer();
    dispatcher.addEventListener(EventName::SHOW_UI_FRIEND, this, &FriendController::openSocialWindow);
    dispatcher.addEventListener(EventName::SHOW_UI_RECOUNT_FRIEND, this,
                                [this](int tab) { friendView()->openRecountWindow(tab); });
    // The settings may not have arrived yet. Requests are then let through until SETTING_LOADED
    // brings the real value.
    if (const std::optional<SettingInfo> settings = playerSettings()) {
        refusesInvites_ = settings->disableFriendInvite;
    }
    // Serves both the first load and later changes, so refusesInvites_ follows the setting and
    // onRequest() need not look it up.
    const auto followSetting = [this](const SettingInfo& settings) {
        refusesInvites_ = settings.disableFriendInvite;
    };
    dispatcher.addEventListener(EventName::SETTING_LOADED, this, followSetting);
    dispatcher.addEventListener(EventName::SETTING_CHANGED, this, followSetting);
    dispatcher.addEventListener(EventName::FRIEND_ADD_FRIEND, this, &FriendController::addFriend);
    dispatcher.addEventListener(EventName::FRIEND_ADD_BLACK, this, &FriendController::addBlack);
    dispatcher.addEventListener(EventName::FRIEND_ADD_ENEMY, this, &FriendController::addEnemy);
    dispatcher.addEventListener(EventName::FRIEND_DEL_Friend, this,
                                [](int id) { send(14003, CCMD14003{.a_num = id}); });
    dispatcher.addEventListener(EventName::FRIEND_DEL_BLACK, this,
                                [](int id) { send(14020, CCMD14020{.a_num = id}); });
    dispatcher.addEventListener(EventName::FRIEND_DEL_ENEMY, this,
                                [](int id) { send(14021, CCMD14021{.a_num = id}); });
    // Raised by the rows that onLevelUp() builds. The server's verdict returns as 14051 and is
    // shown from kBlessResults.
    dispatcher.addEventListener(EventName::FRIEND_SEND_BLESS, this, [](const FriendBlessing& bless) {
        send(14051, CCMD14051{.a_id = bless.id,
                              .b_level = static_cast<Int8>(bless.level),
                              .c_type = static_cast<Int8>(bless.type)});
    });

    // Made at once rather than on first use: recentChats() and minChatBar() are const and hand it
    // out without creating it.
    recentChats_ = make<SListContainer>();

    // The reply comes back under the same number, 14013, and its record goes into the model's
    // strangers.
    dispatcher.addEventListener(EventName::FRIEND_FIND_STRANGER, this, [](int id) {
        CustomSocket::getInstance().sendMessage(14013, CCMD14013{.a_id = id});
    });
    dispatcher.addEventListener(EventName::FRIEND_STRANGER_FLASH, this,
                                [this](int id) { friendView()->makeStrangerFlash(id); });
    dispatcher.addEventListener(EventName::OPEN_ADD_FRIEND, this, &FriendController::suggestFriends);
}

void FriendController::listenToServer() {
    // The model is captured by reference in the handlers below, so it has to outlive these
    // listeners; as the shared instance it is not tied to this function.
    CustomSocket& socket = CustomSocket::getInstance();
    FriendModel& model = FriendModel::getInstance();
    socket.addCmdListener(14000, this,
                          [&model](const SCMD14000& reply) { model.setFriendList(reply.a_friendsList); });
    socket.addCmdListener(14001, this, &FriendController::onRequest);
    socket.addCmdListener(14002, this, &FriendController::onOutcome);
    socket.addCmdListener(
        14003, this, [](const SCMD14003& reply) { failsOnNought(reply.a_result, "删除好友失败！错误！"); });
    socket.addCmdListener(14004, this, [&model](const SCMD14004& reply) {
        failsOnNought(reply.a_result, "加为黑名单失败！错误！");
        // kLeavesStrangers takes the player out of both the friends and the strangers,
        // kLeavesFriends out of the friends alone. Any other result leaves both lists as they are.
        // The blacklist itself is filled by 14007.
        if (reply.a_result == SCMD14004::kLeavesStrangers || reply.a_result == SCMD14004::kLeavesFriends) {
            model.delFriend(reply.b_id);
        }
        if (reply.a_result == SCMD14004::kLeavesStrangers) {
            model.delStranger(reply.b_id);
        }
    });
    socket.addCmdListener(14005, this, [&model](const SCMD14005& reply) {
        failsOnNought(reply.a_result, "添加为仇人失败！错误！");
        // Friend and enemy exclude each other here: any result but 0 drops the player from the
        // friends. The enemy list itself arrives with 14008.
        if (reply.a_result != 0) {
            model.delFriend(reply.b_id);
        }
    });
    socket.addCmdListener(14007, this,
                          [&model](const SCMD14007& reply) { model.setBlackList(reply.a_blackList); });
    socket.addCmdListener(14008, this,
                          [&model](const SCMD14008& reply) { model.setEnemyList(reply.a_enemyList); });
    // Both the social window and the search window send 14010, but the answer always goes to the
    // search window, which is built now if it was never opened.
    socket.addCmdListener(14010, this, [this](const SCMD14010& reply) { fSearchView()->setProperty(reply); });
    socket.addCmdListener(14013, this, [&model](const SCMD14013& reply) { model.addStranger(reply); });
    socket.addCmdListener(14020, this, [](const SCMD14020& reply) {
        failsOnNought(reply.a_result, "删除黑名玩家失败！错误！");
    });
    socket.addCmdListener(
        14021, this, [](const SCMD14021& reply) { failsOnNought(reply.a_result, "删除仇人失败！错误！"); });
    socket.addCmdListener(14030, this, &FriendController::onFriendOnline);
    socket.addCmdListener(14031, this, &FriendController::onEnemyOnline);
    socket.addCmdListener(14051, this, [](const SCMD14051& reply) {
        // A result outside the table is ignored; without this check at() would throw.
        if (reply.a_result >= 0 && reply.a_result < static_cast<int>(kBlessResults.size())) {
            Message::show(kBlessResults.at(reply.a_result));
        }
    });
    socket.addCmdListener(14050, this, &FriendController::onLevelUp);
    socket.addCmdListener(14052, this, &FriendController::onCongratulated);
    socket.addCmdListener(14053, this, [](const SCMD14053& push) {
        BlessBottleMovie::getInstance().initExpAndLoadMovie(push.a_exp);
    });
    socket.addCmdListener(14054, this, &FriendController::onBottle);
    socket.addCmdListener(14055, this, [](const SCMD14055& /*reply*/) {
        // Whatever the result, the server has taken the bottle.
        Message::show("累积的经验领取成功！");
        BlessBottleMovie::getInstance().removeBottle();
    });
}

// The windows

const Ref<FriendView>& FriendController::friendView() {
    // The listeners are added inside this branch so that they are registered once per window.
    // Outside it, each call would add them again and one click would send its command several
    // times.
    if (!friendView_) {
        friendView_ = makeScaled<FriendView>();
        FriendView& view = *friendView_;
        // Answers given in the window take the same path to the server as those from the request
        // rows.
        view.addEventListener(EventName::FRIEND_AGREE_ADD, this, &FriendController::answer);
        view.addEventListener(EventName::FRIEND_SHOW_SEARCH, this, [this] { fSearchView()->openWindow(); });
        view.addEventListener(EventName::FRIEND_LOAD_FRIEND, this, [] { send(14000); });
        view.addEventListener(EventName::FRIEND_LOAD_BLACK, this, [] { send(14007); });
        view.addEventListener(EventName::FRIEND_LOAD_ENEMY, this, [] { send(14008); });
        view.addEventListener(EventName::FRIEND_SEARCH, this,
                              [](const std::string& name) { send(14010, CCMD14010{name}); });
    }
    return friendView_;
}

const Ref<NearPlayerView>& FriendController::nearPlayerView() {
    if (!nearPlayerView_) {
        nearPlayerView_ = makeScaled<NearPlayerView>();
    }
    return nearPlayerView_;
}

const Ref<FSearchView>& FriendController::fSearchView() {
    if (!fSearchView_) {
        fSearchView_ = makeScaled<FSearchView>();
        // Sends the same command as a search from the social window, so both kinds of search share
        // one reply handler.
        fSearchView_->addEventListener(EventName::FRIEND_SEARCH, this,
                                       [](const std::string& name) { send(14010, CCMD14010{name}); });
    }
    return fSearchView_;
}

void FriendController::openSocialWindow(const std::optional<int>& tab) {
    // While shielded, the player gets the reason and no window is built or opened.
    if (ServerGymkManager::getInstance().shielded()) {
        Message::show(ServerGymkManager::getInstance().message);
        return;
    }
    friendView()->openWindow();
    // Without a tab, the window opens and is not told to change its page.
    if (tab) {
        friendView()->reset(*tab);
    }
}

// Congratulations and the bless bottle

const Ref<NotificationView>& FriendController::congratulations() {
    if (!congratulations_) {
        congratulations_ = makeScaled<NotificationView>("好友祝福", "全部祝贺", "全部忽略");
    }
    return congratulations_;
}

void FriendController::onLevelUp(const SCMD14050& offer) {
    // The same object goes to the tray and to the list row. Its own callback, for the tray, opens
    // the congratulations list.
    const auto icon =
        make<FBlessMsg>(offer.a_id, offer.b_name, offer.c_level, offer.d_exp, offer.e_num,
                        NotificationCallback(this, [this] { congratulations()->setIsPop(true); }));
    NotificationsManager::getInstance().addCongratulateNotify(icon);
    // The name comes from another player and lands inside markup, so it is escaped first. Player
    // 12 called Ann at level 40 gives a link event:1,12 around 【Ann】, followed by 升到40级.
    const std::string row = StringTool::changeTxt(
        "<a href='event:1,{0}'><font color='#FFFF00'>【<u>{1}</u>】</font></a>升到{2}级，是否要祝贺TA呢？",
        offer.a_id, text::escapeMarkup(offer.b_name), static_cast<int>(offer.c_level));
    congratulations()->addItem(
        row, icon, "是", NotificationCallback(this, [](const Ref<INotification>& each) {
            // The cast holds because the row was added with the FBlessMsg made above. The event
            // reaches the server as 14051 through the listener set in init().
            const Ref<FBlessMsg> level = each.as<FBlessMsg>();
            bus().dispatchEvent(EventName::FRIEND_SEND_BLESS,
                                {.id = level->playerId, .level = level->playerLevel, .type = 1});
        }));
}

void FriendController::onCongratulated(const SCMD14052& push) {
    const int exp = push.f_exp;
    // The third share is an integer division: an exp of 100 shows 100 experience and 33 wakan.
    std::string text = StringTool::changeTxt(
        "您的好友<font color='#00FF00'>{0}</font>恭喜您升到<font color='#00FF00'>{1}</font>级。\n"
        "获得好友祝福经验<font color='#00FF00'>{2}</font>，灵力<font color='#00FF00'>{3}</font>。",
        text::escapeMarkup(push.b_name), static_cast<int>(push.d_lev), exp, exp / 3);
    // True up to and including level 38. The added line shows twice the exp and the exp itself, so
    // 100 gives 200 and 100. The literal 2LL widens the product, which keeps a large exp from
    // overflowing int.
    if (ownRole().lev() < BlessBottleMovie::kClaimLevel + 1) {
        text += StringTool::changeTxt(
            "\n祝福好友获得奖励经验<font color='#00FF00'>{0}</font>，<font color='#00FF00'>{1}</font>。",
            2LL * exp, exp);
        BlessBottleMovie::getInstance().playBlessBackMovie();
    }
    Message::show(text);
}

void FriendController::onBottle(const SCMD14054& push) {
    // A report of nothing stored neither creates the bottle nor removes one that is there; removal
    // belongs to the reply 14055.
    if (push.a_exp <= 0) {
        return;
    }
    BlessBottleMovie& bottle = BlessBottleMovie::getInstance();
    // The bottle stands on the HUD from the first report of experience in it until it is claimed.
    bottle.addBottle();
    // The tooltip and the claim window hold separate copies of the amount, so both are renewed
    // with each report. Asking for the window here builds it without showing it.
    bottle.setTips(push.a_exp);
    bottle.fblessBottleView()->setExpAndSprite(push.a_exp);
    // Claiming opens at level 38 itself. At exactly that level the bottle can be claimed while
    // congratulations still show their extra line, since that test runs one level further.
    if (ownRole().lev() < BlessBottleMovie::kClaimLevel) {
        bottle.fblessBottleView()->setBtnEnable(false);
    } else {
        bottle.fblessBottleView()->setBtnEnable(true);
        bottle.addTips();
    }
}

// Adding and removing

void FriendController::addFriend(const FriendRequest& request) {
    // Returns without a word, unlike openSocialWindow(), which shows the reason.
    if (ServerGymkManager::getInstance().shielded()) {
        return;
    }
    // These checks use the list as last received, and spare the server a request that is plainly
    // pointless. The final verdict still comes from the server, through 14002.
    if (FriendModel::getInstance().hasFriend(request.id)) {
        raiseSystemMessage("已存在好友名单中！");
    } else if (request.id == ownRole().id) {
        raiseSystemMessage("不能把自己加到好友名单中！");
    } else {
        send(14001, CCMD14001{.a_type = static_cast<Int16>(request.type),
                              .b_id = request.id,
                              .c_name = request.name});
        // The server answers only once the other player does, so the asker is told now that it went.
        toast("好友请求已发送，请等待对方回应");
    }
}

void FriendController::addBlack(int id) {
    if (ServerGymkManager::getInstance().shielded()) {
        return;
    }
    // The local list answers for a player already on it. For anyone else, the reply 14004 decides
    // whether the player also leaves the friends or the strangers.
    if (FriendModel::getInstance().hasBlack(id)) {
        raiseSystemMessage("已存在黑名单中！");
    } else if (id == ownRole().id) {
        raiseSystemMessage("不能把自己加到黑名单中！");
    } else {
        send(14004, CCMD14004{.a_id = id});
    }
}

void FriendController::addEnemy(int id) {
    // A friend may be named here: the request goes out, and a successful 14005 then takes the
    // player off the friend list.
    if (FriendModel::getInstance().hasEnemy(id)) {
        raiseSystemMessage("已存在仇人名单中！");
    } else if (id == ownRole().id) {
        raiseSystemMessage("不能把自己加到仇人名单中！");
    } else {
        send(14005, CCMD14005{.a_id = id});
    }
}

// Online notices

void FriendController::onFriendOnline(const SCMD14030& notice) {
    FriendModel& model = FriendModel::getInstance();
    const std::string text = StringTool::changeTxt(
        notice.b_type == 0 ? "您的好友 {0} 下线了" : "您的好友 {0} 上线了", notice.c_name);
    // With a current list, one entry is changed in place. Otherwise the whole list is asked for,
    // and the reply rebuilds the order and the online count. The notice is raised in both cases.
    if (model.friendLoad) {
        model.changeFriendOnline(notice.a_id, notice.b_type);
    } else {
        send(14000);
    }
    raiseMessage(text);
}

void FriendController::onEnemyOnline(const SCMD14031& notice) {
    FriendModel& model = FriendModel::getInstance();
    const std::string text = StringTool::changeTxt(
        notice.b_type == 0 ? "您的仇人 {0} 下线了" : "您的仇人 {0} 上线了", notice.c_name);
    // Works as for friends, with 14008 as the command that fetches the whole enemy list.
    if (model.enemyLoad) {
        model.changeEnemyOnline(notice.a_id, notice.b_type);
    } else {
        send(14008);
    }
    raiseMessage(text);
}

// Requests to be friends

void FriendController::onRequest(const SCMD14001& request) {
    // A refused request is dropped here without sending 14002, so this client gives the asker no
    // answer.
    if (!refusesInvites_) {
        showFlyIcon(request);
    }
}

const Ref<NotificationView>& FriendController::notificationView() {
    if (!notificationView_) {
        notificationView_ = makeScaled<NotificationView>("添加好友", "全部同意", "全部忽略");
    }
    return notificationView_;
}

void FriendController::showFlyIcon(const SCMD14001& request) {
    // Keeps the type, the id and the name of the request, because the answer is sent later, when
    // the server's message is gone.
    const auto icon =
        make<FriendMsg>(request.a_type, request.b_id, request.e_name,
                        NotificationCallback(this, [this] { notificationView()->setIsPop(true); }));
    NotificationsManager::getInstance().addFriendNotify(icon);

    const std::string row =
        StringTool::changeTxt("玩家<a href='event:1,{0}'><font color='#FFFF00'>【<u>{1}</u>】</font></a>   "
                              "<font color='#FFFF00'>({2}级)</font>",
                              icon->playerId, text::escapeMarkup(request.e_name),
                              static_cast<int>(request.c_level)) +
        "\n请求加您为好友，是否同意？";
    // Builds a callback with its result fixed: 1 agrees, 0 refuses. The result is captured by
    // value, since the callback runs long after this function has returned.
    const auto answering = [this](int result) {
        return NotificationCallback(
            this, [this, result](const Ref<INotification>& each) { answerRow(result, each); });
    };
    // The empty braces leave one argument at its default value, so that the refusing callback
    // lands in the last place.
    notificationView()->addItem(row, icon, "是", answering(1), {}, answering(0));
}

void FriendController::answerRow(int result, const Ref<INotification>& notification) {
    const Ref<FriendMsg> request = notification.as<FriendMsg>();
    // The request's data is read and sent before the notification is taken out of the tray. The
    // type goes back to the server as it came.
    answer({.result = result, .playerId = request->playerId, .type = request->playerType});
    NotificationsManager::getInstance().removeNotification(notification);
}

void FriendController::answer(const FriendAnswer& answer) {
    send(14002, CCMD14002{.a_type = static_cast<Int16>(answer.type),
                          .b_result = static_cast<Int16>(answer.result),
                          .c_senderId = answer.playerId});
}

void FriendController::onOutcome(const SCMD14002& outcome) {
    // Guards the lookup below: an unknown result shows nothing instead of making at() throw.
    if (outcome.b_result < 0 || outcome.b_result >= static_cast<int>(kOutcomes.size())) {
        return;
    }
    const Outcome& words = kOutcomes.at(outcome.b_result);
    // The answering player's text needs no name and ignores the two flags, so it is finished here.
    if (outcome.a_type == SCMD14002::kToAnswerer) {
        Message::show(words.toAnswerer);
        return;
    }
    const std::string text = StringTool::changeTxt(words.toAsker, text::escapeMarkup(outcome.f_name));
    // The flags are independent. For the asker, result 2 gives a system message alone, result 3 a
    // toast and a message event, and result 4 a system message and a message event.
    if (words.askerAsSystem) {
        raiseSystemMessage(text);
    } else {
        Message::show(text);
    }
    if (words.askerAsMessage) {
        raiseMessage(text);
    }
}

MinChatBar& FriendController::minChatBar() const {
    // Needs init() to have run, as recentChats_ is not checked here; addChatHead() and
    // removeChatHead() share that condition.
    return recentChats_->bar();
}

void FriendController::addChatHead(const ChatPartner& partner) const {
    minChatBar().addHead(partner);
}

void FriendController::setChatHeadsAside(bool aside) const {
    // Before init() there are no heads to move, so the call does nothing.
    if (recentChats_) {
        recentChats_->setBarAside(aside);
    }
}

void FriendController::removeChatHead(int playerId) const {
    minChatBar().removeHead(playerId);
}

/// The window lasts for as long as it is shown.
void FriendController::suggestFriends() {
    // A window that is still alive is reused, so asking again does not open a second one.
    const Ref<AddFriendView> view = addFriendView_ ? addFriendView_.lock() : makeScaled<AddFriendView>();
    // The member is a weak reference and keeps nothing alive. The local one holds a new window
    // until setIsPop() has shown it.
    addFriendView_ = view;
    view->setIsPop(true);
    // Runs for a reused window too, so the suggestions match the players in the scene now.
    view->updateList(candidatesInScene());
}

} // namespace korivan
