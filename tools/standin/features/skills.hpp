/// The skill table as the stand-in knows it, and the news that a skill has been learned or raised.
#pragma once

#include "game/skills/SkillVo.hpp"
#include "standin/Role.hpp"

#include <map>

namespace korivan::standin {

/// `server.state<SkillTable>()`.
struct SkillTable {
    explicit SkillTable(GameServer& server);

    std::map<int, Ref<SkillVo>> byId;
};

struct SkillRaised {
    Role& role;
    int skillId;
    bool isPassive;
};

} // namespace korivan::standin
