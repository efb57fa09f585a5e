/*
 * Turns the server's quest records into quest objects, then sorts them by type, deals them out
 * over a fixed row of categories, or gathers bare ids and names under one tree head for each type.
 * Categories keep the order in which the quests are handed in, while trees are built straight from
 * the records. Nothing is remembered between calls: the category nodes belong to the caller, and
 * their positions must match the rule table, since a quest's category is found by index.
 */
#include "game/quests/TaskBuilder.hpp"

#include "game/quests/records.hpp"
#include "platform/Random.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

namespace korivan::TaskBuilder {
namespace {

/// Loop quests whose cycle number is shown out of twenty.
constexpr int kTwentyCycleQuests[] = {83140, 83141, 83124, 83125, 83126, 83127, 83128,
                                      70100, 70103, 70106, 70109, 70112, 70115};

/// By `QuestType`.
constexpr std::string_view kTypeLabels[] = {"主线任务", "支线任务", "日常任务", "帮派任务",
                                            "新手任务", "循环任务", "雇佣任务"};

struct GroupRule {
    std::string_view label;
    int type;
    /// Unset takes the small types that no earlier group took.
    std::optional<int> smallType = {};
    // A second small type for the same row. Left unset it matches nothing, because a number never
    // equals an empty optional.
    std::optional<int> otherSmallType = {};

    bool takes(const TaskVO& quest) const {
        return quest.type == type &&
               (!smallType || quest.smallType == smallType || quest.smallType == otherSmallType);
    }
};

// The position of a row is also the position of its node in `makeGroups`, and the first row that
// takes a quest wins. The plain daily row therefore stands behind the five that name a small type:
// ahead of them, it would take their quests and leave them empty.
constexpr GroupRule kGroups[] = {
    {"主线任务", QuestType::kMain},
    {"支线任务", QuestType::kBranch},
    {"运镖任务", QuestType::kDaily, QuestSmallType::kEscort, QuestSmallType::kOtherEscort},
    {"跑商任务", QuestType::kDaily, QuestSmallType::kTradeRun},
    {"修为任务", QuestType::kDaily, QuestSmallType::kCultivation},
    {"副本任务", QuestType::kDaily, QuestSmallType::kDungeon},
    {"战场任务", QuestType::kDaily, QuestSmallType::kBattlefield},
    {"日常任务", QuestType::kDaily},
    {"帮派任务", QuestType::kGuild},
    {"新手任务", QuestType::kNovice},
    {"循环任务", QuestType::kLoop},
    {"雇佣任务", QuestType::kHire},
};

// `Coloured` wraps the cycle number in a font tag for quest objects; `Plain` omits the tag for the
// names in the trees.
enum class Markup { Plain, Coloured };

// Only a loop quest with a cycle above zero gets a suffix. Cycle 3 of quest 83140 adds (3/20) to
// the name; cycle 3 of a loop quest outside the list adds (3).
std::string nameOf(const TaskList& record, Markup markup) {
    if (record.c1_type != QuestType::kLoop || record.q_index <= 0) {
        return record.d_task_name;
    }
    const bool outOfTwenty = std::ranges::count(kTwentyCycleQuests, record.a_id) > 0;
    const std::string cycle = fmt::format("{}{}", record.q_index, outOfTwenty ? "/20" : "");
    if (markup == Markup::Plain) {
        return fmt::format("{}({})", record.d_task_name, cycle);
    }
    return fmt::format("{}(<font color='#FFFF00'>{}</font>)", record.d_task_name, cycle);
}

std::vector<GoodVO> rewardsOf(const std::vector<Goods>& records) {
    std::vector<GoodVO> rewards;
    rewards.reserve(records.size());
    for (const Goods& record : records) {
        rewards.push_back({record.a_id, record.b_count});
    }
    return rewards;
}

// `isFinish` is the server's own flag and is not derived from the two counts.
Ref<TaskTipVO> targetOf(const TaskTips& record) {
    auto target = make<TaskTipVO>();
    target->id = record.c_id;
    target->name = record.d_name;
    target->type = record.a_type;
    target->isFinish = record.b_complete;
    target->count = record.e_count;
    target->nowCount = record.f_now_count;
    target->sceneId = record.g_scene_id;
    target->sceneName = record.h_scene_name;
    target->additionalProperty = record.i_additional_property;
    return target;
}

void fillTargets(TaskVO& quest, const TaskList& record) {
    std::vector<Ref<TaskTipVO>>& targets = quest.taskTips;
    std::ranges::transform(record.p_task_tip, std::back_inserter(targets), targetOf);
    // `all_of` is true for an empty list, so the first check keeps a quest without targets from
    // counting as finished.
    quest.isAllFinish = !targets.empty() && std::ranges::all_of(targets, [](const auto& target) {
        return target->isFinish == 1;
    });

    if (targets.size() > 1 && quest.bigType == QuestList::kReceived && quest.type != QuestType::kGuild &&
        quest.smallType != QuestSmallType::kDungeon) {
        // Scales the random number to the last index and rounds it: with three targets, 0.6 gives
        // 1.2, so index 1, and the first two change places. A pick of 0 leaves the order as it
        // was.
        const long pick = std::lround(Random::getInstance().next() * static_cast<double>(targets.size() - 1));
        std::swap(targets.front(), targets.at(static_cast<std::size_t>(pick)));
    }
}

Ref<TaskVO> questOf(const TaskList& record, int list) {
    auto quest = make<TaskVO>();
    quest->id = record.a_id;
    quest->level = record.b_level;
    quest->bigType = list;
    quest->type = record.c1_type;
    quest->smallType = record.c2_smallType;
    quest->taskName = nameOf(record, Markup::Coloured);
    quest->description = record.e1_description;
    quest->finishNpc = record.e2_finishNpc;
    quest->gold = record.f1_gold;
    quest->copper = record.f2_copper;
    quest->experience = record.g_experience;
    quest->spiritualPower = record.h_spiritual_power;
    quest->bingdingOfCopper = record.i_bingding_of_copper;
    quest->cultivation = record.j1_cultivation;
    quest->honor = record.j2_honor;
    quest->realmHonor = record.j3_realmHonor;
    quest->gangExperience = record.k1_gang_experience;
    quest->gangFund = record.k2_gang_fund;
    quest->gangContribution = record.l_gang_contribution;
    quest->count = record.m_count;
    quest->fixedGoods = rewardsOf(record.n_fixed_goods);
    quest->optionalGoods = rewardsOf(record.o_optional_goods);
    // Must follow the assignments of `bigType`, `type` and `smallType`, which decide whether a
    // random target moves to the front.
    fillTargets(*quest, record);
    return quest;
}

/// Small types compare as texts, descending: 3 stands before 15.
bool isListedBefore(const Ref<TaskVO>& a, const Ref<TaskVO>& b) {
    if (a->type != b->type) {
        return a->type < b->type;
    }
    return std::to_string(a->smallType) > std::to_string(b->smallType);
}

} // namespace

TaskVOList sortedQuests(std::span<const TaskList> records, int list) {
    TaskVOList quests;
    for (const TaskList& record : records) {
        quests.push_back(questOf(record, list));
    }
    // The stable sort leaves quests of equal type and small type in the server's order.
    std::ranges::stable_sort(quests, isListedBefore);
    return quests;
}

std::vector<Ref<TaskNodeVO>> makeGroups() {
    std::vector<Ref<TaskNodeVO>> groups;
    for (const GroupRule& rule : kGroups) {
        groups.push_back(make<TaskNodeVO>());
        groups.back()->taskType = rule.label;
    }
    return groups;
}

// The nodes are shared, not copied: clearing them here also empties the categories that an earlier
// call returned. `groups` needs one node for each row of the table, or `at` may throw.
std::vector<Ref<TaskNodeVO>> fillGroups(const std::vector<Ref<TaskNodeVO>>& groups,
                                        const TaskVOList& quests) {
    for (const Ref<TaskNodeVO>& group : groups) {
        group->taskList.clear();
    }
    for (const Ref<TaskVO>& quest : quests) {
        const auto* rule =
            std::ranges::find_if(kGroups, [&](const GroupRule& each) { return each.takes(*quest); });
        if (rule != std::end(kGroups)) {
            groups.at(static_cast<std::size_t>(rule - std::begin(kGroups)))->taskList.push_back(quest);
        }
    }
    std::vector<Ref<TaskNodeVO>> filled;
    std::ranges::copy_if(groups, std::back_inserter(filled),
                         [](const auto& group) { return !group->taskList.empty(); });
    return filled;
}

// Heads stand in the order in which their types first appear: types 2, 0, 2 give the heads 2 and
// 0, the first with two quests. A second call on the same tree adds to the heads already there.
void addToTree(TaskTree& tree, std::span<const TaskList> records) {
    for (const TaskList& record : records) {
        auto head = std::ranges::find(tree, int{record.c1_type}, &TaskTreeHead::id);
        if (head == tree.end()) {
            // The head takes its small type from the first record of its type. `insert` gives the
            // position of the new head, which the next step needs.
            head = tree.insert(head, {record.c1_type, record.c2_smallType, typeLabel(record.c1_type), {}});
        }
        head->quests.push_back({record.a_id, nameOf(record, Markup::Plain)});
    }
}

int headIndexOf(const TaskTree& tree, int type) {
    const auto head = std::ranges::find(tree, type, &TaskTreeHead::id);
    return head == tree.end() ? -1 : static_cast<int>(head - tree.begin());
}

// The type is the index into the labels, so a number outside the table gets the label for unknown
// quests.
std::string typeLabel(int type) {
    return std::string(type >= 0 && type < std::ssize(kTypeLabels) ? kTypeLabels[type] : "未知任务");
}

} // namespace korivan::TaskBuilder
