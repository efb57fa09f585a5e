/*
 * Copies server records into the own role's two shared objects, the PlayerBaseVo from ownRole()
 * and the PlayerInfoVo from RoleManager. applyRoleRecord takes a full record through a fixed
 * series of steps and acts on the reason it was sent only at the end. applyHealthAndMoney writes a
 * smaller record into the same objects. The two isPossible functions only judge a record and
 * change nothing; the apply functions do not call them, so a caller that wants the check makes it
 * first.
 */
#include "game/role/roleUpdates.hpp"

#include "game/autofight/events.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/role/RoleController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"

namespace korivan {

namespace {

// Every setter announces its change at once and listeners read on, so the order below matters.

void applyIdentity(const SCMD13001& record, PlayerBaseVo& role, PlayerInfoVo& numbers) {
    role.setHotspringStat(record.zs_isInHotSpring);
    numbers.lastSceneId = record.a_mapId;
    role.id = record.d_id;
    // The limit goes in before the current value. When health goes from 100 of 100 to 250 of 300,
    // the other order would let a listener read 250 of 100. Mana follows the same rule.
    role.setMaxHp(record.f_hp_lim);
    role.setHp(record.e_hp);
    role.setMaxMp(record.h_mp_lim);
    role.setMp(record.g_mp);
    role.setSex(record.i_sex);
    // What setLev sets off, such as RoleManager's level hooks, runs before the lines below and so
    // still reads the previous experience, career and name.
    role.setLev(record.j_level);
    numbers.setExp(record.k_exp);
    numbers.setExpLim(record.l_exp_lim);
    role.career = record.m_career;
    role.setName(record.n_name);
}

void applyAttributes(const SCMD13001& record, PlayerInfoVo& numbers) {
    numbers.setMaxAttack(record.o0_maxAttack);
    numbers.setMinAttack(record.o1_minAttack);
    numbers.setAvoid(record.p_avoid);
    numbers.liliang = record.q_liliang;
    numbers.tizhi = record.r0_tizhi;
    numbers.minjie = record.r_minjie;
    numbers.zhili = record.s_zhili;
    numbers.setMingzhong(record.t_mingzhong);
    numbers.setDuobi(record.u_tuobi);
    numbers.setBaoji(record.v_baoji);
    // The role id is kept in both objects; applyIdentity has already stored it in role.id.
    numbers.palyerId = record.d_id;
}

void applyFightValue(const SCMD13001& record, PlayerInfoVo& numbers) {
    const int total = totalFightValue(record.zz1_fightingValueArr);
    // The HUD is told only when the sum differs, and the new sum is stored before that call so
    // that it can be read there.
    if (numbers.fightingValue != total) {
        numbers.fightingValue = total;
        ButtomController::changeFightValue();
    }
    // Stored even when the total is unchanged, because the split may differ: 300 + 200 and 250 +
    // 250 both give 500.
    FightValueModel::getInstance().fightValueAttributes = record.zz1_fightingValueArr;
}

void applyGuildAndMoney(const SCMD13001& record, PlayerBaseVo& role, PlayerInfoVo& numbers) {
    role.bangID = record.x_bangID;
    role.setBangName(record.y0_bangName);
    role.bangCareer = record.y1_bangCareer;
    role.realm = record.z0_zhenying;
    numbers.setGlod(record.z1_jin);
    numbers.setSilver(record.z2_yin);
    numbers.setLockCopper(record.z3a_lockCopper);
    numbers.setCopper(record.z3_tong);
}

void applyBearing(const SCMD13001& record, PlayerBaseVo& role, PlayerInfoVo& numbers) {
    role.ranger = record.z4_ranger;
    // Spirit power arrives as decimal text and has to be parsed before it can be stored as a
    // number.
    numbers.setLingli(parseSpiritPower(record.z5_lingli));
    role.setSpeed(record.z6_speed);
    numbers.attackSpeed = record.z7_attackSpeed;
    // These levels go in before the looks that follow, so a listener to setStrap's change, for
    // example, already reads the new back ornament level.
    role.setFullStrengthenLv(record.zz9_fullStrengthenLv);
    role.setWeaponFashionLv(record.zzz1_weaponFashionLv);
    role.setStrapLv(record.zzz2_strapLv);
    role.setCloth(record.z90_cloth);
    role.setMagicWeaponId(record.z91_weaponMagic);
    role.setStrap(record.z92_Strap);
    role.setHorseTypeId(record.za0_horseTypeID);
    role.horseId = record.za1_horseId;
    role.pkmode = record.zb_pkMode;
}

void applyStanding(const SCMD13001& record, PlayerBaseVo& role, PlayerInfoVo& numbers) {
    role.setPeiou(record.zd_peiou);
    role.setEvil(record.zf_zuie);
    role.setState(record.zn1_state);
    // setWeapon receives the glow level here, not the value of z8_weapon.
    role.setWeapon(record.zn2_weapon7);
    role.setIsPurpleSuitEquip(record.zn3_purpleEqipt);
    numbers.setRongyu(record.zg_rongyu);
    numbers.setXiuwei(record.zh_xiuwei);
    numbers.xiuweijingjie = record.zi_jingjieLevel;
    numbers.setAttWind(record.zj_fengkang);
    numbers.setAttFire(record.zk_huokang);
    numbers.setAttWater(record.zl_shuikang);
    numbers.setAttLighting(record.zm0_leikang);
    numbers.setAttLand(record.zm1_tukang);
    role.isRole = true;
    numbers.setJingjiScore(record.zo2_jingjiScore);
    // The VIP level is stored twice: here together with its end time, and on the role by itself.
    // Both have to change together.
    numbers.setVipVo({.vipLevel = record.zp1_vipLevel, .vipRemainTime = record.zp2_vipRemainTime});
    role.setVipType(record.zp1_vipLevel);
}

void applyDistinctions(const SCMD13001& record, PlayerBaseVo& role, PlayerInfoVo& numbers) {
    role.setHoserLevel(record.zp3_horseLevel);
    role.setCharmTitle(record.zq_charmTitle);
    role.setBangCareerName(record.zt_bangCareerName);
    numbers.qixuePearl = record.zr1_qixuePearl;
    numbers.faliPearl = record.zr2_faliPearl;
    numbers.gongjiPearl = record.zr3_gongjiPearl;
    numbers.fangyuPearl = record.zr4_fangyuPearl;
    numbers.shanduoPearl = record.zr5_shanduoPearl;
    numbers.mingzhongPearl = record.zr6_mingzhongPearl;
    numbers.baojiPearl = record.zr7_baojiPearl;
    numbers.kangxingPearl = record.zr8_kangxingPearl;
    role.setDeform(record.zz2_deform);
    role.setSubweaponFamiliarLev(record.zz3_subweaponFamiliarLev);
    role.setMedalNum(record.zz4_medal);
    role.setMedalNum1(record.zz5_medal1);
    role.setMedalNum2(record.zz6_medal2);
    role.setMedalNum3(record.zz7_medal3);
    role.setMedalNum4(record.zz8_medal4);
}

// Both ends are included, so 0 and the maximum pass. A negative maximum rejects every value.
bool isWithin(int value, int maximum) {
    return value >= 0 && value <= maximum;
}

void followCause(const SCMD13001& record, PlayerBaseVo& role) {
    const int cause = record.zo1_cause;
    // Only the login record places the role. Records with another cause leave x and y alone, so a
    // refresh does not move a role that has walked on since.
    if (cause == RoleRecordCause::kLogin) {
        role.x = record.b_x;
        role.y = record.c_y;
    } else if (cause >= RoleRecordCause::kFirstRefresh && cause <= RoleRecordCause::kLastRefresh) {
        GameDispatcher::getInstance().dispatchEvent(EventName::UPDATE_FIGURE_INFO);
    } else if (cause == RoleRecordCause::kStartAutoFight) {
        GameDispatcher::getInstance().dispatchEvent(EventName::AOTO_FIGHT);
    }
}

} // namespace

void applyRoleRecord(const SCMD13001& record, bool isInWorld) {
    PlayerBaseVo& role = ownRole();
    PlayerInfoVo& numbers = *RoleManager::getInstance().roleInfo;
    applyIdentity(record, role, numbers);
    applyAttributes(record, numbers);
    applyFightValue(record, numbers);
    applyGuildAndMoney(record, role, numbers);
    applyBearing(record, role, numbers);
    // Outside the world only this call is left out; the other steps still run. Inside it, the
    // mount type is passed on even when it is 0, for a role on foot.
    if (isInWorld) {
        RoleController::getInstance().addBuffItem(record.za0_horseTypeID, 1, true);
    }
    applyStanding(record, role, numbers);
    applyDistinctions(record, role, numbers);
    // Has to stay last: the events it sends invite listeners to read the role, and by now the
    // whole record is in place.
    followCause(record, role);
}

bool isPossibleRoleRecord(const SCMD13001& record) {
    // Health of 0 out of 100 passes, while 120 out of 100 or a negative value fails, as do role id
    // 0 and level 0. Mana and money are not looked at.
    return record.d_id != 0 && record.j_level >= 1 && isWithin(record.e_hp, record.f_hp_lim);
}

bool isPossibleHealthAndMoney(const SCMD13011& record) {
    // Health alone decides; the mana and currency fields of this record do not affect the answer.
    return isWithin(record.a_hp, record.b_hp_lim);
}

void applyHealthAndMoney(const SCMD13011& record) {
    PlayerBaseVo& role = ownRole();
    // Limits come before current values here for the same reason as in applyIdentity.
    role.setMaxHp(record.b_hp_lim);
    role.setHp(record.a_hp);
    role.setMaxMp(record.d_mp_lim);
    role.setMp(record.c_mp);

    PlayerInfoVo& numbers = *RoleManager::getInstance().roleInfo;
    numbers.setGlod(record.e_gold);
    numbers.setSilver(record.f_silver);
    numbers.setCopper(record.g_copper);
    numbers.setLockCopper(record.h_lockCopper);
}

} // namespace korivan
