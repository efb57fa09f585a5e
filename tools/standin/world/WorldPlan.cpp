/*
 * Turns the XML of the sample world into plain records, and answers questions about scenes from
 * them. Monsters and scenes are read first, and the portals get their names in a second pass, once
 * all the scenes are known. Running zones refer to these records instead of copying them, so a
 * plan must stay in place and unchanged while zones use it. botRecord serves the bots of the plan
 * and the crowd that World adds alike.
 */
#include "standin/world/WorldPlan.hpp"

#include "formats/Xml.hpp"
#include "game/map/SceneCommon.hpp"

namespace korivan::standin {
namespace {

constexpr int kBotHealth = 1000;
constexpr int kBotSpeed = 160;

TilePoint tileOf(const Xml& element) {
    return {element.attrInt("x"), element.attrInt("y")};
}

// The one hp value fills both the current health and its limit, so a monster starts unhurt. Its id
// and place stay unset here, and Zone::addMob fills them in for each monster that it makes.
// Without a bigType it gets 1, which is not one of the gathered kinds.
MonsterKind monsterOf(const Xml& element) {
    const int health = element.attrInt("hp");
    MonsterKind kind{.record = {.c_typeId = element.attrInt("type"),
                                .d_hp = health,
                                .f_hp_lim = health,
                                .h_lev = element.attrInt("level"),
                                .i_name = element.attr("name"),
                                .k_resId = element.attrInt("art"),
                                .l_bigType = element.attrInt("bigType", 1),
                                .m_range = element.attrInt("range", 1)},
                     .attack = element.attrInt("attack"),
                     .experience = element.attrInt("exp"),
                     .sight = element.attrInt("sight")};
    for (const Xml& drop : element.children("drop")) {
        kind.drops.push_back({drop.attrInt("goods"), drop.attrInt("chance")});
    }
    return kind;
}

ScenePlan sceneOf(const Xml& element) {
    ScenePlan scene{.id = element.attrInt("id"),
                    .name = element.attr("name"),
                    .arrival = tileOf(element),
                    .dungeonOf = element.attrInt("dungeonOf"),
                    .entriesADay = element.attrInt("entriesADay"),
                    .level = element.attrInt("level"),
                    .botStroll = element.attrInt("botStroll", 4),
                    .monstersTakeTurns = element.attrBool("monstersTakeTurns", false)};
    for (const Xml& beside : element.children("comeInBeside")) {
        scene.besideTheArrival.push_back(tileOf(beside));
    }
    // Without the element leaveTo stays empty, which is not the same as tile (0, 0).
    if (const Xml leave = element.child("leaveTo"); leave) {
        scene.leaveTo = tileOf(leave);
    }
    for (const Xml& portal : element.children("portal")) {
        // Portals are numbered from 1 in the order of the file. The name is left blank because the
        // scene that the portal leads to may not have been read yet.
        const int index = static_cast<int>(scene.portals.size()) + 1;
        scene.portals.push_back({index, portal.attrInt("to"), "", tileOf(portal).x, tileOf(portal).y});
        if (const Xml out = portal.child("comeOut"); out) {
            // Kept by the scene at the other end, so two portals to one scene share a single
            // place, and the later one in the file decides it.
            scene.comeOutFrom[portal.attrInt("to")] = tileOf(out);
        }
    }
    for (const Xml& npc : element.children("npc")) {
        const int type = npc.attrInt("type");
        // The type is given twice, as the id and as the type, so two NPCs of one type in a scene
        // would share an id.
        scene.npcs.push_back({type, type, npc.attr("name"), tileOf(npc).x, tileOf(npc).y, npc.attrInt("art"),
                              npc.attr("shop")});
    }
    for (const Xml& spawn : element.children("spawn")) {
        // A spawn returns unless the file says otherwise. Its isShared is not read from the file
        // and stays false.
        scene.spawns.push_back({spawn.attrInt("monster"), tileOf(spawn), spawn.attrInt("count"),
                                spawn.attrInt("radius"), spawn.attrBool("returns", true)});
    }
    for (const Xml& bot : element.children("bot")) {
        SCMD12003& record = scene.bots.emplace_back(botRecord(
            bot.attr("name"), bot.attrInt("career"), bot.attrInt("sex"), bot.attrInt("level"), tileOf(bot)));
        // A bot of a battlefield fights for the camp of its PK group, which its record carries where a
        // team's mark would be; its tribe is the one of its tag.
        record.p_isTeamLeader = static_cast<Int8>(bot.attrInt("pkGroup", record.p_isTeamLeader));
        // The record's own value is the fallback, so a bot without a tribe keeps the 1 that
        // botRecord gave it.
        record.q_tribes = static_cast<Int8>(bot.attrInt("tribe", record.q_tribes));
    }
    return scene;
}

} // namespace

// Of two monsters with one type, or two scenes with one id, the later replaces the earlier.
WorldPlan WorldPlan::parse(const Xml& root) {
    WorldPlan plan;
    for (const Xml& element : root.children("monster")) {
        plan.monsters[element.attrInt("type")] = monsterOf(element);
    }
    for (const Xml& element : root.children("scene")) {
        plan.scenes[element.attrInt("id")] = sceneOf(element);
    }
    for (auto& [id, scene] : plan.scenes) {
        for (ExitNode& portal : scene.portals) {
            // A portal to a scene that the plan lacks makes at() throw, so such a mistake shows
            // when the plan is loaded and not when a role steps through.
            portal.c_name = plan.scenes.at(portal.b_id).name;
        }
    }
    return plan;
}

// The id is first brought back to its base, so an instance finds the plan of its dungeon. The
// pointer leads into this plan and lives no longer than it.
const ScenePlan* WorldPlan::scene(int sceneId) const {
    const auto found = scenes.find(baseSceneId(sceneId));
    return found == scenes.end() ? nullptr : &found->second;
}

// Lists the scenes of the plan in the order of their ids, with the scenes that their portals lead
// to. A scene without portals still gets a node, with no exits, and running instances do not
// appear.
SCMD12080 WorldPlan::graph() const {
    SCMD12080 reply;
    for (const auto& [id, scene] : scenes) {
        SCMDMapNode& node = reply.list.emplace_back();
        node.a_sceneID = id;
        for (const ExitNode& portal : scene.portals) {
            node.b_exitIDs.push_back(portal.b_id);
        }
    }
    return reply;
}

// Sets no c_id, which tells Zone::addBot to draw a new one. Health and its limit are equal, so the
// bot appears unhurt.
SCMD12003 botRecord(const std::string& name, int career, int sex, int level, TilePoint tile) {
    return {.a_x = tile.x,
            .b_y = tile.y,
            .d_hp = kBotHealth,
            .f_hp_lim = kBotHealth,
            .h_lev = level,
            .i_career = career,
            .j_name = name,
            .k_speed = kBotSpeed,
            .o_sex = sex,
            .q_tribes = 1,
            .r_corps = "",
            .wi_peachState = 1};
}

} // namespace korivan::standin
