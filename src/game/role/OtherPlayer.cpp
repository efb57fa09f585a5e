/*
 * Copies the record of a viewed player into the shared instance, converting the few fields that
 * need it. The fight values take two roads: their total stays here, and the list by category goes
 * to `FightValueModel`.
 */
#include "game/role/OtherPlayer.hpp"

#include "game/items/GoodsDynamic.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/role/records.hpp"

namespace korivan {

// Each call replaces the player viewed before. A field added to the class must be assigned here
// too, or it keeps the last player's value.
void OtherPlayer::setInfo(const SCMD13004& record) {
    id = record.a_id;
    HP = record.b_hp;
    maxHP = record.c_hp_lim;
    MP = record.d_mp;
    maxMP = record.e_mp_lim;
    sex = record.f_sex;
    level = record.g_level;
    zhiye = record.h_career;
    name = record.i_name;
    maxAttack = record.j0_maxAttack;
    minAttack = record.j1_minAttack;
    avoid = record.k_avoid;
    liliang = record.l0_liliang;
    tizhi = record.l1_tizhi;
    minjie = record.m_minjie;
    zhili = record.n_zhili;
    mingzhong = record.o_mingzhong;
    duobi = record.p_duobi;
    baoji = record.q_baoji;
    bangID = record.s_bangID;
    bangName = record.t0_bangName;
    zhenying = record.u_zhenying;
    // Parsed into a double, unlike the plain copies around it.
    lingli = parseSpiritPower(record.v_lingli);
    horseTypeId = record.w0_horseTypeId;
    horseId = record.w1_horseId;
    yisu = record.x_yisu;
    pkMode = record.zb_pkMode;
    chenghao = record.zc_chenghao;
    peiou = record.zd_peiou;
    guangzhi = record.ze_guangzhi;
    zuie = record.zf_zuie;
    rongyu = record.zg_rongyu;
    xiuwei = record.zh_xiuwei;
    jingjieLevel = record.zi_jingjieLevel;
    fengkang = record.zj_fengkang;
    huokang = record.zk_huokang;
    shuikang = record.zl_shuikang;
    leikang = record.zm_leikang;
    tukang = record.zo_tukang;
    vipLev = record.zp_vipLevel;
    // Unpacked into a list of ids, which replaces the previous player's list as a whole.
    charmTitle = charmTitleIds(record.zq_charmTitle);
    qixuePearl = record.zr1_qixuePearl;
    faliPearl = record.zr2_faliPearl;
    gongjiPearl = record.zr3_gongjiPearl;
    fangyuPearl = record.zr4_fangyuPearl;
    shanduoPearl = record.zr5_shanduoPearl;
    mingzhongPearl = record.zr6_mingzhongPearl;
    baojiPearl = record.zr7_baojiPearl;
    kangxingPearl = record.zr8_kangxingPearl;
    // Reduces the same list that is stored in the model below, so the total and the breakdown come
    // from one record.
    fightingValue = totalFightValue(record.zz1_fightingValueArr);
    intimacy = record.zz2_intimacy;
    subweaponFamiliar = record.zz3_subweaponFamiliar;
    medal = record.zz4_medal;
    medal1 = record.zz5_medal1;
    medal2 = record.zz6_medal2;
    medal3 = record.zz7_medal3;
    medal4 = record.zz8_medal4;
    magicWeaponId = record.zzz1_magicWeaponId;
    strap = record.zzz2_strap;
    // Replaces the viewed player's list only. `figureDataType` stays as it is, so this does not
    // switch whose numbers are shown.
    FightValueModel::getInstance().otherFightValueAttributes = record.zz1_fightingValueArr;
}

} // namespace korivan
