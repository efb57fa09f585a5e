/// The wire records of the own role and of a viewed player.
#pragma once

#include "game/items/records.hpp"
#include "net/Record.hpp"

namespace korivan {

/// A charm title.
struct CharmNode {
    Int32 a_id{};
};
KORIVAN_RECORD(CharmNode, a_id);

std::vector<int> charmTitleIds(const std::vector<CharmNode>& titles);

/// The fight value of one category.
struct fightingValueSCMDVO {
    Int8 a_type{};
    Int32 b_value{};
};
KORIVAN_RECORD(fightingValueSCMDVO, a_type, b_value);

int totalFightValue(const std::vector<fightingValueSCMDVO>& categories);

/// A running buff.
struct BuffNode {
    int a_id = 0; ///< skill, item or kind id
    int b_level = 0;
    int c_time = 0; ///< seconds left; 0 = no countdown
};
KORIVAN_RECORD(BuffNode, a_id, b_level, c_time);

/// A keyed value.
struct ValueNode {
    int a_key = 0;
    int b_value = 0;
};
KORIVAN_RECORD(ValueNode, a_key, b_value);

/// Asks for the full role record.
struct CCMD13001 {
    Int16 a_state = 1;
};
KORIVAN_RECORD(CCMD13001, a_state);

namespace RoleRecordCause {
inline constexpr int kLogin = 0;
inline constexpr int kFirstRefresh = 1;
inline constexpr int kLastRefresh = 3;
inline constexpr int kStartAutoFight = 9;
} // namespace RoleRecordCause

/// The full role record.
struct SCMD13001 {
    int a_mapId = 0;                                         ///< scene the role is in
    Int16 b_x{};                                             ///< tile column
    Int16 c_y{};                                             ///< tile row
    int d_id = 0;                                            ///< role id
    int e_hp = 0;                                            ///< health
    int f_hp_lim = 0;                                        ///< health limit
    int g_mp = 0;                                            ///< mana
    int h_mp_lim = 0;                                        ///< mana limit
    Int16 i_sex{};                                           ///< sex, 1 male, 2 female
    Int16 j_level{};                                         ///< level
    int k_exp = 0;                                           ///< experience
    int l_exp_lim = 0;                                       ///< experience the level needs
    Int8 m_career{};                                         ///< career 1 to 5
    std::string n_name{};                                    ///< role name
    Int16 o0_maxAttack{};                                    ///< upper attack
    Int16 o1_minAttack{};                                    ///< lower attack
    Int16 p_avoid{};                                         ///< avoid value
    Int16 q_liliang{};                                       ///< strength
    Int16 r0_tizhi{};                                        ///< constitution
    Int16 r_minjie{};                                        ///< agility
    Int16 s_zhili{};                                         ///< intelligence
    Int16 t_mingzhong{};                                     ///< hit
    Int16 u_tuobi{};                                         ///< dodge
    Int16 v_baoji{};                                         ///< critical strike
    int x_bangID = 0;                                        ///< guild id
    std::string y0_bangName{};                               ///< guild name
    Int8 y1_bangCareer{};                                    ///< guild post
    Int8 z0_zhenying{};                                      ///< camp
    int z1_jin = 0;                                          ///< premium currency
    int z2_yin = 0;                                          ///< silver
    int z3_tong = 0;                                         ///< copper
    int z3a_lockCopper = 0;                                  ///< bound copper
    Int8 z4_ranger{};                                        ///< attack range in tiles
    std::string z5_lingli{};                                 ///< spirit power as decimal text
    Int16 z6_speed{};                                        ///< walking speed
    Int16 z7_attackSpeed{};                                  ///< shortest time between attacks, ms
    int z8_weapon = 0;                                       ///< weapon
    int z90_cloth = 0;                                       ///< clothes look
    int z91_weaponMagic = 0;                                 ///< magic treasure shown
    int z92_Strap = 0;                                       ///< back ornament
    int za0_horseTypeID = 0;                                 ///< mount type ridden, 0 on foot
    int za1_horseId = 0;                                     ///< the mount's id
    Int8 zb_pkMode{};                                        ///< PK mode
    std::string zc_chenghao{};                               ///< title
    std::string zd_peiou{};                                  ///< spouse's name
    std::string ze_guangzhi{};                               ///< text
    int zf_zuie = 0;                                         ///< PK value
    int zg_rongyu = 0;                                       ///< honour
    int zh_xiuwei = 0;                                       ///< cultivation points
    Int8 zi_jingjieLevel{};                                  ///< cultivation realm level
    int zj_fengkang = 0;                                     ///< wind resistance
    int zk_huokang = 0;                                      ///< fire resistance
    int zl_shuikang = 0;                                     ///< water resistance
    int zm0_leikang = 0;                                     ///< thunder resistance
    int zm1_tukang = 0;                                      ///< earth resistance
    int zn1_state = 0;                                       ///< state code
    Int8 zn2_weapon7{};                                      ///< weapon glow level
    Int8 zn3_purpleEqipt{};                                  ///< purple-suit level
    Int16 zo1_cause{};                                       ///< why it was sent: one of RoleRecordCause
    int zo2_jingjiScore = 0;                                 ///< arena score
    Int8 zp1_vipLevel{};                                     ///< VIP level
    Int32 zp2_vipRemainTime{};                               ///< end of the VIP status, server-clock seconds
    Int8 zp3_horseLevel{};                                   ///< mount level
    std::vector<CharmNode> zq_charmTitle{};                  ///< charm titles
    Int8 zr1_qixuePearl{};                                   ///< health pearl level
    Int8 zr2_faliPearl{};                                    ///< mana pearl level
    Int8 zr3_gongjiPearl{};                                  ///< attack pearl level
    Int8 zr4_fangyuPearl{};                                  ///< defence pearl level
    Int8 zr5_shanduoPearl{};                                 ///< evasion pearl level
    Int8 zr6_mingzhongPearl{};                               ///< hit pearl level
    Int8 zr7_baojiPearl{};                                   ///< critical pearl level
    Int8 zr8_kangxingPearl{};                                ///< resistance pearl level
    Int8 zs_isInHotSpring{};                                 ///< hot-spring state
    std::string zt_bangCareerName{};                         ///< name of the guild post
    std::vector<fightingValueSCMDVO> zz1_fightingValueArr{}; ///< fight value by category
    Int32 zz2_deform{};                                      ///< shape-change id
    Int8 zz3_subweaponFamiliarLev{};                         ///< sub-weapon familiarity level
    Int32 zz4_medal{};                                       ///< medal count
    Int32 zz5_medal1{};                                      ///< medal count
    Int32 zz6_medal2{};                                      ///< medal count
    Int32 zz7_medal3{};                                      ///< medal count
    Int32 zz8_medal4{};                                      ///< medal count
    Int8 zz9_fullStrengthenLv{};                             ///< full-strengthen level
    Int8 zzz1_weaponFashionLv{};                             ///< weapon fashion level
    Int8 zzz2_strapLv{};                                     ///< back ornament level
};
KORIVAN_RECORD(SCMD13001, a_mapId, b_x, c_y, d_id, e_hp, f_hp_lim, g_mp, h_mp_lim, i_sex, j_level, k_exp,
               l_exp_lim, m_career, n_name, o0_maxAttack, o1_minAttack, p_avoid, q_liliang, r0_tizhi,
               r_minjie, s_zhili, t_mingzhong, u_tuobi, v_baoji, x_bangID, y0_bangName, y1_bangCareer,
               z0_zhenying, z1_jin, z2_yin, z3_tong, z3a_lockCopper, z4_ranger, z5_lingli, z6_speed,
               z7_attackSpeed, z8_weapon, z90_cloth, z91_weaponMagic, z92_Strap, za0_horseTypeID, za1_horseId,
               zb_pkMode, zc_chenghao, zd_peiou, ze_guangzhi, zf_zuie, zg_rongyu, zh_xiuwei, zi_jingjieLevel,
               zj_fengkang, zk_huokang, zl_shuikang, zm0_leikang, zm1_tukang, zn1_state, zn2_weapon7,
               zn3_purpleEqipt, zo1_cause, zo2_jingjiScore, zp1_vipLevel, zp2_vipRemainTime, zp3_horseLevel,
               zq_charmTitle, zr1_qixuePearl, zr2_faliPearl, zr3_gongjiPearl, zr4_fangyuPearl,
               zr5_shanduoPearl, zr6_mingzhongPearl, zr7_baojiPearl, zr8_kangxingPearl, zs_isInHotSpring,
               zt_bangCareerName, zz1_fightingValueArr, zz2_deform, zz3_subweaponFamiliarLev, zz4_medal,
               zz5_medal1, zz6_medal2, zz7_medal3, zz8_medal4, zz9_fullStrengthenLv, zzz1_weaponFashionLv,
               zzz2_strapLv);

/// Experience and spirit power.
struct SCMD13002 {
    int a_exp = 0;
    std::string b_spirit{};
};
KORIVAN_RECORD(SCMD13002, a_exp, b_spirit);

/// A level-up.
struct SCMD13003 {
    int a_hp = 0; ///< the new limit and the new health
    int b_mp = 0;
    Int16 c_lev{};
    int d_exp = 0;
    int e_exp_lim = 0;
    int f_spirit = 0;
    int g_upGradeOverExp = 0;
};
KORIVAN_RECORD(SCMD13003, a_hp, b_mp, c_lev, d_exp, e_exp_lim, f_spirit, g_upGradeOverExp);

/// Something changed that the client must ask for again.
struct SCMD13005 {
    Int8 a_result{}; ///< 1 role, 2 bag, 3 skills, 4 quests, 5 durability
};
KORIVAN_RECORD(SCMD13005, a_result);

/// Spirit power.
struct SCMD13006 {
    int a_lingli = 0;
};
KORIVAN_RECORD(SCMD13006, a_lingli);

/// Health, mana and money.
struct SCMD13011 {
    Int32 a_hp{};
    Int32 b_hp_lim{};
    Int32 c_mp{};
    Int32 d_mp_lim{};
    Int32 e_gold{};
    Int32 f_silver{};
    Int32 g_copper{};
    Int32 h_lockCopper{};
};
KORIVAN_RECORD(SCMD13011, a_hp, b_hp_lim, c_mp, d_mp_lim, e_gold, f_silver, g_copper, h_lockCopper);

/// The skill buffs (reply 13013) or the item buffs (reply 13014).
struct SCMD13013 {
    std::vector<BuffNode> list{};
};
KORIVAN_RECORD(SCMD13013, list);

/// A change of one currency.
struct SCMD13017 {
    Int8 a_type{}; ///< 1 gold, 2 copper, 5 shop points
    Int8 b_add{};  ///< 1 add, 2 subtract
    int c_value = 0;
    Int8 d_source{};
};
KORIVAN_RECORD(SCMD13017, a_type, b_add, c_value, d_source);

/// New values of scores.
struct SCMD13018 {
    std::vector<ValueNode> a_list{};
};
KORIVAN_RECORD(SCMD13018, a_list);

/// Asks for another player's role record.
struct CCMD13004 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD13004, a_id);

/// A viewed player's role record.
struct SCMD13004 {
    int a_id = 0;                           ///< role id; 0 = the player cannot be viewed (not online)
    int b_hp = 0;                           ///< current health
    int c_hp_lim = 0;                       ///< health limit
    int d_mp = 0;                           ///< current mana
    int e_mp_lim = 0;                       ///< mana limit
    Int16 f_sex{};                          ///< 1 male, 2 female
    Int16 g_level{};                        ///< level
    Int8 h_career{};                        ///< career 1 to 5
    std::string i_name{};                   ///< name
    Int16 j0_maxAttack{};                   ///< maximum attack
    Int16 j1_minAttack{};                   ///< minimum attack
    Int16 k_avoid{};                        ///< defence
    Int16 l0_liliang{};                     ///< strength
    Int16 l1_tizhi{};                       ///< constitution
    Int16 m_minjie{};                       ///< agility
    Int16 n_zhili{};                        ///< intelligence
    Int16 o_mingzhong{};                    ///< hit
    Int16 p_duobi{};                        ///< dodge
    Int16 q_baoji{};                        ///< critical strike
    int s_bangID = 0;                       ///< guild id, 0 = none
    std::string t0_bangName{};              ///< guild name
    Int8 t1_bangCareer{};                   ///< post in the guild
    Int8 u_zhenying{};                      ///< camp: 1, 2, 3, or 100 for new players
    std::string v_lingli{};                 ///< spirit, as decimal text
    int w0_horseTypeId = 0;                 ///< template id of the mount item, 0 = none
    int w1_horseId = 0;                     ///< instance id of the mount item, 0 = none
    Int16 x_yisu{};                         ///< walking speed
    Int8 zb_pkMode{};                       ///< PK mode
    std::string zc_chenghao{};              ///< title
    std::string zd_peiou{};                 ///< spouse's name; empty = unmarried
    std::string ze_guangzhi{};              ///< a text kept for the attribute page
    int zf_zuie = 0;                        ///< PK (evil) value
    int zg_rongyu = 0;                      ///< honour
    int zh_xiuwei = 0;                      ///< cultivation points
    Int8 zi_jingjieLevel{};                 ///< cultivation realm level
    int zj_fengkang = 0;                    ///< wind resistance
    int zk_huokang = 0;                     ///< fire resistance
    int zl_shuikang = 0;                    ///< water resistance
    int zm_leikang = 0;                     ///< thunder resistance
    int zo_tukang = 0;                      ///< earth resistance
    Int8 zp_vipLevel{};                     ///< VIP level
    std::vector<CharmNode> zq_charmTitle{}; ///< charm title ids, in order
    Int8 zr1_qixuePearl{};                  ///< level of the health pearl
    Int8 zr2_faliPearl{};                   ///< level of the mana pearl
    Int8 zr3_gongjiPearl{};                 ///< level of the attack pearl
    Int8 zr4_fangyuPearl{};                 ///< level of the defence pearl
    Int8 zr5_shanduoPearl{};                ///< level of the dodge pearl
    Int8 zr6_mingzhongPearl{};              ///< level of the hit pearl
    Int8 zr7_baojiPearl{};                  ///< level of the critical pearl
    Int8 zr8_kangxingPearl{};               ///< level of the resistance pearl
    std::vector<fightingValueSCMDVO> zz1_fightingValueArr{}; ///< fight value by category
    Int32 zz2_intimacy{};         ///< intimacy between the own player and the viewed player
    Int8 zz3_subweaponFamiliar{}; ///< magic-treasure familiarity level
    Int32 zz4_medal{};            ///< first of the five medal counts of the cross-server contests
    Int32 zz5_medal1{};           ///< second medal count
    Int32 zz6_medal2{};           ///< third medal count
    Int32 zz7_medal3{};           ///< fourth medal count
    Int32 zz8_medal4{};           ///< fifth medal count
    Int32 zzz1_magicWeaponId{};   ///< magic-treasure look id
    Int32 zzz2_strap{};           ///< back-ornament look id
};
KORIVAN_RECORD(SCMD13004, a_id, b_hp, c_hp_lim, d_mp, e_mp_lim, f_sex, g_level, h_career, i_name,
               j0_maxAttack, j1_minAttack, k_avoid, l0_liliang, l1_tizhi, m_minjie, n_zhili, o_mingzhong,
               p_duobi, q_baoji, s_bangID, t0_bangName, t1_bangCareer, u_zhenying, v_lingli, w0_horseTypeId,
               w1_horseId, x_yisu, zb_pkMode, zc_chenghao, zd_peiou, ze_guangzhi, zf_zuie, zg_rongyu,
               zh_xiuwei, zi_jingjieLevel, zj_fengkang, zk_huokang, zl_shuikang, zm_leikang, zo_tukang,
               zp_vipLevel, zq_charmTitle, zr1_qixuePearl, zr2_faliPearl, zr3_gongjiPearl, zr4_fangyuPearl,
               zr5_shanduoPearl, zr6_mingzhongPearl, zr7_baojiPearl, zr8_kangxingPearl, zz1_fightingValueArr,
               zz2_intimacy, zz3_subweaponFamiliar, zz4_medal, zz5_medal1, zz6_medal2, zz7_medal3, zz8_medal4,
               zzz1_magicWeaponId, zzz2_strap);

/// Asks for another player's worn items.
struct CCMD15011 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD15011, a_id);

/// A viewed player's worn items.
struct SCMD15011 {
    Int16 a_result{}; ///< 1 the list follows, 2 not online
    int b_id = 0;
    Int8 c_fashionOnshow{}; ///< 0 = the fashion is shown
    std::vector<SCMDGoodsList> d_goodsList{};
};
KORIVAN_RECORD(SCMD15011, a_result, b_id, c_fashionOnshow, d_goodsList);

/// Asks for a player's fight-value rank.
struct CCMD22015 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD22015, a_id);

/// A player's fight-value rank.
struct SCMD22015 {
    Int32 a_rank{}; ///< 0 = none
};
KORIVAN_RECORD(SCMD22015, a_rank);

/// The own role's scores, each named after the activity that awards it.
struct SCMD13027 {
    int a_sportScore = 0;
    int b_shizuScore = 0;
    int c_korivanScore = 0;
    int d_zhengyaotaiScore = 0;
    int e_loveScore = 0;
    int f_countryScore = 0;
    int g_zhuxianScore = 0;
};
KORIVAN_RECORD(SCMD13027, a_sportScore, b_shizuScore, c_korivanScore, d_zhengyaotaiScore, e_loveScore,
               f_countryScore, g_zhuxianScore);

/// Changes the role's sex.
struct CCMD13030 {
    static constexpr int kPillInBag = 0;
    static constexpr int kPillJustBought = 1;

    Int8 a_type{};
};
KORIVAN_RECORD(CCMD13030, a_type);

/// The outcome of a change of sex.
struct SCMD13030 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD13030, a_result);

} // namespace korivan
