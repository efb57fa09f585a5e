/*
 * Fills two maps from the blessing's XML, missions by id and reward rows by level, and answers
 * lookups from them. Until parseXml has run, GetMission gives noMission and GetReguards null.
 * Parsing does not clear the maps, so a second run adds rows and replaces those with the same key.
 */
#include "game/guild/GuildBlessingMissionManager.hpp"

#include "formats/Xml.hpp"
#include "game/role/ownRole.hpp"

namespace korivan {

void GuildBlessingMissionManager::parseXml(const Xml& root) {
    for (const Xml& item : root["missions"].children("item")) {
        const int id = item.attrInt("id");
        missions_[id] = {.id = id,
                         .level = item.attrInt("level"),
                         .name = item.attr("name"),
                         .detail = item.attr("detail")};
    }
    // The element is spelt so in the file.
    for (const Xml& item : root["reguars"].children("item")) {
        const int level = item.attrInt("level");
        reguards_[level] = {.id = item.attrInt("id"),
                            .level = level,
                            .experience = item.attr("experience"),
                            .wakan = item.attr("wakan"),
                            .contribution = item.attr("contribution"),
                            .gildExperience = item.attr("gildExperience")};
    }
}

const GuildBlessingMissionVo& GuildBlessingMissionManager::GetMission(int id) const {
    const auto mission = missions_.find(id);
    return mission == missions_.end() ? noMission : mission->second;
}

const GuildBlessingReguardVo* GuildBlessingMissionManager::GetReguards(int level) const {
    const auto row = reguards_.find(level);
    return row == reguards_.end() ? nullptr : &row->second;
}

// A negative level gives 0 before the own role is consulted. The brackets start at 45 and 65:
// level 44 gives 2, 45 and 64 give 3, 65 gives 4.
int GuildBlessingMissionManager::getFubenLingNum(int level) {
    if (level < 0) {
        return 0;
    }
    if (level == 0) {
        level = ownRole().lev();
    }
    return level < 45 ? 2 : level < 65 ? 3 : 4;
}

} // namespace korivan
