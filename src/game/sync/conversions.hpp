/// Turns what the server says about an actor or object into the scene model's record of it.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class FollowerSceneVo;
class JewelVo;
class MonsterVo;
class PlayerBaseVo;
struct SCMD12003;
struct SCMD12007;
struct SCMD12031;
struct SCMD12301;

/// Nobody is shown with an escorted NPC while the own role is in the hot spring.
Ref<PlayerBaseVo> playerOf(const SCMD12003& reply);
Ref<MonsterVo> monsterOf(const SCMD12007& reply);
Ref<FollowerSceneVo> petOf(const SCMD12031& reply);
Ref<JewelVo> jewelOf(const SCMD12301& reply);

} // namespace korivan
