/*
 * Builds a new model record from a server reply, field by field, and returns it without adding it
 * to the scene. For a player, playerOf settles the hot spring and shield state, then passes the
 * same record through four helpers for identity, standing, look and followers. The player's pet
 * goes through petOf, which also converts a pet that is reported by itself.
 */
#include "game/sync/conversions.hpp"

#include "game/map/MonsterVo.hpp"
#include "game/map/SceneVos.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/records.hpp"

namespace korivan {
namespace {

/// The limits go first, because they cap the values.
void copyIdentity(const SCMD12003& reply, PlayerBaseVo& player) {
    player.id = reply.c_id;
    player.setMaxHp(reply.f_hp_lim);
    player.setMaxMp(reply.g_mp_lim);
    player.setHp(reply.d_hp);
    player.setMp(reply.e_mp);
    player.setLev(reply.h_lev);
    player.career = reply.i_career;
    player.setName(reply.j_name);
    player.x = reply.a_x;
    player.y = reply.b_y;
    player.setSpeed(reply.k_speed);
    player.setSex(reply.o_sex);
}

void copyStanding(const SCMD12003& reply, PlayerBaseVo& player) {
    player.setIsLeader(reply.p_isTeamLeader);
    player.realm = reply.q_tribes;
    player.setBangName(reply.r_corps);
    player.setEvil(reply.s_evil);
    player.setState(reply.t1_state);
    player.setVipType(reply.wg_vipType);
    player.setPeachState(reply.wi_peachState);
    player.setCharmTitle(reply.wj_charmTitle);
    player.setBangCareerName(reply.x_bangCareerName);
    player.setPeiou(reply.yc_peiou);
}

void copyLook(const SCMD12003& reply, PlayerBaseVo& player) {
    player.setCloth(reply.m1_cloth);
    player.setMagicWeaponId(reply.m2_weaponMagic);
    player.setStrap(reply.m3_Strap);
    player.setHorseTypeId(reply.n_horse);
    player.setHoserLevel(reply.wh_horse);
    player.setWeapon(reply.t2_weapon7);
    player.setFullStrengthenLv(reply.yf_fullLv);
    player.setWeaponFashionLv(reply.yg1__weaponFashionLv);
    player.setStrapLv(reply.yg2_strapLv);
    player.setMagicWeaponLv(reply.t2_weapon7);
    player.setIsPurpleSuitEquip(reply.t3_purpleEqipt);
    player.setDeform(reply.ya_deform);
    player.setSubweaponFamiliarLev(reply.yb_subweaponFamiliarLev);
}

void copyFollowers(const SCMD12003& reply, PlayerBaseVo& player) {
    // This tests the viewer's own state, not that of the player being converted. It is read once:
    // a record made while the own role is in the spring holds escort id 0, and nothing here
    // restores it later.
    const bool isSeenFromTheSpring = ownRole().HotspringStat() != 0;
    player.isDart = reply.u_isDart;
    player.escortNpcId = isSeenFromTheSpring ? 0 : reply.v1_escortNpcId.value;
    // The name is copied even when the id is zeroed, so a filled name does not mean that an escort
    // id is set.
    player.escortNpcName = reply.v2_escortNpcName;
    // The pet fields are repacked as an SCMD12031 so that petOf holds the only mapping; the
    // initialisers must keep that struct's declaration order. A record is made even with pet state
    // 0, so petSceneVo being set does not prove that a pet is out.
    player.petSceneVo = petOf({.a_petState = reply.wa_petState,
                               .b_playerId = reply.c_id,
                               .c_petId = reply.wc_petId,
                               .d_petName = reply.wd_petName,
                               .e_colorType = reply.we_colorType,
                               .f_petUrlId = reply.wf0_petUrlId,
                               .g_petGrow = reply.wf1_petGrow,
                               .g_petQuality = reply.yd_petQuality});
}

} // namespace

Ref<PlayerBaseVo> playerOf(const SCMD12003& reply) {
    auto player = make<PlayerBaseVo>();
    // One wire value carries two facts. 10 becomes stat 0 with the shield on, while 2, for
    // example, is kept as stat 2 with the shield off. Storing the 10 would make a shielded player
    // pass a non-zero test for being in the spring.
    const bool isShielded = reply.wk_isInHotSpring == SCMD12003::kShielded;
    player->setHotspringStat(isShielded ? 0 : reply.wk_isInHotSpring.value);
    player->setShieldSkillState(isShielded);
    copyIdentity(reply, *player);
    copyStanding(reply, *player);
    copyLook(reply, *player);
    copyFollowers(reply, *player);
    return player;
}

Ref<MonsterVo> monsterOf(const SCMD12007& reply) {
    auto monster = make<MonsterVo>();
    monster->x = reply.a_x;
    monster->y = reply.b_y;
    monster->id = reply.c_id;
    monster->typeId = reply.c_typeId;
    monster->setHp(reply.d_hp);
    monster->setMp(reply.e_mp);
    monster->setMaxHp(reply.f_hp_lim);
    monster->setMaxMp(reply.g_mp_lim);
    monster->setLev(reply.h_lev);
    monster->setName(reply.i_name);
    monster->resId = reply.k_resId;
    monster->bigType = reply.l_bigType;
    monster->range = reply.m_range;
    return monster;
}

Ref<FollowerSceneVo> petOf(const SCMD12031& reply) {
    auto pet = make<FollowerSceneVo>();
    // The reply has no field for the kind of follower, so it is set here.
    pet->typeStr = FollowerSceneVo::kPet;
    pet->state = reply.a_petState;
    pet->playerId = reply.b_playerId;
    pet->id = reply.c_petId;
    pet->name = reply.d_petName;
    pet->colorType = reply.e_colorType;
    pet->urlId = reply.f_petUrlId;
    pet->petGrow = reply.g_petGrow;
    pet->petQuality = reply.g_petQuality;
    return pet;
}

Ref<JewelVo> jewelOf(const SCMD12301& reply) {
    auto jewel = make<JewelVo>();
    jewel->id = reply.a_id;
    jewel->x = reply.b_x;
    jewel->y = reply.c_y;
    jewel->type = reply.d_type;
    return jewel;
}

} // namespace korivan
