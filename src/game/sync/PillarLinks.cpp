/*
 * Remembers for each pillar which boss it is linked to and the duration the server gave, which is
 * stored but not counted down.
 */
#include "game/sync/PillarLinks.hpp"

#include "core/events.hpp"
#include "game/actors/Monster.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/fightRecords.hpp"

namespace korivan {

PillarLinks::PillarLinks(SceneReplies& replies) {
    dispatcher.addEventListener(EventName::INTOSCENE, this, [this] { lightDic_.clear(); });
    replies.on(20201, this, &PillarLinks::handler20201);
}

void PillarLinks::handler20201(const SCMD20201& link) {
    const auto& monsters = scene().MonsterDic();
    // Zero removes the link even if the monsters are gone. A positive time needs both in the scene
    // and replaces an earlier link; a negative one changes nothing.
    if (link.c_time == 0) {
        lightDic_.erase(link.b_column);
    } else if (link.c_time > 0 && monsters.contains(link.a_bossId) && monsters.contains(link.b_column)) {
        lightDic_[link.b_column] = {link.a_bossId, link.c_time};
    }
}

} // namespace korivan
