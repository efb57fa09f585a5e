// What a suit adds to a role that wears enough of its pieces, by the rows of `suit.xml`.
#include "base/number.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodsSuit.hpp"
#include "standin/GameServer.hpp"
#include "standin/features/inventory.hpp"

#include <algorithm>
#include <array>

namespace korivan::standin {
namespace {

/// The figures of the record that a suit row can raise.
enum Figure : std::size_t {
    kHealth,
    kMana,
    kAttack,
    kDefence,
    kHit,
    kDodge,
    kCritical,
    kWind,
    kFire,
    kWater,
    kThunder,
    kEarth,
    kFigures
};
using Figures = std::array<int, kFigures>;

/// By property id (the item store's list of property names); ids that the record has no figure for add
/// nothing.
std::optional<Figure> figureOf(int propertyId) {
    switch (propertyId) {
    case 1:
    case 19:
    case 22: return kHealth;
    case 2:
    case 20: return kMana;
    case 3:
    case 8:
    case 21: return kAttack;
    case 4: return kDefence;
    case 5: return kHit;
    case 6: return kDodge;
    case 7: return kCritical;
    case 10: return kWind;
    case 11: return kFire;
    case 12: return kWater;
    case 13: return kThunder;
    case 14: return kEarth;
    default: return std::nullopt;
    }
}

/// The suits of the app folder, read once.
struct Suits {
    std::vector<GoodsSuit> all;

    explicit Suits(GameServer& server) {
        for (const Xml& suit : server.files.xml("assets/config/suit.xml").children("suit")) {
            all.push_back(GoodsSuit::fromXml(suit));
        }
    }
};

/// What the suits add, as last counted.
struct WornSuits {
    Figures added{};
};

/// The record's figures without what the suits added, against which a percent row is reckoned.
Figures ownFigures(const SCMD13001& record, const Figures& added) {
    const int attack = (record.o0_maxAttack + record.o1_minAttack) / 2;
    return {record.f_hp_lim - added[kHealth],
            record.h_mp_lim - added[kMana],
            attack - added[kAttack],
            record.p_avoid - added[kDefence],
            record.t_mingzhong - added[kHit],
            record.u_tuobi - added[kDodge],
            record.v_baoji - added[kCritical],
            record.zj_fengkang - added[kWind],
            record.zk_huokang - added[kFire],
            record.zl_shuikang - added[kWater],
            record.zm0_leikang - added[kThunder],
            record.zm1_tukang - added[kEarth]};
}

} // namespace

bool countWornSuits(Role& role) {
    std::vector<int> worn;
    for (const ItemStack* piece : role.state<Inventory>().in(BagId::kWorn)) {
        worn.push_back(piece->typeId);
    }
    SCMD13001& record = role.record;
    Figures& counted = role.state<WornSuits>().added;
    const Figures own = ownFigures(record, counted);
    Figures now{};
    for (const GoodsSuit& suit : role.server.state<Suits>().all) {
        const std::vector<int> pieces = suit.suitArr();
        const auto wornPieces = std::ranges::count_if(
            pieces, [&worn](int typeId) { return std::ranges::find(worn, typeId) != worn.end(); });
        for (const GoodsSuit::Bonus& row : suit.attribute) {
            const std::optional<Figure> figure = figureOf(row.propertyId);
            if (!figure || wornPieces < row.piecesNeeded) {
                continue;
            }
            const int value = number::parseInt(row.value);
            now.at(*figure) += row.isPercent ? own.at(*figure) * value / 100 : value;
        }
    }
    if (now == counted) {
        return false;
    }
    const auto change = [&](Figure figure) { return now.at(figure) - counted.at(figure); };
    record.f_hp_lim += change(kHealth);
    record.h_mp_lim += change(kMana);
    record.o0_maxAttack += change(kAttack);
    record.o1_minAttack += change(kAttack);
    record.p_avoid += change(kDefence);
    record.t_mingzhong += change(kHit);
    record.u_tuobi += change(kDodge);
    record.v_baoji += change(kCritical);
    record.zj_fengkang += change(kWind);
    record.zk_huokang += change(kFire);
    record.zl_shuikang += change(kWater);
    record.zm0_leikang += change(kThunder);
    record.zm1_tukang += change(kEarth);
    record.e_hp = std::min(record.e_hp, record.f_hp_lim);
    record.g_mp = std::min(record.g_mp, record.h_mp_lim);
    counted = now;
    return true;
}

} // namespace korivan::standin
