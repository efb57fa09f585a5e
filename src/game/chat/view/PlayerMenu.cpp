/*
 * A menu for one tapped player is filled from a fixed table of labels and actions, most of which
 * raise an event on the bus with the player's id, name or both. The constructor picks the entries
 * that suit the owner. open() stores the player and finds a place on the screen, and a later
 * choice runs the action at the chosen index on that stored player.
 */
#include "game/chat/view/PlayerMenu.hpp"

#include "core/GameDispatcher.hpp"
#include "game/friends/events.hpp"
#include "game/guild/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "platform/Desktop.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kMasterLevel = 55;

using Target = const ChatPartner&;

bool canBeMaster() {
    return ownRole().lev() >= kMasterLevel;
}

void askToBePrentice(Target player) {
    // Both mentoring entries test the same level, so a role can use exactly one of them: at 54 it
    // may ask for a master, at 55 it may only take a prentice.
    if (canBeMaster()) {
        raiseSystemMessage("您等级太高，不能拜人为师！");
    } else {
        bus().dispatchEvent(EventName::MENTORING_ADD_MASTER, player.id);
    }
}

void offerToBeMaster(Target player) {
    if (canBeMaster()) {
        bus().dispatchEvent(EventName::MENTORING_ADD_PRENTICE, player.id);
    } else {
        raiseSystemMessage("您等级不够，不能为人师，快去练级哦(*^__^*) ");
    }
}

struct Entry {
    std::string_view label;
    void (*act)(Target);
    bool inPrivateChat = true;
};

constexpr Entry kEntries[] = {
    {"发送私聊", [](Target player) { bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT, player); }},
    {"组队邀请", [](Target player) { bus().dispatchEvent(EventName::CCMD_24006, {.id = player.id}); }},
    {"申请入队", [](Target player) { bus().dispatchEvent(EventName::CCMD_24002, player.id); }, false},
    {"发起交易", [](Target player) { bus().dispatchEvent(EventName::CCMD_18000, {player.id, player.name}); }},
    {"查看资料", [](Target player) { bus().dispatchEvent(EventName::SHOW_OTHER_PLAYER, player.id); }},
    {"帮派邀请", [](Target player) { bus().dispatchEvent(EventName::GUILD_INVITE, player.name); }},
    {"加为好友",
     [](Target player) { bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {player.id, player.name, 1}); }},
    {"加入黑名单", [](Target player) { bus().dispatchEvent(EventName::FRIEND_ADD_BLACK, player.id); }},
    {"拜师申请", askToBePrentice},
    {"收徒邀请", offerToBeMaster},
    {"复制名字", [](Target player) { Instances::require<Clipboard>().setText(player.name); }},
};

} // namespace

PlayerMenu::PlayerMenu(Owner owner) : owner_(owner) {
    std::vector<std::string> labels;
    std::vector<Entry> entries;
    // Labels and entries are filled in step, because the menu reports only an index. In a private
    // chat the team entry drops out, so index 2 means 发起交易 there and 申请入队 in the panel.
    for (const Entry& entry : kEntries) {
        if (owner == Owner::ChatPanel || entry.inPrivateChat) {
            labels.emplace_back(entry.label);
            entries.push_back(entry);
        }
    }
    setBtn(labels);
    // The handler keeps its own copy of the entries, as the local vector ends with the
    // constructor, but reads player_ at the time of the choice.
    addEventListener(DOWN_MENU_CHANGE, this, [this, entries](int index) { entries.at(index).act(player_); });
}

void PlayerMenu::open(const ChatPartner& player, Point touch) {
    if (player.id == ownRole().id) {
        return;
    }
    player_ = player;
    removeThis();

    const Point size(width(), height() * scaleY());
    // The panel lies at the foot of the screen, so its menu opens upwards if it can.
    const bool fitsAbove = touch.y > size.y;
    const bool fitsBelow = touch.y + size.y <= StageProxy::height();
    // With the touch at y 300, a menu 250 high and a screen of 640, both directions fit: the
    // panel's menu starts at 50, a private chat's at 300.
    const bool above = fitsAbove && (owner_ == Owner::ChatPanel || !fitsBelow);
    const bool fitsRight = touch.x + size.x <= StageProxy::width();
    // Without room on the right the menu flips to the left of the touch. Opening downwards, it is
    // lifted as far as its lower edge needs to stay on the screen.
    move(fitsRight ? touch.x : touch.x - size.x,
         above ? touch.y - size.y : std::min(touch.y, StageProxy::height() - size.y));

    setTimer();
    LayerManager::windowLayer()->addChild(this);
}

} // namespace korivan
