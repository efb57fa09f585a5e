/*
 * Reads the daily activities from XML and carries out the links shown beside them.
 * parseDialyTaskXml keeps the entries meant for the current platform, in a list and, for dungeons,
 * also by NPC; the getters search these two and return null when nothing fits. onLink takes a
 * link's type and its entry: most types raise an event or open a web page, some only from a
 * certain level. Walking and transferring have checks of their own, and a transfer that neither a
 * stone nor VIP covers first asks the player how to pay.
 */
#include "game/daily/DailyModel.hpp"

#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "core/GlobalUtil.hpp"
#include "core/StringTool.hpp"
#include "formats/Xml.hpp"
#include "game/arena/events.hpp"
#include "game/crossserver/events.hpp"
#include "game/daily/events.hpp"
#include "game/festivals/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/practice/events.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/sealing/events.hpp"
#include "game/shops/events.hpp"
#include "platform/Url.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/ChooseAlert.hpp"
#include "ui/windows/openWebPage.hpp"

#include <algorithm>
#include <regex>

namespace korivan {
namespace {

constexpr int kDoubleCultivation = 3;
constexpr int kLifelongVip = 3;
// The refusals in onLink spell out these three levels as text, so a change here needs the same
// change there.
constexpr int kOfflinePracticeLevel = 36;
constexpr int kFarmLevel = 30;
constexpr int kSealingLevel = 48;

// Compares whole names between commas, so a platform is not found merely as part of a longer name.
bool namesPlatform(std::string_view list, std::string_view platform) {
    const std::vector<std::string> names = text::split(list, ",");
    return std::ranges::find(names, platform) != names.end();
}

int ownLevel() {
    return ownRole().lev();
}

bool isDoubleCultivating() {
    return ownRole().cultivationState() == kDoubleCultivation;
}

int ownVipLevel() {
    return RoleManager::getInstance().roleInfo->vipVo().vipLevel;
}

/// "<br>", in any letter case, is a line break.
std::string withLineBreaks(const std::string& text) {
    // Static, so the pattern is compiled once and not for every entry read.
    static const std::regex kBreak("<br>", std::regex::icase);
    return std::regex_replace(text, kBreak, "\n");
}

FindVo readTarget(const Xml& node) {
    FindVo target;
    // An entry without a target keeps the defaults of FindVo.
    if (!node.exists()) {
        return target;
    }
    target.type = node.attrInt("type");
    target.sceneId = node.attrInt("sceneId");
    target.npcId = node.attrInt("npcId");
    target.x = node.attrInt("x");
    target.y = node.attrInt("y");
    return target;
}

Ref<DailyTaskVo> readEntry(const Xml& item) {
    const auto entry = make<DailyTaskVo>();
    entry->id = item.attrInt("id");
    entry->name = item.attr("name");
    entry->bigType = item.attrInt("bigType");
    entry->type = item.attrInt("type");
    entry->place = item.attr("place");
    entry->levelStr = item.attr("levelStr");
    entry->level = item.attrInt("level");
    entry->enterNum = item.attrInt("enterNum");
    entry->time = item.attr("time");
    entry->mapId = item.attrInt("mapId");
    entry->exp = item.attrInt("exp");
    entry->goods = item.attrInt("goods");
    entry->money = item.attrInt("money");
    entry->competition = item.attrInt("competition");
    entry->honor = item.attrInt("honor");
    entry->spiritForce = item.attrInt("spiritForce");
    entry->activity = item.attr("activity");
    entry->bossTypeId = item.attrInt("bosstype");
    for (const Xml& operate : item.children("operate")) {
        entry->operateArr.push_back({operate.attrInt("type"), operate.attr("name")});
    }
    entry->findvo = readTarget(item.child("findVo"));
    entry->intruceInfo = item.childText("intruceInfo");
    // The rules are the only text whose breaks are converted; the introduction above is taken as
    // it stands.
    entry->rulesInfo = withLineBreaks(item.childText("rulesInfo"));
    entry->rewardsGoodsList = text::split(item.childText("rewardsGoodsList"), "|");
    return entry;
}

void openSite(std::string_view name, std::string_view query = {}) {
    openNamedWebPage(name, query);
}

/// The query of the phone binding page, with the server number made safe for an address.
std::string bindPhoneQuery() {
    // Only the server number is encoded, because it comes from the parameters; the rest of the
    // query is fixed.
    const std::string server = ConfigManager::getInstance().parameters["sn"].toString();
    return "?game=orkz&server=S" + url::encode(server);
}

/// Raises the event of a feature that has a lowest level, or says that the role is below it.
void openFrom(int level, std::string_view refusal, void (*open)()) {
    // The level itself is enough: at 36 a feature for level 36 opens, at 35 the refusal is shown.
    // The opener is a plain function pointer, so a lambda passed here cannot capture anything.
    if (ownLevel() < level) {
        toast(refusal);
    } else {
        open();
    }
}

} // namespace

// A list of allowed platforms decides alone, and the banned list is then not looked at: with "a,b"
// allowed and "a" banned, platform a still passes. With both lists empty every platform passes.
bool DailyModel::isOnPlatform(std::string_view platform, std::string_view only, std::string_view banned) {
    if (!only.empty()) {
        return namesPlatform(only, platform);
    }
    return banned.empty() || !namesPlatform(banned, platform);
}

// Adds to what is already held and clears nothing, so parsing the same items twice would list them
// twice.
void DailyModel::parseDialyTaskXml(const std::vector<Xml>& items) {
    const std::string& platform = ConfigManager::getInstance().platform;
    for (const Xml& item : items) {
        if (!isOnPlatform(platform, item.attr("platform"), item.attr("bandPlatform"))) {
            continue;
        }
        Ref<DailyTaskVo> entry = readEntry(item);
        // Done before the entry is moved into the list, which leaves the local reference empty. If
        // two dungeons name the same NPC, the later one is found by NPC, while both stay in the
        // list.
        if (entry->bigType == DailyTaskVo::kDungeon) {
            dungeonsByNpc_[entry->findvo.npcId] = entry;
        }
        entries_.push_back(std::move(entry));
    }
}

Ref<DailyTaskVo> DailyModel::getDailyTaskVo(int npcId) const {
    const auto found = dungeonsByNpc_.find(npcId);
    return found == dungeonsByNpc_.end() ? nullptr : found->second;
}

// Searches in reading order, so the first of several entries with the same id is returned.
Ref<DailyTaskVo> DailyModel::getDailyTaskVOByID(int id) const {
    const auto found =
        std::ranges::find(entries_, id, [](const Ref<DailyTaskVo>& entry) { return entry->id; });
    return found == entries_.end() ? nullptr : *found;
}

void DailyModel::onLink(int type, const Ref<DailyTaskVo>& entry) {
    // Without an entry no link works, not even those that make no use of it. Unknown types are
    // ignored as well.
    if (!entry) {
        return;
    }
    GameDispatcher& dispatcher = GameDispatcher::getInstance();
    switch (type) {
    case kWalk: walk(*entry); break;
    case kTransfer: transfer(entry); break;
    case kNewcomerCardSite: openSite("newGuy"); break;
    case kVipDetail: dispatcher.dispatchEvent(EventName::SHOW_UI_VIPDETAIL); break;
    case kNewcomerCard:
        dispatcher.dispatchEvent(EventName::PRESENTS_GIFT_CARD, std::string(GiftCardTypes::GREENHAND_CARD));
        break;
    case kMainSite: openSite("mainWebSite"); break;
    case kActivityCard:
        dispatcher.dispatchEvent(EventName::PRESENTS_GIFT_CARD, std::string(GiftCardTypes::ATIVITY_CARD));
        break;
    case kOfflinePractice:
        openFrom(kOfflinePracticeLevel, "您的等级不够36级，无法修炼！",
                 [] { bus().dispatchEvent(EventName::SHOW_UI_OFFLINE); });
        break;
    case kFarm:
        openFrom(kFarmLevel, "30级才能拥有Korivan农场",
                 [] { bus().dispatchEvent(EventName::FARM_BTN_CLCIK); });
        break;
    case kSealing:
        openFrom(kSealingLevel, "48级开启探宝功能！", [] { bus().dispatchEvent(EventName::SHOW_SEAL_VIEW); });
        break;
    case kMall: dispatcher.dispatchEvent(EventName::SHOW_UI_MALL, {}); break;
    case kArena: dispatcher.dispatchEvent(ArenaEvent::SHOW_UI_ARENA_VIEW); break;
    case kCrossServer: dispatcher.dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE); break;
    case kBindPhone: openSite("bindPhone", bindPhoneQuery()); break;
    default: break;
    }
}

void DailyModel::walk(const DailyTaskVo& entry) {
    if (ownLevel() < entry.level) {
        toast(StringTool::changeTxt("您等级不足{0}级", entry.level));
    } else if (isDoubleCultivating()) {
        toast("正在双修，不能前往");
    } else {
        // The target is stored before the event goes out, so that a listener reading it from the
        // model already gets this one.
        TaskDataModel::getInstance().setFindMonster(entry.findvo);
        bus().dispatchEvent(EventName::FIND_ELEMENT, entry.findvo);
    }
}

// Checks the level and the double cultivation first, then picks the way to pay: a stone in the bag
// or VIP level 3 orders the transfer at once, any other VIP level above 0 sends the order with the
// entry attached, and everyone else is asked.
void DailyModel::transfer(const Ref<DailyTaskVo>& entry) {
    if (ownLevel() < entry->level) {
        toast(StringTool::changeTxt("您等级不足{0}级", entry->level));
        return;
    }
    if (isDoubleCultivating()) {
        toast("正在双修，不能传送");
        return;
    }
    const DailyTransmit order{
        .type = entry->findvo.type, .id = entry->findvo.npcId, .moneyType = MoneyType::kStone};
    if (GoodsListManage::getInstance().getGoodsNumByTypeId(kTransferStone) > 0 ||
        ownVipLevel() == kLifelongVip) {
        bus().dispatchEvent(EventName::TASK_DAILY_TRANSMIT, order);
    } else if (ownVipLevel() > 0) {
        // A copy of the order that also carries the entry. At VIP level 2 without a stone, for
        // example, the listener receives this one.
        DailyTransmit withEntry = order;
        withEntry.data = entry;
        bus().dispatchEvent(EventName::TASK_DAILY_TRANSMIT, withEntry);
    } else {
        showChoosePanel(entry);
    }
}

void DailyModel::showChoosePanel(const Ref<DailyTaskVo>& entry) {
    ChooseAlert::show(
        {.info = "您是否愿意花费3元宝或者5000铜钱直接传送？",
         .chooseArr = {{"花费3元宝", MoneyType::kYuanbao}, {"花费5000铜钱", MoneyType::kCopper}}},
        "传送提示", {this, [this, entry](int choice) { payFor(entry, choice); }});
}

void DailyModel::payFor(const Ref<DailyTaskVo>& entry, int choice) {
    // The choice is used as a position in this array, 0 for yuanbao and 1 for copper, so the order
    // must match the options in showChoosePanel.
    constexpr int kChoices[] = {MoneyType::kYuanbao, MoneyType::kCopper};
    // Any answer outside the two options, such as -1, ends here with a message and orders nothing.
    if (!entry || choice < 0 || choice >= std::ssize(kChoices)) {
        toast("传送失败");
        return;
    }
    if (entry->findvo.type == FindVo::kNearTile &&
        GoodsListManage::getInstance().getGoodsNumByTypeId(kTransferStone) == 0) {
        toast("背包中无传送石，请到商城购买！");
    }
    // The order names only the kind of money. The amounts of 3 and 5000 appear solely in the texts
    // of the question.
    bus().dispatchEvent(
        EventName::TASK_DAILY_TRANSMIT,
        {.type = entry->findvo.type, .id = entry->findvo.npcId, .moneyType = kChoices[choice]});
}

} // namespace korivan
