/*
 * Turns a tap into a teleport request on the game dispatcher, or into an offer to buy when the
 * role may not teleport. A request first selects the quest, then goes out either as a daily
 * transfer or as a use of the shoes.
 */
#include "game/quests/view/FlyShoesView.hpp"

#include "game/daily/DailyModel.hpp"
#include "game/daily/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/FlyShoes.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {

FlyShoesView::FlyShoesView(const Ref<TaskVO>& quest, const Ref<TaskTipVO>& target, bool asPicture)
    : quest_(quest), target_(target) {
    setName("flyShoes");
    if (asPicture) {
        onTap(placeSymbol(*this, "_task_flyShoes"), {this, &FlyShoesView::fly});
    } else {
        addButton(*this, "传送", {.width = 56, .height = 28}, {this, &FlyShoesView::fly});
    }
}

void FlyShoesView::dispose() {
    removeChildren();
}

void FlyShoesView::fly() {
    GameDispatcher& bus = GameDispatcher::getInstance();
    const bool hasStone = GoodsListManage::getInstance().getGoodsNumByTypeId(kTransferStone) > 0;
    // Either a transfer stone or a VIP level above 0 is enough.
    if (!hasStone && RoleManager::getInstance().roleInfo->vipVo().vipLevel == 0) {
        bus.dispatchEvent(EventName::SHOW_JINGDOWIN_BUY);
        return;
    }
    bus.dispatchEvent(EventName::SELECT_TASK, {.taskid = quest_->id});
    if (target_->type == QuestTarget::kKill) {
        // The quest's finishNpc serves as the key of the daily task. If none is found, a kill
        // target goes the ordinary way below.
        if (const Ref<DailyTaskVo> dungeon = DailyModel::getInstance().getDailyTaskVo(quest_->finishNpc)) {
            bus.dispatchEvent(
                EventName::TASK_DAILY_TRANSMIT,
                {.type = dungeon->findvo.type, .id = dungeon->findvo.npcId, .moneyType = MoneyType::kStone});
            return;
        }
    }
    FlyShoesUse use = FlyShoes::useFor(quest_->id, *target_);
    // Replaces just the type that useFor chose; the rest of the request stands.
    if (target_->type == QuestTarget::kEnterBattlefield) {
        use.type = FindVo::kNpc;
    }
    bus.dispatchEvent(EventName::TASK_USE_SHOES, use);
}

} // namespace korivan
