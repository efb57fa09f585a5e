/*
 * Opens a menu for the player behind a name link and turns the chosen entry into an event for the
 * feature concerned. lovePlayerLink writes the link's payload and open reads it back, so the two
 * must agree on the order and number of fields. open stores the player in members that choose
 * reads later; one menu object is built on first use and serves all later players.
 */
#include "game/dating/view/LovePlayerMenu.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/chat/events.hpp"
#include "game/friends/events.hpp"
#include "game/guild/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "platform/Desktop.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/navigation/CustomDownMenu.hpp"

#include <fmt/format.h>

#include <vector>

namespace korivan {
namespace {

constexpr std::size_t kPayloadFields = 4;
constexpr int kMasterLevel = 55;
/// Light enough to read on the dark backgrounds of the dating windows.
constexpr char kNameColour[] = "#ffc8a0";

// The position of an entry is the index that choose switches on, so entries and cases must be
// changed together.
const std::vector<std::string> kEntries = {"发送私聊", "组队邀请", "申请入队", "发起交易",
                                           "查看资料", "帮派邀请", "加为好友", "加入黑名单",
                                           "拜师申请", "收徒邀请", "复制名字"};

} // namespace

LovePlayerMenu::LovePlayerMenu(DisplayObjectContainer& host, LovePlayerMenuTexts texts)
    : host_(&host), texts_(texts) {}

// Payloads without exactly four fields are ignored, as is a call after the host has gone; the
// player stored before then stays as it was.
void LovePlayerMenu::open(const std::string& payload) {
    if (payload.empty()) {
        return;
    }
    const std::vector<std::string> parts = text::split(payload, ",");
    if (parts.size() != kPayloadFields || !host_) {
        return;
    }
    id_ = number::parseInt(parts[0]);
    name_ = parts[1];
    career_ = number::parseInt(parts[2]);
    sex_ = number::parseInt(parts[3]);
    if (!menu_) {
        menu_ = make<CustomDownMenu>();
        menu_->setName("loveMenu");
        menu_->setBtn(kEntries);
        menu_->addEventListener(CustomDownMenu::DOWN_MENU_CHANGE, this, &LovePlayerMenu::choose);
    }
    menu_->removeThis();
    const Point pointer = Stage::getInstance().pointer();
    Point at = pointer;
    const double height = menu_->height();
    // Centres the menu on the pointer, or sets it wholly above when less than half its height is
    // free below. With a stage height of 600 and a menu height of 300, a pointer at 400 puts the
    // top at 250; at 500 just 100 is free, so the top goes to 200.
    if (StageProxy::height() - pointer.y < height / 2) {
        at.y -= height;
    } else {
        at.y -= height / 2;
    }
    // The position was worked out in stage coordinates, but the menu becomes a child of the host.
    menu_->move(host_->globalToLocal(at));
    menu_->setTimer();
    host_->addChild(menu_);
}

void LovePlayerMenu::choose(int index) {
    GameDispatcher& bus = GameDispatcher::getInstance();
    switch (index) {
    case 0:
        bus.dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT,
                          {.id = id_, .name = name_, .career = career_, .sex = sex_, .autoInput = true});
        break;
    case 1: bus.dispatchEvent(EventName::CCMD_24006, {.id = id_}); break;
    case 2: bus.dispatchEvent(EventName::CCMD_24002, id_); break;
    case 3: bus.dispatchEvent(EventName::CCMD_18000, {.id = id_, .name = name_}); break;
    case 4: bus.dispatchEvent(EventName::SHOW_OTHER_PLAYER, id_); break;
    case 5: bus.dispatchEvent(EventName::GUILD_INVITE, name_); break;
    case 6: bus.dispatchEvent(EventName::FRIEND_ADD_FRIEND, {.id = id_, .name = name_, .type = 1}); break;
    case 7: bus.dispatchEvent(EventName::FRIEND_ADD_BLACK, id_); break;
    // Cases 8 and 9 split at the same level: at 54 a player can ask for a master but not take an
    // apprentice, at 55 the reverse.
    case 8:
        if (ownRole().lev() >= kMasterLevel) {
            toast(texts_.tooHighForMaster);
        } else {
            bus.dispatchEvent(EventName::MENTORING_ADD_MASTER, id_);
        }
        break;
    case 9:
        if (ownRole().lev() < kMasterLevel) {
            toast(texts_.tooLowForApprentice);
        } else {
            bus.dispatchEvent(EventName::MENTORING_ADD_PRENTICE, id_);
        }
        break;
    case 10: Instances::require<Clipboard>().setText(name_); break;
    default: break;
    }
}

void LovePlayerMenu::dispose() {
    if (menu_) {
        menu_->removeEventListeners(this);
        menu_->removeThis();
        menu_->dispose();
        menu_ = {};
    }
}

// Id 7, name Ann, career 1 and sex 2 give the payload "7,Ann,1,2". The name is escaped so that its
// characters are not read as markup; underlining affects the visible words, not the payload.
std::string lovePlayerLink(int id, std::string_view name, int career, int sex, bool underline) {
    const std::string shown = text::escapeMarkup(name);
    const std::string words = underline ? fmt::format("<u>{}</u>", shown) : shown;
    return fmt::format("<a href='event:{},{},{},{}'><font color='{}'>{}</font></a>", id, shown, career, sex,
                       kNameColour, words);
}

} // namespace korivan
