/*
 * Turns the story file into the quests of the sample world. Each quest element becomes a plan with
 * the record for the client, the conditions for offering it and the pages of its talks. Targets
 * are written in the file with bare ids, and the names, scenes and tiles that belong to them are
 * looked up in the world's plan and the game's goods. Those lookups happen once, while `StoryPlan`
 * is constructed, so a monster or an NPC that cannot be found stops the loading instead of showing
 * up during play.
 */
#include "standin/world/StoryPlan.hpp"

#include "formats/Xml.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/quests/TaskType.hpp"
#include "standin/GameServer.hpp"
#include "standin/world/World.hpp"

#include <fmt/format.h>

namespace korivan::standin {
namespace {

/// Where the monsters of a target live: their spawn, or, for those that a dungeon brings out itself, the
/// scene that the target names.
Whereabouts groundOf(const WorldPlan& world, const Xml& element) {
    // Without a `scene` the monster must have a spawn somewhere, or `value()` throws. With one, no
    // spawn is looked for.
    const int monster = element.attrInt("monster");
    if (!element.hasAttr("scene")) {
        return findMonsters(world, monster).value();
    }
    const ScenePlan& scene = world.scenes.at(element.attrInt("scene"));
    // The tile is where one arrives in the scene, as the plan holds no spawn to point to. `at`
    // throws for an unknown scene or monster.
    return {scene.id, scene.name, world.monsters.at(monster).record.i_name, scene.arrival};
}

// Serves the three kinds of target that are met at monsters. `c_id` is the monster in each of
// them, even where the goods are what counts.
TaskTips monsterTarget(GameServer& server, const Xml& element, int type) {
    const int monster = element.attrInt("monster");
    const Whereabouts ground = groundOf(server.state<World>().plan, element);
    TaskTips target{.a_type = type,
                    .b_complete = 0,
                    .c_id = monster,
                    .d_name = ground.name,
                    .e_count = element.attrInt("count"),
                    .f_now_count = 0,
                    .g_scene_id = ground.sceneId,
                    .h_scene_name = ground.sceneName,
                    .i_additional_property = fmt::format("{}#&{}", ground.tile.x, ground.tile.y)};
    // A kill shows the monster's name and carries just the tile, such as "12#&34". The other kinds
    // show the name of the goods, so the monster moves into the property ahead of the tile:
    // monster 501 named 狼 gives "501#&狼#&12#&34". The old property is read before the new one
    // replaces it.
    if (type != QuestTarget::kKill) {
        target.d_name = server.files.goods(element.attrInt("goods"))->goods_name;
        target.i_additional_property =
            fmt::format("{}#&{}#&{}", monster, ground.name, target.i_additional_property);
    }
    return target;
}

// Using an item is not tied to a place, so the scene fields keep their defaults.
TaskTips itemTarget(GameServer& server, int typeId) {
    TaskTips target;
    target.a_type = QuestTarget::kUseItem;
    target.c_id = typeId;
    target.d_name = server.files.goods(typeId)->goods_name;
    target.e_count = 1;
    return target;
}

// Gives the targets in the order of the file. A quest's rewards, description and talk pages are
// children of the same element, and they pass through without adding anything because no branch
// matches their names.
std::vector<TaskTips> targetsOf(GameServer& server, const Xml& quest) {
    std::vector<TaskTips> targets;
    for (const Xml& element : quest.children()) {
        if (element.name() == "talk") {
            targets.push_back(talkTarget(server.state<World>().plan, element.attrInt("npc"), false));
        } else if (element.name() == "kill") {
            targets.push_back(monsterTarget(server, element, QuestTarget::kKill));
        } else if (element.name() == "collect") {
            targets.push_back(monsterTarget(server, element, QuestTarget::kCollectByKills));
        } else if (element.name() == "gather") {
            targets.push_back(monsterTarget(server, element, QuestTarget::kCaptureOrGather));
        } else if (element.name() == "use") {
            targets.push_back(itemTarget(server, element.attrInt("goods")));
        } else if (element.name() == "camp") {
            // The type alone describes this target; the remaining fields keep their defaults, as
            // they do for "date".
            targets.emplace_back().a_type = QuestTarget::kChooseCamp;
        } else if (element.name() == "date") {
            targets.emplace_back().a_type = QuestTarget::kStartCoupleJourney;
        } else if (element.name() == "beastFight") {
            // Met by a challenge in the beast arena, which the tracker's 斗兽 opens.
            TaskTips& target = targets.emplace_back();
            target.a_type = QuestTarget::kChallengeMount;
            target.e_count = 1;
        } else if (element.name() == "blessing") {
            // Met when the day's guild blessing is claimed.
            TaskTips& target = targets.emplace_back();
            target.a_type = QuestTarget::kGuildBlessing;
            target.e_count = 1;
        }
    }
    return targets;
}

/// A talk that the story leaves out has the one page `otherwise`.
std::vector<QuestPage> pagesOf(const Xml& quest, std::string_view talk, const QuestPage& otherwise) {
    std::vector<QuestPage> pages;
    for (const Xml& page : quest.children(talk)) {
        pages.push_back({page.text(), page.attr("answer")});
    }
    // A quest with three "offer" elements gets three pages in their order, and one with none gets
    // a list that holds `otherwise` alone.
    return pages.empty() ? std::vector{otherwise} : pages;
}

TaskList recordOf(GameServer& server, const Xml& quest) {
    TaskList record;
    record.a_id = quest.attrInt("id");
    record.b_level = quest.attrInt("level");
    // A quest that states no type belongs to the main story.
    record.c1_type = quest.attrInt("type", QuestType::kMain);
    record.c2_smallType = quest.attrInt("smallType");
    record.d_task_name = quest.attr("name");
    record.e1_description = quest.childText("description");
    record.e2_finishNpc = quest.attrInt("finisher");
    record.f2_copper = quest.attrInt("copper");
    record.g_experience = quest.attrInt("exp");
    // Each reward element adds an entry of its own, so goods listed twice stay two entries.
    for (const Xml& reward : quest.children("reward")) {
        record.n_fixed_goods.push_back({reward.attrInt("goods"), reward.attrInt("count")});
    }
    record.p_task_tip = targetsOf(server, quest);
    return record;
}

// Joins the record with what only the server needs to know about the quest. Three of the talks
// fall back on the description when the story leaves them out; the hand-in has a fixed thanks
// instead, since by then the task is done.
QuestPlan questOf(GameServer& server, const Xml& quest) {
    const std::string description = quest.childText("description");
    return {.record = recordOf(server, quest),
            .giverNpc = quest.attrInt("giver"),
            .after = quest.attrInt("after"),
            .highestLevel = quest.attrInt("maxLevel"),
            .needsGuild = quest.attrBool("guild"),
            .isRepeatable = quest.attrBool("repeatable"),
            .isInstant = quest.attrBool("instant"),
            .rewardsByMail = quest.attrBool("rewardsByMail"),
            .offerPages = pagesOf(quest, "offer", {description, "交给我吧"}),
            .underWayPages = pagesOf(quest, "underWay", {description, "我这就去"}),
            .handInPages = pagesOf(quest, "handIn", {"有劳了。", "不必客气"}),
            .talkPages = pagesOf(quest, "meeting", {description, "我明白了"})};
}

} // namespace

// The first match wins, so an NPC type that stands in several scenes is always reported at the
// same one of them as long as the plan is unchanged.
std::optional<Whereabouts> findNpc(const WorldPlan& world, int typeId) {
    for (const auto& [id, scene] : world.scenes) {
        // The binding has to name every member of the NPC's struct, so adding a member there means
        // adding a name here.
        for (const auto& [npcId, npcType, name, x, y, art, shop] : scene.npcs) {
            if (npcType == typeId) {
                return Whereabouts{id, scene.name, name, {x, y}};
            }
        }
    }
    return std::nullopt;
}

// Gives one spawn even if the type has several, and the centre of it, not the tile of a single
// monster. Types that only a dungeon brings out have no spawn and yield nothing.
std::optional<Whereabouts> findMonsters(const WorldPlan& world, int typeId) {
    for (const auto& [id, scene] : world.scenes) {
        for (const Spawn& spawn : scene.spawns) {
            if (spawn.monsterType == typeId) {
                return Whereabouts{id, scene.name, world.monsters.at(typeId).record.i_name, spawn.centre};
            }
        }
    }
    return std::nullopt;
}

// An NPC that no scene holds makes `value()` throw. Neither a count nor a tile is filled in: the
// target names the NPC and its scene only.
TaskTips talkTarget(const WorldPlan& world, int npcTypeId, bool isComplete) {
    const Whereabouts npc = findNpc(world, npcTypeId).value();
    TaskTips target;
    target.a_type = QuestTarget::kTalk;
    target.b_complete = isComplete ? 1 : 0;
    target.c_id = npcTypeId;
    target.d_name = npc.name;
    target.g_scene_id = npc.sceneId;
    target.h_scene_name = npc.sceneName;
    return target;
}

StoryPlan::StoryPlan(GameServer& server) {
    for (const Xml& quest : server.files.xml(kPath).children("quest")) {
        // Keyed by the quest's id, so a later element with the same id replaces the earlier one.
        quests[quest.attrInt("id")] = questOf(server, quest);
    }
}

} // namespace korivan::standin
