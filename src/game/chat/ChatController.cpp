/*
 * Carries chat between the socket and the views. Listeners are registered in init, but the panel
 * is made later, on GAME_START, so handlers test chatSystem_ before they use it. Channel, horn and
 * system lines go from a server reply to the panel, while private lines go to a window per
 * partner, which PersonModel caches by id. What the player writes arrives as CHAT_WORLD or
 * CHAT_PRIVATE events and leaves as socket commands. The blacklist filters channel lines, and the
 * hearsay setting filters two kinds of system line.
 */
#include "game/chat/ChatController.hpp"

#include "base/Instances.hpp"
#include "core/CodeText.hpp"
#include "core/ConfigManager.hpp"
#include "core/CustomSoundManager.hpp"
#include "core/events.hpp"
#include "game/bag/BagController.hpp"
#include "game/chat/ChannelType.hpp"
#include "game/chat/PersonModel.hpp"
#include "game/chat/events.hpp"
#include "game/chat/feedCalls.hpp"
#include "game/chat/records.hpp"
#include "game/chat/view/ChatSystem.hpp"
#include "game/chat/view/ColorList.hpp"
#include "game/chat/view/HornView.hpp"
#include "game/chat/view/PersonChatView.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/dungeons/records.hpp"
#include "game/friends/FriendController.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "game/sync/events.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/systemMessage.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kPanelLeft = 60;
constexpr int kWorldCommand = 11010;
constexpr int kOwnServerCommand = 11090;

struct Route {
    int channel;
    /// Of the request and of the lines; refusals come under the next number.
    int command;
};

// HORDE and SERVER are the same number, 2, so a search by channel stops at the HORDE row with
// 11020. The SERVER row serves listenToServer, which walks the whole table; sendLine names that
// command itself.
constexpr Route kRoutes[] = {
    {ChannelType::WORLD, kWorldCommand}, {ChannelType::HORDE, 11020},
    {ChannelType::FACTION_INFO, 11030},  {ChannelType::TEAM_GROUP, 11040},
    {ChannelType::SCENE, 11050},         {ChannelType::SERVER, kOwnServerCommand},
};

// Codes that channel and horn refusals share. Code 4 is left out because its meaning depends on
// the request: too low a level on the world channel, no horn left for the horn.
constexpr CodeText kRefusals[] = {
    {1, "您发言太快了，请稍后再发言！"},
    {2, "由于一些原因，您现在不能说话了，如有任何问题请联系GM！"},
    {3, "您被永久禁言！"},
};
constexpr int kLevelTooLowForWorld = 4;
constexpr int kNoHornLeft = 4;

constexpr CodeText kStoryDungeonTips[] = {
    {1, "提示：击倒火焚魔！"},
    {2, "提示：保护缚魔索不受妖魔伤害！"},
    {3, "提示：击倒角头兽，粉碎其阴谋！"},
};

constexpr std::string_view kWelcome =
    "<font color='#FF0000'>做最好的独立开发网游，Brasko就是专为你做的！有啥不爽gm频道留言！</font>";
constexpr std::string_view kWelcomeTC = "<font color='#FF0000'>欢迎来到Korivan，祝您游戏愉快</font>";
constexpr std::string_view kDateInvitation = "请问能不能和我一起做仙侣情缘任务呢~~~";

bool isOwnId(int id) {
    return id == ownRole().id;
}

// The horn has its own command and carries a colour, 1 when the line names none. Channel 2 goes to
// 11090 in the league and otherwise, through the table, to 11020. A channel without a route, such
// as SYSTEM_MESSAGE, sends nothing.
void sendLine(const ChatSend& line) {
    CustomSocket& socket = CustomSocket::getInstance();
    // The horn has no row, so for channel 6 this is the end pointer; it must be compared with the
    // end before it is read.
    const Route* route = std::ranges::find(kRoutes, line.channel, &Route::channel);
    const bool inLeague = ServerGymkManager::getInstance().state == ServerGymkManager::kInLeague;
    if (line.channel == ChannelType::SPEAKING_TUBE) {
        socket.sendMessage(11060, CCMD11060{.a_color = line.color.value_or(1), .b_content = line.content});
    } else if (line.channel == ChannelType::SERVER && inLeague) {
        socket.sendMessage(kOwnServerCommand, CCMD11010{line.content});
    } else if (route != std::end(kRoutes)) {
        socket.sendMessage(route->command, CCMD11010{line.content});
    }
}

void showRefusal(int channel, int errorType) {
    // Code 4 gets the level text on the world channel alone. The horn's own code 4 is handled in
    // onHornRefused and does not come here.
    const bool tooLow = channel == ChannelType::WORLD && errorType == kLevelTooLowForWorld;
    raiseSystemMessage(tooLow ? "您的等级不足14级，无法在世界频道发言！" : textOfCode(kRefusals, errorType));
}

void notePrivately(int partnerId, const std::string& note) {
    // Without a cached window the note is dropped; none is made just to show it.
    if (const Ref<PersonChatView> window = PersonModel::getInstance().getView(partnerId)) {
        window->systemInfo(note);
    }
}

} // namespace

void ChatController::init() {
    // Can be offered this early because stripFloor answers with the bottom of the stage until a
    // panel exists.
    Instances::provide<IStripFloor>(this);
    listenToServer();
    dispatcher.addEventListener(EventName::GAME_START, this, &ChatController::onGameStart);
    // Of the lines that other features raise for the player, only the calls to a place have somewhere to go:
    // the system channel, where their link can be tapped. The rest stay unshown, as before.
    dispatcher.addEventListener(EventName::MESSAGE, this, [this](const MessageLine& line) {
        // The parse serves as a test here: its result is discarded and the raw text goes on to the
        // panel.
        if (chatSystem_ && feedCalls::parse(line.content)) {
            chatSystem_->handleSystemResponse(ChannelType::SYSTEM_MESSAGE, SystemLineKind::kTip,
                                              line.content);
        }
    });
    dispatcher.addEventListener(ChatEvent::SYSTEM_TIP, this, [this](const std::string& line) {
        if (chatSystem_ && !line.empty()) {
            chatSystem_->handleSystemResponse(ChannelType::SYSTEM_MESSAGE, SystemLineKind::kTip, line);
        }
    });
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &ChatController::placePanel);
    // onGameStart reads the same flag once if settings are already there; this listener keeps it
    // current afterwards.
    dispatcher.addEventListener(EventName::SETTING_CHANGED, this, [this](const SettingInfo& settings) {
        changeHearSay_ = settings.disableLegend;
    });
    dispatcher.addEventListener(ChatEvent::CREATE_PRIVATE_CHAT, this, &ChatController::openPrivateChat);
    dispatcher.addEventListener(ChatEvent::SHOW_UI_HORN, this, [this] { hornView().openWindow(); });
    // The answer comes under the same number, 11073, and listenToServer passes it on as
    // PERSONAL_CHAT_GET_USERINFO_BACK.
    dispatcher.addEventListener(ChatEvent::PERSONAL_CHAT_REQUEST_USERINFO, this, [](int id) {
        CustomSocket::getInstance().sendMessage(11073, CCMD11073{.a_id = id});
    });
}

void ChatController::listenToServer() {
    CustomSocket& socket = CustomSocket::getInstance();
    // Registers two commands per row: for the world channel, 11010 brings lines and 11011
    // refusals. Both lambdas hold their own copy of the route, since they run after the loop is
    // over. Lines from 11020 and from 11090 both end up on channel 2.
    for (const Route route : kRoutes) {
        socket.addCmdListener(route.command, this,
                              [this, route](const SCMD11010& reply) { onChannelLine(route.channel, reply); });
        socket.addCmdListener(route.command + 1, this, [route](const SCMD11011& reply) {
            showRefusal(route.channel, reply.a_error_type);
        });
    }
    // The horn stays out of the table because its lines carry a colour and its refusal code 4
    // opens a window.
    socket.addCmdListener(11060, this, &ChatController::onHornLine);
    socket.addCmdListener(11061, this, &ChatController::onHornRefused);
    socket.addCmdListener(11070, this, &ChatController::onPrivateLine);
    socket.addCmdListener(
        11071, this, [](const SCMD11071& reply) { notePrivately(reply.a_id, "您已被对方加入黑名单！"); });
    socket.addCmdListener(
        11072, this, [](const SCMD11072& reply) { notePrivately(reply.a_id, "对方已经离线，请稍候再试！"); });
    socket.addCmdListener(11073, this, [this](const SCMD11073& reply) {
        dispatcher.dispatchEvent(
            ChatEvent::PERSONAL_CHAT_GET_USERINFO_BACK,
            {reply.a_id, reply.b_realm, reply.c_level, reply.d_guildName, reply.e_guildId});
    });
    socket.addCmdListener(11080, this, &ChatController::onSystemLine);
    socket.addCmdListener(31010, this, &ChatController::on31010Handler);
}

void ChatController::onGameStart() {
    // Removed at once, so that a second GAME_START cannot build another panel or add a second
    // CHAT_WORLD listener, which would send a line twice.
    dispatcher.removeEventListener(EventName::GAME_START, this, &ChatController::onGameStart);
    // Must come before the steps below: placePanel does nothing without a panel, and the welcome
    // line is written straight into it.
    chatSystem_ = makeScaled<ChatSystem>();
    dispatcher.addEventListener(ChatEvent::CHAT_WORLD, this, [](const ChatSend& line) { sendLine(line); });
    LayerManager::uiLayer()->addChild(chatSystem_);
    placePanel();

    const bool traditional = ConfigManager::getInstance().LANG == ConfigManager::TC;
    chatSystem_->handleSystemResponse(ChannelType::SYSTEM_MESSAGE, SystemLineKind::kWelcome,
                                      std::string(traditional ? kWelcomeTC : kWelcome));
    // While there are no settings the flag keeps its value, false from the start, so hearsay is
    // shown until SETTING_CHANGED says otherwise.
    if (const std::optional<SettingInfo> settings = playerSettings()) {
        changeHearSay_ = settings->disableLegend;
    }
    // The blacklist, against which channel lines are tested.
    CustomSocket::getInstance().sendMessage(14007);
}

// Runs at game start and on a change of screen size, which may come before there is a panel. The
// offset from the bottom is scaled with the panel: at a height of 600 and scale 1 the top lands at
// 600 - 425 = 175, at scale 0.8 at 600 - 340 = 260.
void ChatController::placePanel() {
    if (chatSystem_) {
        chatSystem_->move(AssetManagement::getWidth(kPanelLeft),
                          StageProxy::height() - chatY2 * chatSystem_->scaleY());
    }
}

// Nothing else assigns hornView_, so code that needs the window comes through here instead of
// reading the field, which may still be empty.
HornView& ChatController::hornView() {
    return *madeOnce(hornView_);
}

void ChatController::onChannelLine(int channel, const SCMD11010& reply) {
    // Tested first, so that a blacklisted sender's world line does not go out as SCENE_CHAT
    // either.
    if (FriendModel::getInstance().hasBlack(reply.a_id)) {
        return;
    }
    // Stands outside the panel test, so the event is raised even while there is no panel.
    if (channel == ChannelType::WORLD) {
        dispatcher.dispatchEvent(EventName::SCENE_CHAT, {reply.a_id, reply.b_name, reply.i_content});
    }
    if (chatSystem_) {
        chatSystem_->handleResponse({.channelType = channel,
                                     .id = reply.a_id,
                                     .name = reply.b_name,
                                     .career = reply.c_career,
                                     .realm = reply.d_horde_id,
                                     .sex = reply.e_sex,
                                     .vip = reply.f_vip,
                                     .state = reply.g_state,
                                     .content = reply.i_content});
    }
}

void ChatController::onHornLine(const SCMD11060& reply) {
    if (!chatSystem_) {
        return;
    }
    // The player's own horn coming back shows that it went through, so the horn window is told
    // now, unless the bag is open. The call makes the window if there is none yet.
    if (isOwnId(reply.a_id) && !BagController::getInstance().isBagOpen()) {
        hornView().onRefreshNumSelfHandler();
    }
    // The reply holds the colour as a number, while ChatString wants hexadecimal digits, so it is
    // converted on the way.
    chatSystem_->handleHornResponse({.channelType = ChannelType::SPEAKING_TUBE,
                                     .id = reply.a_id,
                                     .name = reply.b_name,
                                     .career = reply.f_career,
                                     .realm = reply.d_horde_id,
                                     .sex = reply.e_sex,
                                     .vip = reply.h_vip,
                                     .state = reply.i_state,
                                     .content = reply.k_content,
                                     .color = ColorList::dencodeColorType(reply.g_color),
                                     .type = ChatString::Type::Horn});
}

// Joins the path of the server's horn lines at its last step, so the caller must hand over a
// finished line, with the colour already as digits.
void ChatController::onTubeChatSelf(const ChatString& line) {
    if (chatSystem_) {
        chatSystem_->handleHornResponse(line);
    }
}

void ChatController::onHornRefused(const SCMD11061& reply) {
    // Split off because showRefusal has no text for code 4 on this channel. Code 1, for instance,
    // gives the shared message and leaves the horn window alone; 4 reports the shortage and opens
    // the window unless it is already up.
    if (reply.a_error_type != kNoHornLeft) {
        showRefusal(ChannelType::SPEAKING_TUBE, reply.a_error_type);
        return;
    }
    raiseSystemMessage("传音符剩余个数不足，请及时购买！");
    if (!hornView().isPop()) {
        hornView().openWindow();
    }
}

void ChatController::onSystemLine(const SCMD11080& reply) {
    const int kind = reply.a_type;
    const bool canBeTurnedOff =
        kind == SystemLineKind::kMinorHearsay || kind == SystemLineKind::kOtherMinorHearsay;
    // The panel test covers the whole method, so before the game starts a toast is dropped too.
    // With hearsay off, kinds 6 and 7 end here, while kind 2 still passes.
    if (!chatSystem_ || (canBeTurnedOff && changeHearSay_)) {
        return;
    }
    // Blessings and toasts have their own display and return early, which keeps them out of
    // handleSystemResponse below.
    if (kind == SystemLineKind::kBlessing) {
        chatSystem_->handleBlessResponse(reply.b_content);
        return;
    }
    if (kind == SystemLineKind::kToast) {
        Message::show(reply.b_content);
        return;
    }
    // No return here: a sealing line is handed to the event's listeners and then goes on to the
    // panel like an ordinary system line.
    if (kind == SystemLineKind::kSealing) {
        dispatcher.dispatchEvent(EventName::CHAT_TO_SEAL_CONTENT_TRANSFER, reply.b_content);
    }
    chatSystem_->handleSystemResponse(ChannelType::SYSTEM_MESSAGE, kind, reply.b_content);
}

void ChatController::on31010Handler(const SCMD31010& reply) {
    // Results 1 to 3 have a tip. It enters the panel as kind 6, but by a direct call, so the
    // hearsay switch that onSystemLine applies to that kind does not hold it back.
    const std::string tip = textOfCode(kStoryDungeonTips, reply.a_result);
    if (chatSystem_ && !tip.empty()) {
        chatSystem_->handleSystemResponse(ChannelType::SYSTEM_MESSAGE, SystemLineKind::kMinorHearsay, tip);
    }
    raiseSystemMessage(tip);
}

void ChatController::onPrivateLine(const SCMD11070& reply) {
    const int id = reply.a_id;
    // The player's own id is no partner; going on would make a private window with oneself.
    if (isOwnId(id)) {
        return;
    }
    dispatcher.dispatchEvent(EventName::FRIEND_ADD_STRANGER, id);
    // A first line from a new partner makes the window, still hidden. The line is handed over
    // before visibility is looked at, so a hidden window collects it and the glow event tells of
    // it.
    const Ref<PersonChatView> window = windowFor({id, reply.d_name, reply.b_career, reply.c_sex});
    window->receive(id, reply.b_career, reply.c_sex, reply.d_name, reply.e_content);
    if (!window->isPop()) {
        dispatcher.dispatchEvent(EventName::FRIEND_PRIVATE_CHAT_FLASH_GLOW, id);
    }
    CustomSoundManager::getInstance().play(CustomSoundName::PRIVATE_CHAT);
}

void ChatController::openPrivateChat(const ChatPartner& partner) {
    if (ServerGymkManager::getInstance().shielded()) {
        return;
    }
    // Must be read before windowFor, which caches a window for a new partner and would make this
    // true in every case.
    const bool hadWindow = static_cast<bool>(PersonModel::getInstance().getView(partner.id));
    const Ref<PersonChatView> window = windowFor(partner);
    // The ready-made invitation goes in just as a hidden window is shown; one that is already up
    // is left as it is.
    if (!window->isPop()) {
        window->setIsPop(true);
        if (partner.autoInput) {
            window->setAutoInput(kDateInvitation);
        }
        // An existing window may have collected lines while hidden and set off the glow, which now
        // has to stop. A window made a moment ago cannot have done so.
        if (hadWindow) {
            dispatcher.dispatchEvent(EventName::FRIEND_MINIMUM_STRANGER_ALL_STOP_FLASH, partner.id);
        }
    }
    FriendController::getInstance().addChatHead(partner);
}

/// A new partner's window starts hidden.
Ref<PersonChatView> ChatController::windowFor(const ChatPartner& partner) {
    PersonModel& model = PersonModel::getInstance();
    // For a known partner the details passed in are not applied: name, career and sex stay as they
    // were when the window was made.
    if (Ref<PersonChatView> window = model.getView(partner.id)) {
        return window;
    }
    const auto user = make<UserChatInfo>();
    user->id = partner.id;
    user->name = partner.name;
    user->career = partner.career;
    user->sex = partner.sex;
    // Keeps an earlier record for this id if there is one. The window is therefore built from what
    // getUserById returns, not from the local object, which may have been turned away.
    model.addUser(user);

    auto window = makeScaled<PersonChatView>(model.getUserById(partner.id));
    // Attached once, when the window is made. Doing it again for a cached window would send a
    // private line twice.
    window->addEventListener(ChatEvent::CHAT_PRIVATE, this, [](const PrivateChatSend& line) {
        CustomSocket::getInstance().sendMessage(11070, CCMD11070{.a_id = line.id, .b_content = line.content});
    });
    model.cacheView(window);
    return window;
}

void ChatController::bringBackPrivateChat(int playerId) {
    if (const Ref<PersonChatView> window = PersonModel::getInstance().getView(playerId);
        window && !window->isPop()) {
        window->setIsPop(true);
    } else if (window) {
        window->swapTop();
    }
}

bool ChatController::setInputText(std::string_view text) {
    if (!chatSystem_) {
        return false;
    }
    chatSystem_->setInputText(text);
    return true;
}

Ref<DisplayObject> ChatController::chatPanel() const {
    return chatSystem_;
}

double ChatController::stripFloor() const {
    if (!chatSystem_ || !chatSystem_->isOnStage() || !chatSystem_->visible()) {
        return StageProxy::stageHeight();
    }
    // localToGlobal takes in the panel's present position and scale, so the value follows the
    // panel while it is being moved.
    return chatSystem_->localToGlobal(chatSystem_->firstSizeArea().topLeft()).y;
}

double ChatController::restingFloor() const {
    if (!chatSystem_ || !chatSystem_->isOnStage() || !chatSystem_->visible()) {
        return StageProxy::stageHeight();
    }
    // Replaces the present y with the resting y that placePanel uses and keeps the offset of the
    // chat's top. With a floor of 130, y 120 and a resting y of 175, the result is 130 - 120 + 175
    // = 185. If placePanel changes its formula, this one must follow.
    return stripFloor() - chatSystem_->y() + (StageProxy::height() - chatY2 * chatSystem_->scaleY());
}

Ref<DisplayObject> ChatController::openedChat() const {
    return chatSystem_ && chatSystem_->isOnStage() && chatSystem_->visible() && chatSystem_->isOpened()
               ? chatSystem_
               : nullptr;
}

} // namespace korivan
