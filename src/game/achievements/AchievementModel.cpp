/*
 * Joins the server's bare ids and counters with the definitions of achievement.xml and keeps the
 * results as ready-to-show lists. parseAchievementXml has to fill achieveDic first, because the
 * progress, reward and title builders drop entries whose id has no definition there. Each update
 * method replaces its lists as a whole and only then dispatches its event, so a listener reads
 * finished data. Definitions are copied into the lists, so parsing the file again does not change
 * lists already built.
 */
#include "game/achievements/AchievementModel.hpp"

#include "base/text.hpp"
#include "formats/Xml.hpp"
#include "game/achievements/records.hpp"
#include "game/role/ownRole.hpp"

#include <algorithm>

namespace korivan {
namespace {

/// The camps 1 to 3 have a title each.
constexpr int kFirstCampTitle = 903;
constexpr int kCampCount = 3;
constexpr int kDecimal = 10;
constexpr int kCompleted = 1;

// Realm 2 owns title 904 (903 + 2 - 1), so 903 and 905 count as foreign to it. A realm that is
// neither 1 to 3 nor the newcomer one filters nothing, and ids outside 903 to 905 are never camp
// titles.
bool isOfOtherCamp(const SCMD38008Item& title) {
    const int realm = ownRole().realm;
    const bool isKnownRealm = (realm >= 1 && realm <= kCampCount) || realm == PlayerBaseVo::kNewcomerRealm;
    const bool isCampTitle = title.a_id >= kFirstCampTitle && title.a_id < kFirstCampTitle + kCampCount;
    return isKnownRealm && isCampTitle && title.a_id != kFirstCampTitle + realm - 1;
}

} // namespace

int AchievementModel::categoryOf(int id) {
    if (id <= 0) {
        return 0;
    }
    // Dropping the last digit until one is left gives the leading digit: 2034 becomes 203, 20,
    // then 2.
    while (id >= kDecimal) {
        id /= kDecimal;
    }
    return id;
}

void AchievementModel::parseAchievementXml(const Xml& root) {
    for (const Xml& item : root.children("item")) {
        AchievementVo vo{.rank = item.attrInt("rank"),
                         .typeName = item.attr("typeName"),
                         .typeId = item.attrInt("typeId"),
                         .name = item.attr("name"),
                         .id = item.attrInt("id"),
                         .goodsId = item.attrInt("goodsId"),
                         .title = item.attr("title"),
                         .point = item.attrInt("point"),
                         .info = item.childText("info")};
        // The guard leaves idGroup empty when there is no group, whatever split would return for
        // an empty text.
        if (const std::string group = item.childText("idGroup"); !group.empty()) {
            vo.idGroup = text::split(group, "|");
        }
        // Copying the id keeps the key apart from the record being moved. A repeated id replaces
        // the earlier definition.
        const int id = vo.id;
        achieveDic.insert_or_assign(id, std::move(vo));
    }
}

// The pointer leads into achieveDic. Adding other definitions does not invalidate it, but erasing
// this entry would.
const AchievementVo* AchievementModel::definition(int id) const {
    const auto found = achieveDic.find(id);
    return found != achieveDic.end() ? &found->second : nullptr;
}

std::string AchievementModel::getTitleName(int id) const {
    const AchievementVo* const found = definition(id);
    return found != nullptr ? found->title : "";
}

// Returns a reference, so the fallback is static and outlives the call. The order of the pointers
// must match the order in which updateAchievement fills sixAchieve: category 3 is testList here
// and sixAchieve[2] there.
const std::vector<AchieveListVo>& AchievementModel::categoryList(int category) const {
    static const std::vector<AchieveListVo> kNone;
    const std::array lists{&taskList, &equipList, &testList, &ancientList, &godList, &activeList};
    return category >= 1 && category <= kCategoryCount ? *lists.at(category - 1) : kNone;
}

// Adds to the completed count and points of the summary without resetting them, so the caller must
// pass a zeroed one. With two known entries worth 10 and 5 points, the first completed, and one
// unknown entry, it yields current 1, total 2 and point 10.
std::vector<AchieveListVo> AchievementModel::listOf(const std::vector<SCMD38000Item>& items,
                                                    AchieveSummary& summary) const {
    std::vector<AchieveListVo> list;
    for (const SCMD38000Item& item : items) {
        const AchievementVo* const found = definition(item.a_id);
        if (found == nullptr) {
            continue;
        }
        list.push_back({.rank = found->rank,
                        .id = found->id,
                        .name = found->name,
                        .info = found->info,
                        .current = item.b_current,
                        .total = item.c_total,
                        .point = found->point,
                        .complete = item.d_complete});
        if (item.d_complete == kCompleted) {
            ++summary.current;
            summary.point += found->point;
        }
    }
    // Stable, so achievements of equal rank stay in the order the server sent.
    std::ranges::stable_sort(list, {}, &AchieveListVo::rank);
    summary.total = static_cast<int>(list.size());
    return list;
}

void AchievementModel::updateAchievement(const SCMD38000& reply) {
    // Gives listOf six zeroed summaries to add to, and makes the indices below valid, since the
    // vector is empty until the first reply.
    sixAchieve.assign(kCategoryCount, {});
    taskList = listOf(reply.a_taskArray, sixAchieve[0]);
    equipList = listOf(reply.b_equipArray, sixAchieve[1]);
    testList = listOf(reply.c_testArray, sixAchieve[2]);
    ancientList = listOf(reply.d_ancientArray, sixAchieve[3]);
    godList = listOf(reply.e_godArray, sixAchieve[4]);
    activeList = listOf(reply.f_activeArray, sixAchieve[5]);
    dispatchEvent(ACHIEVE_UPDATE_LIST);
}

// Unlike the other lists, this one keeps ids without looking them up, so a reader must expect
// definition to return null for them.
void AchievementModel::updateRecentList(const SCMD38001& reply) {
    recenetList.clear();
    for (const SCMD38001Item& item : reply.a_recentArray) {
        recenetList.push_back({item.a_id});
    }
    dispatchEvent(ACHIEVE_UPDATE_RECENT_LIST);
}

std::vector<AchieveTreasureVo> AchievementModel::treasuresOf(const std::vector<SCMD38002Item>& items) const {
    std::vector<AchieveTreasureVo> list;
    for (const SCMD38002Item& item : items) {
        if (const AchievementVo* const found = definition(item.a_id)) {
            list.push_back({.id = item.a_id,
                            .name = found->name,
                            .info = found->info,
                            .complete = item.b_complete,
                            .goodsId = found->goodsId,
                            .rewards = item.c_rewards,
                            .idGroup = found->idGroup});
        }
    }
    return list;
}

void AchievementModel::updateTreasureList(const SCMD38002& reply) {
    treasureList = treasuresOf(reply.a_treasureArray);
    dispatchEvent(ACHIEVE_UPDATE_TREASURE_LIST, treasureList);
}

// Shares the event of updateTreasureList, so a listener to it receives both kinds of list.
void AchievementModel::updateNewList(const SCMD38014& reply) {
    newList = treasuresOf(reply.a_newArray);
    dispatchEvent(ACHIEVE_UPDATE_TREASURE_LIST, newList);
}

// The type decides the filters and how the wire fields are read, so each list of the reply must be
// passed with its own type.
std::vector<AchieveTitleVo> AchievementModel::titlesOf(const std::vector<SCMD38008Item>& items,
                                                       int type) const {
    std::vector<AchieveTitleVo> titles;
    for (const SCMD38008Item& item : items) {
        // The realm is read while the list is built, so a later change of camp shows only after
        // the next title reply.
        if (type == AchieveTitleVo::kSpecial && isOfOtherCamp(item)) {
            continue;
        }
        const AchievementVo* const found = definition(item.a_id);
        // Only the achievement list demands a title text, since many achievements may grant none;
        // normal and special entries need just a definition.
        if (found == nullptr || (type == AchieveTitleVo::kOfAchievement && found->title.empty())) {
            continue;
        }
        // A negative time is raised to 0 for normal titles only: -5 becomes 0 there but stays -5
        // for the other two kinds.
        titles.push_back(
            {.type = type,
             .id = item.a_id,
             .name = found->name,
             .title = found->title,
             .info = found->info,
             .time = type == AchieveTitleVo::kNormal ? std::max<int>(0, item.b_time) : int{item.b_time},
             .complete = item.c_complete,
             .label = type == AchieveTitleVo::kSpecial ? 1 : 0,
             .used = type == AchieveTitleVo::kOfAchievement ? 0 : int{item.d_used}});
    }
    return titles;
}

void AchievementModel::updateTitleList(const SCMD38008& reply) {
    achieveTitle = titlesOf(reply.a_achieveList, AchieveTitleVo::kOfAchievement);
    normalTitle = titlesOf(reply.b_normalList, AchieveTitleVo::kNormal);
    specialTitle = titlesOf(reply.c_specialList, AchieveTitleVo::kSpecial);
    dispatchEvent(ACHIEVE_UPDATE_TITLE_LIST);
}

} // namespace korivan
