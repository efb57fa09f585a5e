// Fashions: wearing one shows its look and adds it to the collection, from which any look can be put on it.
#include "game/role/EquipmentVo.hpp"
#include "game/sync/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/world/World.hpp"

#include <map>

namespace korivan::standin {
namespace {

// Ties a worn slot to the role record's field that holds its look and to the key the client gets
// for it. The member pointer lets showLooks treat the kinds alike, so another kind needs only its
// row in kKinds.
struct LookKind {
    int slot;
    int SCMD13001::* shown;
    /// Its key in reply 12042.
    int key;
};
/// By `clothesType`.
const std::map<int, LookKind> kKinds = {
    {1, {EquipmentVo::kFashion, &SCMD13001::z90_cloth, 8}},
    {2, {EquipmentVo::kWeaponFashion, &SCMD13001::z91_weaponMagic, 9}},
    {3, {EquipmentVo::kPendant, &SCMD13001::z92_Strap, 10}},
};

// Both maps only grow here: showLooks adds what it finds worn, and nothing is erased when a
// fashion is taken off, so an item worn again still has the look put on it.
struct Collection {
    /// The kind of each activated template.
    std::map<int, int> kindOf{};
    /// The look that was put on a fashion item, by the item's id.
    std::map<int, int> lookOn{};
};

void showLooks(Role& role) {
    auto& collection = role.state<Collection>();
    SCMD12042 change{.a_id = role.id()};
    for (const auto& [type, kind] : kKinds) {
        int look = 0;
        // An empty slot leaves the look at 0, which goes out as a change if a look was shown
        // before.
        if (const ItemStack* worn = role.state<Inventory>().at(BagId::kWorn, kind.slot)) {
            collection.kindOf[worn->typeId] = type;
            // An item worn for the first time starts with its own template as its look;
            // try_emplace leaves a look chosen earlier as it is.
            look = collection.lookOn.try_emplace(worn->id, worn->typeId).first->second;
        }
        // The exchange stores the new look and yields the old one, so only kinds that differ are
        // listed, and a change of other equipment sends nothing.
        if (std::exchange(role.record.*kind.shown, look) != look) {
            change.b_list.push_back({kind.key, look});
        }
    }
    if (!change.b_list.empty()) {
        tellThoseWhoSee(role, 12042, change);
    }
}

void listLooks(Request& request) {
    SCMD15142 reply;
    for (const auto& [typeId, type] : request.role.state<Collection>().kindOf) {
        reply.a_list.push_back({type, typeId});
    }
    request.reply(reply);
}

void putLookOn(Request& request, const CCMD15143& order) {
    constexpr int kDone = 1;
    constexpr int kNotActivated = 2;
    constexpr int kNoFashionWorn = 3;
    auto& collection = request.role.state<Collection>();
    const auto look = collection.kindOf.find(order.b_typeId);
    // The kind must match too, or a look of one kind could land on another kind's item. Kinds in
    // the collection come from kKinds, so the at() below finds its row.
    if (look == collection.kindOf.end() || look->second != order.a_type) {
        request.reply(SCMD15143{kNotActivated});
    } else if (const ItemStack* worn =
                   request.role.state<Inventory>().at(BagId::kWorn, kKinds.at(look->second).slot)) {
        // Stored before showLooks runs, which reads the look from this map to update the record
        // and tell the others.
        collection.lookOn[worn->id] = order.b_typeId;
        showLooks(request.role);
        request.reply(SCMD15143{kDone});
    } else {
        request.reply(SCMD15143{kNoFashionWorn});
    }
}

const Feature kFashion("fashion", [](Handlers& handlers) {
    handlers.hear<EquipmentChanged>([](const EquipmentChanged& news) { showLooks(news.role); });
    handlers.on(15142, listLooks);
    handlers.on<CCMD15143>(putLookOn);
});

} // namespace
} // namespace korivan::standin
