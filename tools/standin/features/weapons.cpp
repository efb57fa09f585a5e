// The weapon windows: cultivation, which turns the role's spirit power into cultivation levels of a weapon,
// and fusion, in which a lower weapon goes into a higher one of the same kind.
//
// A level costs `spiritForLevel` and never passes the weapon's rank times ten or the role's level. In a
// fusion the higher weapon takes the lower one's spirit power, up to its most, the rest going back to the
// role, and the higher of the two cultivation levels; its gems go, its strengthen level is the higher of the
// two less one to three, and it is bound. The career's quest weapon taking in a worn weapon answers 100.

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/workshop/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/workshop.hpp"

#include <algorithm>
#include <string>
#include <variant>

namespace korivan::standin {
namespace {

enum WeaponCode { kFailed, kDone, kNoItem, kNotOwn, kBadPlace, kWrongType, kWrongItem, kTooFar };

constexpr int kOneLevel = 1;
constexpr int kQuestFusion = 100;
/// The quest weapons of the careers end so.
constexpr int kQuestWeaponEnding = 1006;

Ref<GoodsBasic> weaponTemplate(Request& request, const ItemStack* piece) {
    const Ref<GoodsBasic> basic = piece != nullptr ? request.server.files.goods(piece->typeId) : nullptr;
    return basic != nullptr && basic->isWeapon() ? basic : nullptr;
}

void cultivate(Request& request, const CCMD15069& order) {
    Role& role = request.role;
    const auto answer = [&](int code) {
        request.reply(
            SCMD15069{.a_result = static_cast<Int16>(code), .b_playerLingli = role.record.z5_lingli});
    };
    ItemStack* const weapon = ownPiece(role, order.a_equipId);
    if (weapon == nullptr) {
        answer(kNoItem);
        return;
    }
    const Ref<GoodsBasic> basic = weaponTemplate(request, weapon);
    if (basic == nullptr) {
        answer(kWrongType);
        return;
    }
    const int top = std::min(basic->maxCultivationLevel(), role.level() - 1);
    if (weapon->cultivation >= top) {
        answer(kTooFar);
        return;
    }
    if (spiritOf(role) < spiritForLevel(weapon->cultivation)) {
        answer(6);
        return;
    }
    do {
        const int cost = spiritForLevel(weapon->cultivation);
        addSpirit(role, -cost);
        weapon->spirit = std::min(weapon->spirit + cost, kMaxWeaponSpirit);
        ++weapon->cultivation;
    } while (order.b_upgradeType != kOneLevel && weapon->cultivation < top &&
             spiritOf(role) >= spiritForLevel(weapon->cultivation));
    weapon->bind = BindState::kBound;
    answer(kDone);
}

struct Fusion {
    ItemStack* lower = nullptr;
    ItemStack* higher = nullptr;
    ItemStack result;
    int returned = 0;
};

/// What the pair would give, or the code of the refusal.
std::variant<Fusion, int> judge(Request& request, int lowerId, int higherId) {
    Fusion fusion{.lower = ownPiece(request.role, lowerId), .higher = ownPiece(request.role, higherId)};
    if (fusion.lower == nullptr || fusion.higher == nullptr) {
        return kNoItem;
    }
    if (fusion.lower == fusion.higher) {
        return kWrongItem;
    }
    const Ref<GoodsBasic> lower = weaponTemplate(request, fusion.lower);
    const Ref<GoodsBasic> higher = weaponTemplate(request, fusion.higher);
    if (lower == nullptr || higher == nullptr) {
        return kWrongType;
    }
    if (lower->subtype != higher->subtype || lower->step > higher->step) {
        return kWrongItem;
    }
    ItemStack& result = fusion.result = *fusion.higher;
    const int spirit = fusion.lower->spirit + fusion.higher->spirit;
    result.spirit = std::min(spirit, kMaxWeaponSpirit);
    fusion.returned = spirit - result.spirit;
    result.cultivation = std::min(std::max(fusion.lower->cultivation, fusion.higher->cultivation),
                                  higher->maxCultivationLevel());
    result.gems = {};
    result.bind = BindState::kBound;
    return fusion;
}

void preview(Request& request, const CCMD15074& order) {
    const auto judged = judge(request, order.a_good1, order.b_good2);
    const auto* const fusion = std::get_if<Fusion>(&judged);
    request.reply(fusion != nullptr ? detailOf(request.server, fusion->result) : SCMD15000{});
}

void fuse(Request& request, const CCMD15070& order) {
    const auto answer = [&](int code) { request.reply(SCMD15070{.a_resultId = static_cast<Int16>(code)}); };
    auto judged = judge(request, order.a_equipId1, order.b_equipId2);
    if (const int* const refused = std::get_if<int>(&judged)) {
        answer(*refused);
        return;
    }
    Fusion& fusion = std::get<Fusion>(judged);
    const bool questFusion =
        fusion.lower->bag == BagId::kWorn && fusion.higher->typeId % 10000 == kQuestWeaponEnding;
    const int strengthen = std::max(fusion.lower->strengthen, fusion.higher->strengthen);
    fusion.result.strengthen = strengthen > 0 ? std::max(0, strengthen - request.server.random(1, 3)) : 0;
    *fusion.higher = fusion.result;
    request.role.state<Inventory>().lower(*fusion.lower, fusion.lower->count);
    addSpirit(request.role, fusion.returned);
    answer(questFusion ? kQuestFusion : kDone);
    // The fused weapon keeps no gems.
    if (countWornGems(request.role)) {
        sendRecord(request.role);
    }
}

const Feature kWeapons("weapons", [](Handlers& handlers) {
    handlers.on<CCMD15069>(cultivate);
    handlers.on<CCMD15074>(preview);
    handlers.on<CCMD15070>(fuse);
});

} // namespace
} // namespace korivan::standin
