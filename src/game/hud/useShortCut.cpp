/*
 * Carries out a slot of the shortcut bar. The cool-down is checked first for every kind of entry;
 * then items go to the bag and skills to the scene as bus events, while actions are sorted by
 * number. The entry is only read: its count changes when the shortcut list is next brought in step
 * with the bag.
 */
#include "game/hud/useShortCut.hpp"

#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/hud/ShortInfoVo.hpp"
#include "game/hud/rideFightingMount.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/events.hpp"
#include "game/skills/SkillAction.hpp"
#include "game/skills/events.hpp"
#include "game/sync/events.hpp"
#include "game/workshop/events.hpp"
#include "net/CustomSocket.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

constexpr int kToggleSitting = 1;

void useItem(const ShortInfoVo& entry) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(entry.shortTypeID);
    // A slot stays filled after its last stack is gone, with a count of 0, so such a use ends here
    // without a request.
    if (entry.number <= 0 || !basic) {
        return;
    }
    // `id` names the very stack to take from, while the type and subtype come from the template.
    bus().dispatchEvent(EventName::PACK_CHANGE, {.UseType = PackUse::kUse,
                                                 .id = entry.shortID,
                                                 .typeID = entry.shortTypeID,
                                                 .num = 1,
                                                 .goodsType = basic->type,
                                                 .goodSubType = basic->subtype});
}

void teleportToSpouse() {
    // Without a spouse the player gets the hint at once and nothing is sent.
    if (ownRole().peiou().empty()) {
        Message::show("您没有结婚，无法使用该技能");
    } else {
        CustomSocket::getInstance().sendMessage(21006);
    }
}

void doAction(int action) {
    switch (action) {
    case SkillAction::kSit: bus().dispatchEvent(EventName::ROLE_ACTION_SIT_DOWN, kToggleSitting); break;
    case SkillAction::kCultivateWeapon: bus().dispatchEvent(EventName::SHOW_UI_EQUIPUPGRADE, {}); break;
    case SkillAction::kFuseWeapon: TaskDataModel::getInstance().openEquipeComposeView(); break;
    case SkillAction::kLightFoot: bus().dispatchEvent(EventName::ROLE_ACTION_FLY); break;
    case SkillAction::kRide: rideFightingMount(); break;
    // Two action numbers lead to the same teleport, so a slot saved with either one works.
    case SkillAction::kOtherSpouseTeleport:
    case SkillAction::kSpouseTeleport: teleportToSpouse(); break;
    default: break;
    }
}

} // namespace

void useShortCut(const ShortInfoVo& entry) {
    // The key is the template, not the stack, so moving on to another stack of the same item does
    // not get round its cool-down. Actions are looked up under the skill kind by their own number.
    if (GoodsCDList::getInstance().getCDGoods(entry.CDType, entry.shortTypeID)) {
        Message::show("技能还在冷却中");
    } else if (entry.shortType == ShortInfoVo::kItem) {
        useItem(entry);
    } else if (entry.shortType == ShortInfoVo::kSkill) {
        bus().dispatchEvent(EventName::PRESSSKILL, entry.shortID);
    } else {
        doAction(entry.shortID);
    }
}

} // namespace korivan
