/*
 * Keeps the guild's chat room in step with the server and raises an icon when a line arrives while
 * the window is hidden. Entries that touch the window go through artReady first, which calls them
 * again once the art has come. Room data from 40080 must precede any line, so a line or a joining
 * notice that comes too early is parked, the data is requested, and showRoomData replays what
 * waits. Sorting the members also finds the chief, in whose name new members are greeted. The icon
 * shares its strip of the screen with the notification tray, and both sides tell each other when
 * they move.
 */
#include "game/guild/GuildChatController.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "game/guild/events.hpp"
#include "game/guild/view/GuildChatWindow.hpp"
#include "game/shell/effects/FlashEffect.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/DelayloadedManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"

#include <algorithm>
#include <climits>

namespace korivan {
namespace {

constexpr const char* kPackages[] = {"assets/ui/figure", "assets/ui/personalChat"};
constexpr char kJoinLine[] = "号外号外！【{0}】加入了我帮，大家鼓掌！！";
/// The icon stands this far from the right and the bottom edges.
constexpr double kIconFromRight = 470;
constexpr double kIconFromBottom = 160;
constexpr int kChief = 1;

/// VIP types in the order that the member list shows them within one post: 0, 5, 1, 2, 4, the rest
/// ascending, and 3 last of all.
int vipRank(int vipType) {
    constexpr int kLeading[] = {0, 5, 1, 2, 4};
    if (vipType == 3) {
        return INT_MAX;
    }
    const auto* const leading = std::ranges::find(kLeading, vipType);
    if (leading != std::end(kLeading)) {
        return static_cast<int>(leading - std::begin(kLeading));
    }
    // Five ranks are taken by the leading types, and subtracting CHAR_MIN keeps a negative type
    // from falling among them. Where char is signed, type 6 gives 5 + 6 + 128 = 139 and type -128
    // gives 5.
    return static_cast<int>(std::size(kLeading)) + vipType - CHAR_MIN;
}

bool SortFunction(const GuildChattingMember& a, const GuildChattingMember& b) {
    if (a.e_duty != b.e_duty) {
        return a.e_duty < b.e_duty;
    }
    return vipRank(a.f_vipType) < vipRank(b.f_vipType);
}

} // namespace

GuildChatController::GuildChatController() = default;

GuildChatController::~GuildChatController() = default;

void GuildChatController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(40079, this, &GuildChatController::SomeOneSendMessage);
    socket.addCmdListener(40080, this, &GuildChatController::ReceiveMainWindowData);
    socket.addCmdListener(40081, this, &GuildChatController::MemberChangeOnlineStat);
    socket.addCmdListener(40082, this, &GuildChatController::MemberJoinGuild);
    dispatcher.addEventListener(EventName::GUILD_CHATING_SHOW_HIDE_WINDOW, this,
                                &GuildChatController::ShowOrHideMainWindow);
    dispatcher.addEventListener(EventName::GUILD_CHAT_SHOW_ICON, this, &GuildChatController::ShowIcon);
    dispatcher.addEventListener(EventName::GUILD_CHAT_SET_ICON, this, &GuildChatController::SetIconEffect);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, [this] {
        // The window exists only after both packages have loaded, so placeIcon may create the icon
        // here if it is still missing.
        if (mainWindow_) {
            placeIcon();
        }
    });
    dispatcher.addEventListener(EventName::REQUEST_ROW_CHANGE, this, [this] {
        if (hasIcon_) {
            placeIcon();
        }
    });
}

// Starts one load at a time and returns; the repeated entry then checks from the first package
// again. A caller that gets true may use mainWindow_ without a null check.
bool GuildChatController::artReady(const Callback<>& again) {
    DelayloadedManager& packages = DelayloadedManager::getInstance();
    for (const char* package : kPackages) {
        if (!packages.has(package)) {
            packages.initComponent(package, again, true);
            return false;
        }
    }
    if (!mainWindow_) {
        mainWindow_ = makeScaled<GuildChatWindow>();
    }
    return true;
}

void GuildChatController::HideMainWindow() {
    if (artReady({this, &GuildChatController::HideMainWindow})) {
        mainWindow_->setIsPop(false);
    }
}

void GuildChatController::ShowOrHideMainWindow() {
    if (!artReady({this, &GuildChatController::ShowOrHideMainWindow})) {
        return;
    }
    send(40080);
    mainWindow_->togglePop();
}

// The pointer leads into allData_. The next 40080 reply or a new sort of the members overwrites
// what it points to, so use it at once and do not store it.
const GuildChattingMember* GuildChatController::GetMemberData(int id) const {
    if (!allData_) {
        return nullptr;
    }
    const auto& members = allData_->c_allMembers;
    const auto member = std::ranges::find(
        members, id, [](const GuildChattingMember& each) { return static_cast<int>(each.a_id); });
    return member == members.end() ? nullptr : &*member;
}

void GuildChatController::SomeOneSendMessage(const SCMD40079& line) {
    // The callback captures the line by value, because the reference may be gone by the time the
    // package has loaded.
    if (!artReady({this, [this, line] { SomeOneSendMessage(line); }})) {
        return;
    }
    if (!allData_) {
        send(40080);
        // There is room for one waiting line: a second one that comes before the room data
        // replaces the first.
        tmpMessage_ = line;
        return;
    }
    showLine(line);
}

void GuildChatController::showLine(const SCMD40079& line) {
    if (!mainWindow_->isPop()) {
        hasNewMessage_ = true;
    }
    // An unread mark left from an earlier line makes the icon glow even if the window is open now.
    // The glow may start on an icon that is not on the layer yet; ShowIcon below puts it there.
    if (hasNewMessage_ && !rejectIconEffect_) {
        chatIconEffect_.beginGlow(chatIcon());
    }
    mainWindow_->AddChatText(line);
    if (!mainWindow_->isPop()) {
        ShowIcon();
    }
}

void GuildChatController::ReceiveMainWindowData(const SCMD40080& reply) {
    if (!artReady({this, [this, reply] { ReceiveMainWindowData(reply); }})) {
        return;
    }
    allData_ = reply;
    showRoomData();
}

// Both callers make sure that allData_ is set. Sorting comes before the replay because it sets
// guildOwner_, without which MemberJoinGuild drops its notice.
void GuildChatController::showRoomData() {
    if (allData_->a_result == 0) {
        return;
    }
    SortMembers(allData_->c_allMembers);
    mainWindow_->GetGuildChatAllData(*allData_);
    if (tmpMessage_) {
        // The waiting line is copied and its slot emptied before the call, since a reference into
        // the slot would not outlive the reset.
        const SCMD40079 line = *tmpMessage_;
        tmpMessage_.reset();
        SomeOneSendMessage(line);
    }
    if (tmpMemberJoinData_) {
        const SCMD40082 notice = *tmpMemberJoinData_;
        tmpMemberJoinData_.reset();
        MemberJoinGuild(notice);
    }
}

// A change that comes before the room data is dropped, not parked: the full list brings the states
// with it. Otherwise the whole list is shown again, as a member who goes offline moves to the
// other block.
void GuildChatController::MemberChangeOnlineStat(const SCMD40081& change) {
    if (!artReady({this, [this, change] { MemberChangeOnlineStat(change); }}) || !allData_) {
        return;
    }
    for (GuildChattingMember& member : allData_->c_allMembers) {
        if (member.a_id == change.a_id) {
            member.g_onlineStat = change.b_onlineStat;
        }
    }
    showRoomData();
}

void GuildChatController::MemberJoinGuild(const SCMD40082& notice) {
    if (!artReady({this, [this, notice] { MemberJoinGuild(notice); }})) {
        return;
    }
    if (!allData_) {
        send(40080);
        tmpMemberJoinData_ = notice;
        return;
    }
    if (!guildOwner_) {
        return;
    }
    // The greeting is an ordinary chat line with the chief as its speaker. The new member's name
    // is escaped because it is player text placed inside the line's markup.
    showLine(
        {.a_id = guildOwner_->a_id,
         .b_career = guildOwner_->b_career,
         .c_sex = guildOwner_->c_sex,
         .d_vipType = guildOwner_->f_vipType,
         .e_name = guildOwner_->d_name,
         .f_color = kJoinColor,
         .g_content = StringTool::changeTxt(kJoinLine, text::escapeMarkup(notice.a_newJoinGuildMember))});
}

// Online members come first, and each block is sorted by post, then by vipRank; the stable sort
// keeps the received order among equals. With A offline in post 1 and B, C, D online in post 3
// with VIP types 0, 3 and 5, the result is B, D, C, A. The window must exist, as it gets the
// counts here.
void GuildChatController::SortMembers(std::vector<GuildChattingMember>& members) {
    std::vector<GuildChattingMember> online;
    std::vector<GuildChattingMember> offline;
    for (const GuildChattingMember& member : members) {
        (member.g_onlineStat != 0 ? online : offline).push_back(member);
        if (member.e_duty == kChief) {
            guildOwner_ = member;
        }
    }
    mainWindow_->SetOnlinePlayerNum(static_cast<int>(online.size()), static_cast<int>(members.size()));
    std::ranges::stable_sort(online, SortFunction);
    std::ranges::stable_sort(offline, SortFunction);
    members = std::move(online);
    members.insert(members.end(), offline.begin(), offline.end());
}

const Ref<InteractiveObject>& GuildChatController::chatIcon() {
    if (!chatIcon_) {
        // A button, which shows the hand by itself.
        chatIcon_ =
            AssetManagement::scaleDisPlay(Reflection::createInstance<InteractiveObject>("guildChatIcon"));
        chatIcon_->setName("guildChatIcon");
        onTap(chatIcon_, {this, &GuildChatController::IconWhenClecked});
    }
    return chatIcon_;
}

void GuildChatController::placeIcon() {
    const Ref<InteractiveObject>& icon = chatIcon();
    // On a small stage the tray's row of requests reaches the icon's place; the icon stands aside for it.
    const Point place{StageProxy::width() - AssetManagement::getWidth(kIconFromRight),
                      StageProxy::height() - AssetManagement::getHeight(kIconFromBottom)};
    NotificationsManager& tray = NotificationsManager::getInstance();
    const Point before{icon->x(), icon->y()};
    const bool shownBefore = icon->visible();
    icon->move(tray.besideRequestRow(place, icon->width(), icon->height(), icon.get()));
    // Beside the row it keeps off a show as the row does.
    icon->setVisible(!tray.asideForAShow());
    // The tray hears of real changes only. During the first placing in ShowIcon hasIcon_ is still
    // false, so nothing is reported before the icon has been added as a neighbour.
    if (hasIcon_ && (Point{icon->x(), icon->y()} != before || icon->visible() != shownBefore)) {
        // What stands beside it follows.
        tray.neighbourChanged();
    }
}

void GuildChatController::ShowIcon() {
    if (hasIcon_) {
        return;
    }
    placeIcon();
    LayerManager::msgLayer()->addChild(chatIcon());
    NotificationsManager::getInstance().addRowNeighbour(chatIcon());
    if (hasNewMessage_ && !rejectIconEffect_) {
        chatIconEffect_.beginGlow(chatIcon());
    }
    hasIcon_ = true;
}

// ShowOrHideMainWindow toggles, so it is called only for a hidden window; otherwise the click
// would close it. The icon object is kept for the next ShowIcon. The tray is told directly,
// because placeIcon reports nothing once hasIcon_ is false.
void GuildChatController::IconWhenClecked() {
    hasIcon_ = false;
    if (!mainWindow_ || !mainWindow_->isPop()) {
        ShowOrHideMainWindow();
    }
    chatIconEffect_.endGlow();
    hasNewMessage_ = false;
    chatIcon()->removeFromParent();
    NotificationsManager::getInstance().neighbourChanged();
}

// 1 suppresses the glow and any other value permits it again. A glow that already runs goes on
// until the icon is clicked.
void GuildChatController::SetIconEffect(int stat) {
    rejectIconEffect_ = stat == 1;
}

} // namespace korivan
