/*
 * Converts ranking rows into display rows and raises an event on the manager after each change.
 * The setters that take coded rows rebuild their list completely before raising the event, so a
 * listener that reads the list back gets the finished one. Realm, career and camp codes become
 * names on the way in, and a code without a name becomes an empty text.
 */
#include "game/battlefield/GymkhanaManager.hpp"

#include "game/battlefield/records.hpp"
#include "game/role/ownRole.hpp"

namespace korivan {
namespace {

constexpr int kNewcomer = 100;

} // namespace

std::string GymkhanaManager::realmName(int code) {
    switch (code) {
    case 0: return "所有阵营";
    case 1: return "人皇";
    case 2: return "仙帝";
    // The name ends in a no-break space, so it does not compare equal to the two characters alone.
    case 3: return "妖尊\u00A0";
    case kNewcomer: return "新人";
    default: return {};
    }
}

std::string GymkhanaManager::careerName(int code) {
    switch (code) {
    case 0: return "所有职业";
    case 1: return "烈阳";
    case 2: return "苍穹";
    case 3: return "乾坤";
    case 4: return "皓月";
    case 5: return "星辰";
    default: return {};
    }
}

std::string GymkhanaManager::campName(int code) {
    switch (code) {
    case 0: return "所有方";
    case 1: return "烈焰";
    case 2: return "寒冰";
    case 3: return "寸芒";
    default: return {};
    }
}

void GymkhanaManager::setRankList(std::vector<SportRankEntry> entries) {
    rankList_ = std::move(entries);
    dispatchEvent(RANK_LIST_CHANGE);
}

// Only raises the event: the edits made through `rankListInPlace` must be complete before the
// call.
void GymkhanaManager::update() {
    dispatchEvent(UPDATE);
}

void GymkhanaManager::setPrevList(const std::vector<SCMDSportHeroRankInfo>* rows) {
    // Null keeps the old rows and stays silent, while an empty list clears them and still raises
    // the event.
    if (rows == nullptr) {
        return;
    }
    prevList_.clear();
    int rank = 0;
    for (const SCMDSportHeroRankInfo& row : *rows) {
        // The place comes from the row order, so the first row gets 1.
        prevList_.push_back({.rank = ++rank,
                             .name = row.a_name,
                             .realm = realmName(row.b_realm),
                             .career = careerName(row.c_career),
                             .level = row.d_level,
                             .camp = campName(row.e_camp),
                             .winNum = row.f_winNum,
                             .score = row.g_score});
    }
    dispatchEvent(UPDATE_PREV_LIST);
}

void GymkhanaManager::setLastBattleList(const std::vector<SCMDSportHeroRankInfo>& rows) {
    lastBattleList_.clear();
    // Without this reset, a battle that does not list the own role would keep the place of an
    // earlier one.
    playerRank = 0;
    const std::string& ownName = ownRole().name();
    int rank = 0;
    for (const SCMDSportHeroRankInfo& row : rows) {
        // Counts on past the ten rows kept: an own row in 14th position gives `playerRank` 14.
        ++rank;
        if (row.a_name == ownName) {
            playerRank = rank;
        }
        if (lastBattleList_.size() < kLastBattleShown) {
            // Code 0 would otherwise appear as the "all sides" name that `campName` gives it.
            const bool isCamp = row.e_camp >= 1 && row.e_camp <= 3;
            lastBattleList_.push_back({.ranks = rank,
                                       .name = row.a_name,
                                       .realm = realmName(row.b_realm),
                                       .career = careerName(row.c_career),
                                       .level = row.d_level,
                                       .camp = isCamp ? campName(row.e_camp) : "",
                                       .winNum = row.f_winNum,
                                       .score = row.g_score});
        }
    }
    dispatchEvent(LASTBATTLE_CHANGER, {lastBattleList_});
}

void GymkhanaManager::setTotalList(const std::vector<SCMDTotalHeroRankInfo>* rows) {
    if (rows == nullptr) {
        return;
    }
    totalList_.clear();
    for (const SCMDTotalHeroRankInfo& row : *rows) {
        // The rank is taken from the row here, not counted, so the list need not start at 1.
        totalList_.push_back({.rank = row.a_rank,
                              .name = row.b_name,
                              .realm = realmName(row.c_realm),
                              .career = careerName(row.d_career),
                              .level = row.e_level,
                              .winNum = row.f_winNum});
    }
    dispatchEvent(UPDATE_TOTAL_LIST);
}

} // namespace korivan
