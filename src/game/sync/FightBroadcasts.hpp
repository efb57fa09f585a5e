/// Hands the attacks and skills that the server reports to the scene view. The client decides no outcome.
#pragma once

#include "game/scene/FighterKind.hpp"
#include "game/sync/SyncPart.hpp"

namespace korivan {

struct SCMD20001;
struct SCMD20006;
struct SCMD20007;
struct SCMD20013;
struct SCMD20014;
struct ScmdVictimNode;

class FightBroadcasts : public SyncPart {
public:
    explicit FightBroadcasts(SceneReplies& replies);

private:
    void handler20001(const SCMD20001& attack);
    void handler20002(const SCMD20001& attack);
    void handler20003(const SCMD20001& attack);
    void handler20006(const SCMD20006& cast);
    void handler20007(const SCMD20007& fight);
    void handler20013(const SCMD20013& petAttack);
    void handler20014(const SCMD20014& cut);
    static void showPlayerAttack(int type, const SCMD20001& attack);
    /// Turns on the attacker if the own role was hit and has no other target.
    static void strikeBack(const SCMD20001& attack, FighterKind attacker);
    static void hurtByPet(const ScmdVictimNode& victim);
};

} // namespace korivan
