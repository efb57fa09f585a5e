/// The loot that is thrown up, lies on the floor for a while and can be picked up.
#pragma once

#include "game/scene/SceneParts.hpp"
#include "game/scene/world/MotionTools.hpp"

#include <map>

namespace korivan {

class Item;
class ItemVo;

class FloorDrops final : public SceneJob {
public:
    static constexpr int kAnyDrop = -1;

    using SceneJob::SceneJob;

    const std::map<int, Ref<Item>>& all() const { return items_; }

    void bossDropItem(const Ref<ItemVo>& record);
    void simulateBossDropItem(const Ref<ItemVo>& record);
    /// A drop that is still in the air never lands.
    void removeItem(int id);
    void clear();

    /// Asks the bag to pick up a boss's item, or to list a plain pack.
    static void open(const Item& item);
    /// The drop on screen that is nearest to the own role.
    Ref<Item> findMinItem(int id = kAnyDrop) const;
    void findMinDropPack() const;

protected:
    void init() override;

private:
    Ref<Item> throwUp(const Ref<ItemVo>& record, void (FloorDrops::*onLanded)(const Ref<Item>&));
    void layOnFloor(const Ref<Item>& item);
    void sendToBag(const Ref<Item>& item);
    void pickAllBossDrops();
    /// The names of a boss's drops that lie side by side stand one over the other.
    void staggerNames();

    std::map<int, Ref<Item>> items_;
    MotionTools throws_;
};

} // namespace korivan
