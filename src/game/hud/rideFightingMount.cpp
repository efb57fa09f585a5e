/*
 * Asks for a change of body over the bus, with the same event whether the mount is out or still an
 * item, and shows a hint if there is neither.
 */
#include "game/hud/rideFightingMount.hpp"

#include "core/GameDispatcher.hpp"
#include "game/bag/fightHorseItem.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {

void rideFightingMount() {
    if (const Ref<HorseDataVO>& horse = HorseManager::getInstance().fightHorseVO()) {
        bus().dispatchEvent(EventName::HORSE_CHANGEBODY_OP, {.id = horse->id, .typeId = horse->typeId});
        // Without this return, a mount item in the bag would raise a second request.
        return;
    }
    if (const Ref<GoodsInfo> mount = getFightHorseGoodsInfo()) {
        bus().dispatchEvent(EventName::HORSE_CHANGEBODY_OP, {.id = mount->id, .typeId = mount->typeId});
    } else {
        Message::show("请先出战坐骑");
    }
}

} // namespace korivan
