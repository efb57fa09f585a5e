/*
 * Turns each ranking reply into rows of finished text and keeps only the latest list. Each reply
 * method empties _list, refills it and ends in announce, directly or through fillLayers; announce
 * may name the first row's player on the bus and then raises CHANGEDATA. Listeners receive a
 * pointer to _list itself, so the next reply changes the rows under anyone who kept it. Places
 * come from the server where the record has a rank, and are otherwise counted here, while the
 * layer lists show the layer number instead.
 */
#include "game/rankings/RankManager.hpp"

#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "game/rankings/events.hpp"
#include "game/rankings/records.hpp"

#include <algorithm>
#include <tuple>

namespace korivan {
namespace {

constexpr CodeText kHordes[] = {{0, "所有阵营"}, {1, "人皇"}, {2, "仙帝"}, {3, "妖尊\u00a0"}};
constexpr CodeText kCareers[] = {{0, "所有职业"}, {1, "烈阳"}, {2, "苍穹"},  {3, "乾坤"},
                                 {4, "皓月"},     {5, "星辰"}, {100, "新人"}};
constexpr CodeText kCharmTitles[] = {
    {28035, "魅力王子"}, {28036, "魅力宝贝"}, {28037, "极品邪少"}, {28038, "极品尤物"}};
constexpr CodeText kSides[] = {{1, "烈焰"}, {2, "寒冰"}, {3, "寸芒"}};

/// The layers whose lords are shown, the even ones.
constexpr int kFirstLayer = 2;
// Inclusive, so layer 30 is still gathered.
constexpr int kLastLayer = 30;
constexpr std::string_view kNoGuild = "undefined";

std::string num(int value) {
    return std::to_string(value);
}

} // namespace

std::string RankManager::hordeText(int code) {
    return std::string(textOfCode(kHordes, code));
}

// The third argument is the text for a code that the table lacks, such as 6. The other lookups
// here pass none.
std::string RankManager::careerText(int code) {
    return std::string(textOfCode(kCareers, code, "未知"));
}

std::string RankManager::charmTitleText(int id) {
    return std::string(textOfCode(kCharmTitles, id));
}

std::string RankManager::sideText(int side) {
    return std::string(textOfCode(kSides, side));
}

// Codes up to 1, 0 included, read as male, and 2 and above as female.
std::string RankManager::sexText(int sex) {
    return sex > 1 ? "女" : "男";
}

// The first row decides whose card is shown, so a list must be in its final order before this is
// called. The card event goes out before the rows are announced.
void RankManager::announce(bool showsCard) {
    // The empty test guards front(), which is undefined on an empty vector. An empty reply still
    // announces its rows below, so listeners learn that the list is now empty.
    if (showsCard && !_list.empty()) {
        bus().dispatchEvent(EventName::INDIVIDUAL_RANK_EQUIPMENT_DISPLAY, _list.front().roleId);
    }
    dispatchEvent(RankEvent::CHANGEDATA, {.data = &_list});
}

void RankManager::list(const SCMD22001& reply) {
    _list.clear();
    for (const SCMDDetail& e : reply.a_arr) {
        // The initialisers must follow the order in which RankRow declares its fields, and a field
        // left out keeps its default. The cells must follow the window's columns. The rows stay in
        // the order received, so the card takes the first record whatever its rank says.
        _list.push_back({.ranks = e.a_rank,
                         .roleId = e.b_roleId,
                         .name = e.c_roleName,
                         .career = careerText(e.g_career),
                         .sex = sexText(e.e_sex),
                         .guildName = e.h_guild,
                         .vip = e.d_vip,
                         .cells = {num(e.a_rank), e.c_roleName, hordeText(e.f_horde), careerText(e.g_career),
                                   e.h_guild, num(e.i_rankValue)}});
    }
    announce(true);
}

// The row's name is the item's owner, while the item's own name appears only in the cells.
void RankManager::equiList(const SCMD22002& reply) {
    _list.clear();
    for (const SCMDetail2202& e : reply.a_arr) {
        _list.push_back(
            {.ranks = e.a_rank,
             .roleId = e.d_roleId,
             .name = e.e_goodsOwner,
             .goodsId = e.b_goodsId,
             .guildName = e.g_guild,
             .cells = {num(e.a_rank), e.c_goodsName, e.e_goodsOwner, hordeText(e.f_horde), num(e.h_score)}});
    }
    // The rows do carry a role id, but this list does not name a player for the card.
    announce(false);
}

// A guild row has no role id, which stays 0; the guild's name fills both name fields, and the
// master is shown only as a cell.
void RankManager::guildList(const SCMD22003& reply) {
    _list.clear();
    for (const s22::SCMDGuildInfo& e : reply.a_arr) {
        _list.push_back({.ranks = e.a_rank,
                         .name = e.c_guildName,
                         .guildId = e.b_guildId,
                         .guildName = e.c_guildName,
                         .cells = {num(e.a_rank), e.c_guildName, e.e_guildMaster, hordeText(e.f_horde),
                                   num(e.g_num), num(e.h_level)}});
    }
    announce(false);
}

void RankManager::petList(const SCMD22004& reply) {
    _list.clear();
    for (const SCMDPetInfo& e : reply.a_array) {
        _list.push_back({.ranks = e.a_rank,
                         .roleId = e.d_roleId,
                         .name = e.e_roleName,
                         .petId = e.b_petId,
                         .petGrade = e.j_petGrade,
                         .vip = e.f_vip,
                         .cells = {num(e.a_rank), e.c_petName, e.e_roleName, num(e.g_petLevel),
                                   num(e.h_petIQ), num(e.i_petGrowUp), num(e.j_petGrade)}});
    }
    // Highest grade first, done before announce so that the card gets the owner of the top pet.
    // The place cell keeps the rank that the server sent. std::sort is not stable, so pets of
    // equal grade may come in either order.
    std::sort(_list.begin(), _list.end(),
              [](const RankRow& a, const RankRow& b) { return a.petGrade > b.petGrade; });
    announce(true);
}

// Gathers the lords of each even layer into one row, going through all the records once per layer.
// Records (4, A), (3, B) and (4, C) give a single row for layer 4 with the names "A C "; the odd
// layer 3 is never looked for.
void RankManager::fillLayers(const std::vector<SCMDOverlordInfo>& rows) {
    _list.clear();
    for (int layer = kFirstLayer; layer <= kLastLayer; layer += 2) {
        RankRow row{.layerNum = layer};
        bool found = false;
        for (const SCMDOverlordInfo& e : rows) {
            if (e.b_layerNum == layer) {
                found = true;
                row.names += e.c_name + " ";
                // With several lords on a layer, the time of the last record stays.
                row.time = e.a_time;
            }
        }
        // A layer without a record gets no row, so the list may have gaps.
        if (found) {
            row.name = row.names;
            row.cells = {num(layer), row.names};
            _list.push_back(std::move(row));
        }
    }
    // The rows were built from layer 2 upwards and are turned round to start with the highest.
    // Each layer has at most one row, so there are no ties.
    std::sort(_list.begin(), _list.end(),
              [](const RankRow& a, const RankRow& b) { return a.layerNum > b.layerNum; });
    announce(false);
}

// Both layered lists bring the same record type, so this one and zhuxianList share fillLayers and
// differ only in the reply that they unpack.
void RankManager::overlordList(const SCMD22005& reply) {
    fillLayers(reply.a_array);
}

void RankManager::zhuxianList(const SCMD22012& reply) {
    fillLayers(reply.a_array);
}

void RankManager::guildWarList(const SCMD22006& reply) {
    _list.clear();
    for (const SCMDGuildWarInfo& e : reply.a_array) {
        _list.push_back({.ranks = e.a_rank,
                         .name = e.b_guildName,
                         .guildName = e.b_guildName,
                         .cells = {num(e.a_rank), e.b_guildName, num(e.c_guildLevel), num(e.d_totalScore),
                                   num(e.e_weekScore)}});
    }
    announce(false);
}

void RankManager::exploitList(const SCMD22007& reply) {
    // The reply is const, so the sort works on a copy.
    std::vector<SCMDPersonalExploitInfo> sorted = reply.a_array;
    const auto keys = [](const SCMDPersonalExploitInfo& e) {
        // Tuples compare from left to right, so a later key matters only when all the earlier ones
        // are equal. With exploit 60 and flag 0, exploit 50 and flag 2, and exploit 50 and flag 1,
        // the rows come in just that order.
        return std::tuple<int, int, int, int, int, int>(e.h_exploit, e.f_flag, e.g_magic, e.d_kill, e.e_dead,
                                                        e.c_level);
    };
    std::sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) { return keys(a) > keys(b); });
    _list.clear();
    int place = 0;
    for (const SCMDPersonalExploitInfo& e : sorted) {
        // Counted after the sort, as the record has no rank. Players equal in every key still get
        // different places.
        ++place;
        _list.push_back(
            {.ranks = place,
             .name = e.a_name,
             .career = careerText(e.b_career),
             .cells = {num(place), e.a_name, careerText(e.b_career), num(e.c_level), num(e.d_kill),
                       num(e.e_dead), num(e.f_flag), num(e.g_magic), num(e.h_exploit)}});
    }
    announce(false);
}

// The record has no rank, so the place is the position in the reply and relies on the server's
// order.
void RankManager::guardSingleList(const SCMD22008& reply) {
    _list.clear();
    int place = 0;
    for (const SCMDGuardSingleInfo& e : reply.a_array) {
        ++place;
        // The marker for no guild becomes an empty text, so that neither the cell nor the row's
        // guild name shows the word.
        const std::string guild = e.e_guildName == kNoGuild ? std::string() : e.e_guildName;
        _list.push_back({.ranks = place,
                         .name = e.a_name,
                         .career = careerText(e.c_career),
                         .guildName = guild,
                         .vip = e.b_vip,
                         .cells = {num(place), e.a_name, careerText(e.c_career), hordeText(e.d_realm), guild,
                                   num(e.f_wave), num(e.g_exploit)}});
    }
    announce(false);
}

// Places are counted in arrival order here too. The record brings no career, camp or guild, so
// those fields of the row stay empty.
void RankManager::guardMoreList(const SCMD22009& reply) {
    _list.clear();
    int place = 0;
    for (const SCMDGuardMoreInfo& e : reply.a_array) {
        ++place;
        _list.push_back({.ranks = place,
                         .name = e.a_name,
                         .cells = {num(place), e.a_name, num(e.b_wave), num(e.c_exploit)}});
    }
    announce(false);
}

// The guild goes into the row but not into the cells, where the title stands instead.
void RankManager::charmList(const SCMD22010& reply) {
    _list.clear();
    for (const SCMDCharmInfo& e : reply.a_array) {
        _list.push_back({.ranks = e.a_rank,
                         .roleId = e.b_id,
                         .name = e.c_name,
                         .career = careerText(e.e_career),
                         .guildName = e.g_guildName,
                         .vip = e.d_vip,
                         .cells = {num(e.a_rank), e.c_name, careerText(e.e_career), hordeText(e.f_realm),
                                   charmTitleText(e.h_title), num(e.j_charm)}});
    }
    announce(true);
}

// Filled like the charm list, except that the guild has a column of its own and there is no title.
void RankManager::achieveList(const SCMD22011& reply) {
    _list.clear();
    for (const SCMDAchieveInfo& e : reply.a_array) {
        _list.push_back({.ranks = e.a_rank,
                         .roleId = e.b_id,
                         .name = e.c_name,
                         .career = careerText(e.e_career),
                         .guildName = e.g_guildName,
                         .vip = e.d_vip,
                         .cells = {num(e.a_rank), e.c_name, careerText(e.e_career), hordeText(e.f_realm),
                                   e.g_guildName, num(e.h_achieve)}});
    }
    announce(true);
}

// The record has neither a rank nor a role id, so places follow the order of arrival and no card
// is asked for.
void RankManager::lastBattleList(const SCMD22013& reply) {
    _list.clear();
    int place = 0;
    for (const SCMDSportHeroRankInfo& e : reply.a_array) {
        ++place;
        _list.push_back({.ranks = place,
                         .name = e.a_name,
                         .career = careerText(e.c_career),
                         .cells = {num(place), e.a_name, hordeText(e.b_realm), careerText(e.c_career),
                                   num(e.d_level), sideText(e.e_camp), num(e.f_winNum), num(e.g_score)}});
    }
    announce(false);
}

// Unlike in lastBattleList, the rank comes from the server and is shown as sent, and there is no
// side column.
void RankManager::battleList(const SCMD22014& reply) {
    _list.clear();
    for (const SCMDTotalHeroRankInfo& e : reply.a_array) {
        _list.push_back({.ranks = e.a_rank,
                         .name = e.b_name,
                         .career = careerText(e.d_career),
                         .cells = {num(e.a_rank), e.b_name, hordeText(e.c_realm), careerText(e.d_career),
                                   num(e.e_level), num(e.f_winNum)}});
    }
    announce(false);
}

// The cells show the weapon before its owner, yet the row's name and role id are the owner's, so
// the card shows the player.
void RankManager::sanctityWeaponList(const SCMD22016& reply) {
    _list.clear();
    for (const SCMDSanctityWeapon& e : reply.a_arr) {
        _list.push_back(
            {.ranks = e.a_rank,
             .roleId = e.b_roleId,
             .name = e.c_roleName,
             .sanctityWeaponId = e.d_sanctityWeaponId,
             .vip = e.g2_vip,
             .cells = {num(e.a_rank), e.e_sanctityWeaponName, e.c_roleName, num(e.g1_fightValue)}});
    }
    announce(true);
}

// As with the weapons, the row stands for the owner and the mount appears as its id and a cell.
void RankManager::horseList(const SCMD22017& reply) {
    _list.clear();
    for (const SCMDHorseInfo& e : reply.a_list) {
        _list.push_back({.ranks = e.a_rank,
                         .roleId = e.b_roleId,
                         .name = e.c_roleName,
                         .horseId = e.d_horseId,
                         .vip = e.f4_vip,
                         .cells = {num(e.a_rank), e.e_horseName, e.c_roleName, num(e.f0_lv), num(e.f2_ladder),
                                   num(e.f3_value)}});
    }
    announce(true);
}

} // namespace korivan
