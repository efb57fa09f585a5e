/*
 * Turns a wire row into a bracket entry and works out a placed player's match and line clip in
 * each round. Both keys start from the seed's row in its zone, and halving that row finds who
 * meets whom.
 */
#include "game/crossserver/championship.hpp"

#include "game/crossserver/ServerGymkManager.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan {

BracketEntry BracketEntry::from(const SCMDPlayerSingleSer& row) {
    return {.id = row.a_id,
            .name = row.b_name,
            .lev = row.c_level,
            .career = row.d_career,
            .sex = row.e_sex,
            .fight = row.f_fight,
            .popular = row.g_popular,
            .plat = row.h_plat,
            .ser = row.i_ser,
            .space = row.j_space,
            .turn = row.k_turn,
            .state = row.l_state,
            .promotion = row.m_isPromotion};
}

std::string platformName(std::string_view code) {
    return ServerGymkManager::changePlatName(code);
}

namespace Bracket {
namespace {

// Rows 0 and 1, 2 and 3 and so on meet first, so each opening pair of seeds adds up to 9.
constexpr std::array kRowOfSeed{0, 2, 4, 6, 7, 5, 3, 1};

/// The left side holds zones 1 and 3, the right side 2 and 4.
int sideOf(int zone) {
    return zone % 2 == 1 ? 0 : 1;
}

} // namespace

bool isPlaced(int zone, int seed) {
    return zone >= 1 && zone <= kZones && seed >= 1 && seed <= kSeeds;
}

int rowOfSeed(int seed) {
    // A seed outside 1 to 8 throws `std::out_of_range`, so `isPlaced` has to hold first.
    return kRowOfSeed.at(static_cast<std::size_t>(seed - 1));
}

// Opponents get the same id. Zone 3, seed 5 is row 7: "323", "421", "52", "60", "70".
std::string matchId(int round, int zone, int seed) {
    const int row = rowOfSeed(seed);
    switch (round) {
    case 3: return fmt::format("3{}{}", zone - 1, row / 2);
    case 4: return fmt::format("4{}{}", zone - 1, row / 4);
    case 5: return fmt::format("5{}", zone - 1);
    case 6: return fmt::format("6{}", sideOf(zone));
    default: return "70";
    }
}

// Zones count from 1 here, and opponents in a round get different keys. Zone 3, seed 5: "335",
// "434", "532", "63", "71".
std::string lineKey(int round, int zone, int seed) {
    const int row = rowOfSeed(seed);
    switch (round) {
    case 3: return fmt::format("3{}{}", zone, seed);
    case 4: return fmt::format("4{}{}", zone, row / 2 + 1);
    case 5: return fmt::format("5{}{}", zone, row / 4 + 1);
    case 6: return fmt::format("6{}", zone);
    default: return fmt::format("7{}", sideOf(zone) + 1);
    }
}

} // namespace Bracket
} // namespace korivan
