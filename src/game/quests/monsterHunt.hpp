/// How the auto-walk goes for a kind of monster that is in the scene.
#pragma once

namespace korivan {

class MonsterVo;
class Scene;

/// The scene id of a living monster of that type, or 0. In a fight, and for what is gathered, it is the
/// nearest; otherwise any of the ten nearest, so that players on one quest do not all run for the same one.
int getNearestMonsterId(const Scene& scene, int typeId);

/// Attacks or gathers one of the kind of `sample`; from level 30 auto-fight takes the fighting over.
void huntMonster(Scene& scene, const MonsterVo& sample);

} // namespace korivan
