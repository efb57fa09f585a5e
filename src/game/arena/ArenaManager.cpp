/*
 * Turns the arena's server replies into the records its windows read, and works out gift names and
 * rewards from a rank. Each setter empties its list and refills it from one reply, so nothing
 * carries over from the reply before. Reports become finished markup as they arrive, through
 * reportText(). The gift lookups and reward sums use only their arguments and the constant tables
 * here, except the one-argument getArenaRankingGift(), which reads the own level at the moment of
 * the call.
 */
#include "game/arena/ArenaManager.hpp"

#include "base/SingleGuard.hpp"
#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "game/arena/records.hpp"
#include "game/role/ownRole.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace korivan {
namespace {

constexpr int kFirstCareer = 1;
constexpr int kLastCareer = 5;
constexpr int kMale = 1;
constexpr int kChallenged = 1;
constexpr int kWon = 1;
constexpr int kLost = 2;
constexpr int kWasChallenged = 2;

// Both ranks belong to the bag, so a row with equal ranks serves a single place.
struct GiftBag {
    int firstRank;
    int lastRank;
    int itemId;
    const char* text;
};

// The rows join without a gap from rank 1 to 100 and don't overlap, so the first match is the only
// one.
constexpr std::array<GiftBag, 4> kGiftBags{{
    {1, 1, 28835, "<font color='#8800FF'>竞技第1礼包</font>"},
    {2, 10, 28834, "<font color='#e8ef38'>竞技精英礼包</font>"},
    {11, 25, 28833, "<font color='#00FFFF'>竞技第11-25礼包</font>"},
    {26, 100, 28832, "<font color='#00ff33'>竞技第26-100礼包</font>"},
}};

/// A per-level amount of spirit: from a rank on, the base less a step for each rank after it.
struct SpiritTier {
    int firstRank;
    int lastRank;
    int base;
    int step;
};

// Ranks 1 to 500 are covered without a gap. The amount falls within a tier and drops again at the
// next: rank 5 gives 13332 - 3 * 532 = 11736 a level, rank 6 gives 10666.
constexpr std::array<SpiritTier, 7> kSpirit{{
    {1, 1, 20000, 0},
    {2, 5, 13332, 532},
    {6, 20, 10666, 166},
    {21, 50, 8000, 128},
    {51, 100, 4000, 26},
    {101, 200, 2666, 12},
    {201, 500, 1332, 4},
}};

// Takes the product in 64 bits and holds it at the limits of int, where a plain cast could turn a
// huge amount into a negative one.
int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

ArenaManager::ArenaManager() {
    guardSingle(typeid(ArenaManager));
}

void ArenaManager::setGameInfo(const SCMD49001& record) {
    myGameInfo = {.id = record.a_playerId,
                  .ranking = record.b_playerRanking,
                  .winningStreakNum = record.c_playerWinningStreakNum,
                  .CDTime = record.d_playerCDTime,
                  .remainderTime = record.e1_playerRemainerTime,
                  .hasClickNum = record.e2_playerClickIncreaseNum,
                  .getGiftTime = record.f_playerGetGiftTime,
                  .isAutoFight = record.g_autoFighting > 0};
    // While isGetGiftTime is set, the rank of the gift stays as it was, even though
    // myGameInfo.ranking moves on with the reply.
    if (!isGetGiftTime) {
        rankingOfGetGift = myGameInfo.ranking;
    }
    challengerList.clear();
    for (const SCMD49001Node& node : record.h_challengerInfoList) {
        challengerList.push_back({.id = node.a_challengerId,
                                  .name = node.b_challengerName,
                                  .level = node.c_challengerLevel,
                                  .career = node.h_challengerCareer,
                                  .tribe = node.d_challengerTribe,
                                  .sex = node.e_challengerSex,
                                  .fighting = node.f_challengerFighting,
                                  .ranking = node.g_challengerRanking});
    }
}

void ArenaManager::setRankingData(const SCMD49003& record) {
    rankingInfoList.clear();
    // The reply carries no rank of its own, so its order is the ranking: the first node becomes 1,
    // and sorting the nodes beforehand would change the ranks.
    int ranking = 0;
    for (const SCMD49003Node& node : record.a_rankingData) {
        rankingInfoList.push_back({.ranking = ++ranking,
                                   .playerId = node.a_id,
                                   .playerName = node.b_name,
                                   .playerLevel = node.c_level,
                                   .playerFighting = node.d_fighting,
                                   .playerTrend = node.e_trend});
    }
}

void ArenaManager::setBattleFieldReport(const SCMD49005& record) {
    battlefieldReportList.clear();
    for (const SCMD49005Node& node : record.a_reports) {
        battlefieldReportList.push_back(reportText(node.g_playerId, node.c_name, node.d_challengerRelation,
                                                   node.e_result, node.f_ranking));
    }
}

std::string ArenaManager::reportText(int opponentId, const std::string& opponentName, int relation,
                                     int result, int rank) {
    // The name is free text inside markup, so it is escaped; the id goes into the link's event
    // text after "1|".
    const std::string link = "<font color='#FFFF00'><a href='event:1|" + number::toText(opponentId) + "'>[" +
                             text::escapeMarkup(opponentName) + "]</a></font>";
    // Any relation other than kChallenged reads as having been challenged, and any result other
    // than kWon as a defeat.
    std::string line = relation == kChallenged ? "您挑战" + link + "，" : link + "挑战您，";
    line += result == kWon ? "<font color='#FFFFFF'>通过激烈的比赛您战胜了对手</font>，"
                           : "<font color='#FFFFFF'>对手实力略高一筹，您不幸败北</font>，";
    // Only a won challenge of one's own can report a rise, and only a lost defence a fall. A rank
    // of 0 means no new rank, so a win as challenger with rank 0 still ends in the unchanged text.
    if (relation == kChallenged && result == kWon && rank != 0) {
        line += StringTool::changeTxt("排名上升到第{0}名", rank);
    } else if (relation == kWasChallenged && result == kLost && rank != 0) {
        line += StringTool::changeTxt("排名下降到第{0}名", rank);
    } else {
        line += "排名不变";
    }
    return line;
}

int ArenaManager::getPlayerImageType(int career, int sex) {
    if (career < kFirstCareer || career > kLastCareer) {
        return 0;
    }
    // Career 3 gives frame 5 for sex 1 and frame 6 for any other sex.
    return sex == kMale ? 2 * career - 1 : 2 * career;
}

std::string ArenaManager::getArenaGiftBagInfoWithColor(int rank) {
    for (const GiftBag& bag : kGiftBags) {
        if (rank >= bag.firstRank && rank <= bag.lastRank) {
            return bag.text;
        }
    }
    return {};
}

std::string ArenaManager::getArenaGiftBagInfoWithColorByGoodID(int itemId) {
    for (const GiftBag& bag : kGiftBags) {
        if (itemId == bag.itemId) {
            return bag.text;
        }
    }
    return {};
}

ArenaGiftVO ArenaRankingGiftRule::getArenaRankingGift(int rank) {
    return getArenaRankingGift(rank, ownRole().lev());
}

ArenaGiftVO ArenaRankingGiftRule::getArenaRankingGift(int rank, int level) {
    // These amounts are the floor for ranks outside 1 to 300, including 0; lingli stays 0 unless a
    // tier below matches.
    ArenaGiftVO gift{.culture = 6500, .bindingCopper = 10000};
    if (rank >= 1 && rank <= 50) {
        gift.culture = 40000 - 500 * (rank - 1);
        gift.bindingCopper = 300000 - 5000 * (rank - 1);
    } else if (rank >= 51 && rank <= 300) {
        // Counted from rank 1, not from 51: rank 51 gets 15500 - 30 * 50 = 14000 culture, and rank
        // 300 gets 6530, still just above the floor.
        gift.culture = 15500 - 30 * (rank - 1);
        gift.bindingCopper = 55000 - 150 * (rank - 1);
    }
    for (const SpiritTier& tier : kSpirit) {
        if (rank >= tier.firstRank && rank <= tier.lastRank) {
            const int perLevel = tier.base - tier.step * (rank - tier.firstRank);
            // Level 50 at rank 10 gives 50 * (10666 - 4 * 166) = 500100. The level is widened
            // before multiplying, so the product can't overflow before it is clamped.
            gift.lingli = clampToInt(static_cast<std::int64_t>(level) * perLevel);
            break;
        }
    }
    return gift;
}

} // namespace korivan
