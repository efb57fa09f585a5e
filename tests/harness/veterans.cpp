#include "harness/veterans.hpp"

#include "standin/Role.hpp"
#include "standin/features/quests.hpp"

namespace korivan::test {

void makeVeteranInTheCity(standin::Role& role) {
    constexpr int kFirstStoryQuest = 10001;
    constexpr int kLastOpeningQuest = 10009;
    for (int id = kFirstStoryQuest; id <= kLastOpeningQuest; ++id) {
        standin::acceptQuest(role, id);
        standin::meetQuestTargets(role, id);
        standin::handInQuest(role, id);
    }
    // Written after the quests, so these values replace whatever handing them in left here.
    role.record.j_level = 45;
    role.record.a_mapId = 300;
    role.record.b_x = 16;
    role.record.c_y = 33;
}

} // namespace korivan::test
