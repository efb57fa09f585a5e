/// Turns the own role's attacks, casts and gatherings into requests, and reports those that are refused.
#pragma once

#include "game/scene/FighterKind.hpp"
#include "game/sync/SyncPart.hpp"

namespace korivan {

struct FightEvent;
struct SCMD20005;
struct SCMD20100;

class FightRequests : public SyncPart {
public:
    explicit FightRequests(SceneReplies& replies);

private:
    void attackPlayer(const FightEvent& attack);
    void attackMonster(const FightEvent& attack);
    void assist(const FightEvent& cast);
    /// Drops a current skill that the attack cannot use, and falls back on the first one learned.
    int chooseSkill(FighterKind target);
    void handler20005(const SCMD20005& refusal);
    void handler20100(const SCMD20100& gathering);
};

} // namespace korivan
