/*
 * Turns drop records into items that are thrown up and, on landing, either lie on the ground layer
 * or go to the bag. `items_` holds the real drops from the throw until their removal, so it covers
 * those in the air as well; being on the ground layer is what marks one as landed. Picking up is
 * only requested over the bus, and the item stays until `removeItem` or `clear` takes it.
 */
#include "game/scene/world/FloorDrops.hpp"

#include "core/GameDispatcher.hpp"
#include "game/actors/Item.hpp"
#include "game/actors/Player.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/world/MotionEffect.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneDelays.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/scene/world/staggerLabels.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "ui/StageProxy.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace korivan {

void FloorDrops::init() {
    bus().addWeakEventListener(EventName::GET_ALL_DROPPACK, this, &FloorDrops::pickAllBossDrops);
}

void FloorDrops::bossDropItem(const Ref<ItemVo>& record) {
    if (!items_.contains(record->id)) {
        items_[record->id] = throwUp(record, &FloorDrops::layOnFloor);
    }
}

// The item is not entered in `items_`, so `removeItem` and `findMinItem` do not know it. While it
// is in the air, `clear` reaches it through `throws_`.
void FloorDrops::simulateBossDropItem(const Ref<ItemVo>& record) {
    if (!items_.contains(record->id)) {
        throwUp(record, &FloorDrops::sendToBag);
    }
}

Ref<Item> FloorDrops::throwUp(const Ref<ItemVo>& record, void (FloorDrops::*onLanded)(const Ref<Item>&)) {
    const auto item = scene().add<Item>(record);
    item->move(TileUtil::centreOf({record->x, record->y}));
    throws_.beginUpthrowEffect(item, {this, [this, item, onLanded] {
                                          // The throw is ended first, which sets the item back to
                                          // its ground height before the landing step places it.
                                          throws_.disposeEffectByItem(*item);
                                          (this->*onLanded)(item);
                                      }});
    return item;
}

void FloorDrops::layOnFloor(const Ref<Item>& item) {
    parts().layers->ground->addElement(item);
    // Must follow `addElement`, because only items on the ground layer are given a place among the
    // names.
    staggerNames();
    // The timer keeps the id and not the item; `removeItem` looks it up again and does nothing if
    // the drop has gone.
    item->itemTimeId = parts().delays->after(item->removeTime() * 1000.0,
                                             {this, [this, id = item->id()] { removeItem(id); }});
}

void FloorDrops::sendToBag(const Ref<Item>& item) {
    parts().actors->discard(item);
    // An item without a goods id, or whose id has no basic record, vanishes without the loot
    // effect.
    if (item->goodId() != 0 && GoodsListManage::getInstance().getBasicGood(item->goodId())) {
        LootItemEffectHelper::addItem({item->goodId()}, StageProxy::width() / 2, StageProxy::height() / 2);
    }
}

void FloorDrops::removeItem(int id) {
    if (const Ref<Item> item = takeFrom(items_, id)) {
        Loop::getInstance().cancel(item->itemTimeId);
        throws_.disposeEffectByItem(*item);
        parts().actors->discard(item);
        staggerNames();
    }
}

void FloorDrops::staggerNames() {
    std::vector<Item*> lying;
    for (const auto& [id, item] : items_) {
        if (parts().layers->ground->holds(*item)) {
            lying.push_back(item.get());
        }
    }
    // The front row keeps its names in place, from the left.
    std::ranges::sort(lying, [](const Item* a, const Item* b) {
        // Larger y comes first, then smaller x, and the id settles a tie. Drops at (50, 100), (20,
        // 100) and (10, 40) are taken as (20, 100), (50, 100), (10, 40).
        return std::make_tuple(-a->y(), a->x(), a->id()) < std::make_tuple(-b->y(), b->x(), b->id());
    });
    std::vector<Rect> boxes;
    boxes.reserve(lying.size());
    for (const Item* item : lying) {
        // Measured without the present lift, so that repeated calls do not add one lift to
        // another.
        boxes.push_back(item->unliftedLabelBox().translated(item->x(), item->y()));
    }
    const std::vector<double> lifts = staggerLabels(boxes);
    for (std::size_t index = 0; index < lying.size(); ++index) {
        lying[index]->setLabelLift(lifts[index]);
    }
}

void FloorDrops::clear() {
    // Throws end before the items are discarded, so that none of them lands afterwards.
    throws_.abandonAll();
    for (const auto& [id, item] : std::exchange(items_, {})) {
        parts().actors->discard(item);
    }
}

void FloorDrops::open(const Item& item) {
    if (item.isBossDropItem()) {
        bus().dispatchEvent(EventName::PICK_UP_DROPPACK, {.dropItemId = item.id(), .goodId = item.goodId()});
    } else {
        bus().dispatchEvent(EventName::SHOW_DROPPACK, item.id());
    }
}

void FloorDrops::pickAllBossDrops() {
    // `frontToBack` returns a copy, so the loop holds even if a listener takes items off the layer
    // meanwhile.
    for (const Ref<IElement>& element : parts().layers->ground->frontToBack()) {
        const Ref<Item> item = element.as<Item>();
        if (item && item->isBossDropItem()) {
            open(*item);
        }
    }
}

Ref<Item> FloorDrops::findMinItem(int id) const {
    const Ref<Player> own = role();
    if (!own) {
        return nullptr;
    }
    // Searches `items_`, so a drop still in the air can be chosen too.
    return nearestTo(own->position(), items_, [id](const Item& item) {
        return (id == kAnyDrop || item.id() == id) && model().checkInScreen(item.x(), item.y());
    });
}

void FloorDrops::findMinDropPack() const {
    if (const Ref<Item> item = findMinItem()) {
        bus().dispatchEvent(EventName::SHOW_DROPPACK, item->id());
    }
}

} // namespace korivan
