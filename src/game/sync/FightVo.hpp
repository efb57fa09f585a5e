/// The values that carry one attack from the server's broadcast to the scene view.
#pragma once

#include <vector>

namespace korivan {

/// One victim of an attack.
struct HitedVo {
    /// Values of `type`.
    static constexpr int kMonster = 1;
    static constexpr int kPlayer = 2;
    /// Values of `hitState`.
    static constexpr int kNormal = 0;
    static constexpr int kDodge = 1;
    static constexpr int kBreak = 2;
    static constexpr int kCritical = 3;
    static constexpr int kCriticalBreak = 5;

    int type = 0;
    int hitedId = 0;
    /// The victim's health and mana after the hit.
    int hitedhp = 0;
    int hitedmp = 0;
    int damage = 0;
    int mpDamage = 0;
    int hitState = kNormal;
};

struct FightVo {
    /// Values of `type`.
    static constexpr int kPlayerOnPlayer = 0;
    static constexpr int kPlayerOnMonster = 1;
    static constexpr int kMonsterAttack = 2;
    static constexpr int kOtherMonsterAttack = 3;

    int type = 0;
    int attackId = 0;
    /// The attacker's health and mana after the attack.
    int attackhp = 0;
    int attackmp = 0;
    /// 0 is the plain attack.
    int skill = 0;
    int skill_level = 0;
    std::vector<HitedVo> hitedList{};
};

/// One swipe across a monster.
struct CutVo {
    int attackId = 0;
    int attackHp = 0;
    int attackMp = 0;
    int defenderId = 0;
    int defenderHp = 0;
    int defenderHurt = 0;
};

} // namespace korivan
