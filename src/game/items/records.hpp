/// The wire records that carry items, and the requests for their details.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// One property of an item.
struct SCMDPropety {
    Int16 a_propType{}; ///< one of PropertyKind
    Int16 b_propID{};   ///< index into PROP_LIST
    Int16 c_isCheck{};  ///< 0 = a random property not yet identified
    Int16 d_propValue{};
    Int16 e_propNextValue{};  ///< at the next cultivation level
    Int16 f_propFinalValue{}; ///< at the highest cultivation level
    int g_baseId = 0;         ///< the template of the gem that gives it
    Int8 h_valueType{};       ///< 1 = a percentage
    Int8 i_attachStarLev{};   ///< stars of an enchantment
};
KORIVAN_RECORD(SCMDPropety, a_propType, b_propID, c_isCheck, d_propValue, e_propNextValue, f_propFinalValue,
               g_baseId, h_valueType, i_attachStarLev);

/// The detail of an item: the body of the replies 15000 (own item), 15001 (another player's), 15003 (a
/// ranked player's, or outside any bag) and 15004 (a fresh item of a template).
struct SCMD15000 {
    int a_id = 0;                          ///< item id; 0 = the item no longer exists
    int b_typeID = 0;                      ///< template id
    Int16 c_sit{};                         ///< cell or worn slot of the item
    Int16 d_number{};                      ///< count
    Int16 e_isBind{};                      ///< bind state (0, 2; 1 invalid)
    Int16 f_isBusiness{};                  ///< 1 = cannot be traded
    Int16 g_isSell{};                      ///< carried, not read
    Int16 h_isDiscard{};                   ///< carried, not read
    Int16 i_durable{};                     ///< current durability
    Int16 j_color{};                       ///< quality colour of this item, 0 to 4
    Int16 l0_strengthen{};                 ///< strengthening level
    Int16 l1_failHistoryNum{};             ///< failed strengthening attempts so far
    Int16 m_holds{};                       ///< holes opened, 0 to 3
    int n_hold1 = 0;                       ///< template id of the gem in hole 1; 0 = empty
    int o_hold2 = 0;                       ///< gem in hole 2
    int p_hold3 = 0;                       ///< gem in hole 3
    Int16 q_setID{};                       ///< suit id; 0 = no suit
    Int16 r_setNum{};                      ///< carried, not read
    Int16 s0_liliang{};                    ///< strength (力量)
    Int16 s1_tizhi{};                      ///< constitution (体质)
    Int16 t_minjie{};                      ///< agility (敏捷)
    Int16 u_zhili{};                       ///< intelligence (智力)
    std::string v0_lingli{};               ///< spirit power (灵力) held by the item, decimal text
    std::string v1_needLingli{};           ///< spirit power still needed for the next cultivation level
    std::string v2_maxLingli{};            ///< spirit power at the highest cultivation level
    int w_HP = 0;                          ///< HP (气血)
    int x_MP = 0;                          ///< MP (法力)
    Int16 y_maxAtt{};                      ///< upper end of attack
    Int16 z0_minAtt{};                     ///< lower end of attack
    Int16 z1_nextMaxAtt{};                 ///< upper end of attack at the next cultivation level
    Int16 z2_nextMinAtt{};                 ///< lower end of attack at the next cultivation level
    Int16 z3_finalMaxAtt{};                ///< upper end of attack at the highest cultivation level
    Int16 z4_finalMinAtt{};                ///< lower end of attack at the highest cultivation level
    Int16 z5_avoid{};                      ///< defence (防御)
    Int16 z6_mingzhong{};                  ///< hit (命中)
    Int16 z7_nextMingzhong{};              ///< hit at the next cultivation level
    Int16 z8_finalMingzhong{};             ///< hit at the highest cultivation level
    Int16 z9_duobi{};                      ///< dodge (躲避)
    Int16 za_baoji{};                      ///< critical strike (暴击)
    Int16 zb_xiulanLev{};                  ///< cultivation level (修炼等级) of a weapon
    Int16 zc_jie{};                        ///< step (阶) of this item
    Int16 zd_fengkang{};                   ///< wind resistance
    Int16 ze_huokang{};                    ///< fire resistance
    Int16 zf_shuikang{};                   ///< water resistance
    Int16 zg_leikang{};                    ///< thunder resistance
    Int16 zh_tukang{};                     ///< earth resistance
    Int16 zi0_speed{};                     ///< speed bonus
    Int8 zi1_blessLev{};                   ///< ring-blessing level
    int zi2_blessSkillId = 0;              ///< ring-blessing skill id; 0 = none
    Int8 zi3_attachLev{};                  ///< enchantment level; 0 = not enchanted
    int zi4_icon = 0;                      ///< picture id; 0 = use the template id
    int zi5_expireTime = 0;                ///< expiry moment in seconds; 0 = does not expire
    Int16 zi6_leftActivate{};              ///< display activations left
    std::vector<SCMDPropety> zl_propety{}; ///< the item's properties
};
KORIVAN_RECORD(SCMD15000, a_id, b_typeID, c_sit, d_number, e_isBind, f_isBusiness, g_isSell, h_isDiscard,
               i_durable, j_color, l0_strengthen, l1_failHistoryNum, m_holds, n_hold1, o_hold2, p_hold3,
               q_setID, r_setNum, s0_liliang, s1_tizhi, t_minjie, u_zhili, v0_lingli, v1_needLingli,
               v2_maxLingli, w_HP, x_MP, y_maxAtt, z0_minAtt, z1_nextMaxAtt, z2_nextMinAtt, z3_finalMaxAtt,
               z4_finalMinAtt, z5_avoid, z6_mingzhong, z7_nextMingzhong, z8_finalMingzhong, z9_duobi,
               za_baoji, zb_xiulanLev, zc_jie, zd_fengkang, ze_huokang, zf_shuikang, zg_leikang, zh_tukang,
               zi0_speed, zi1_blessLev, zi2_blessSkillId, zi3_attachLev, zi4_icon, zi5_expireTime,
               zi6_leftActivate, zl_propety);

/// An item in a list.
struct SCMDGoodsList {
    int a_id = 0;
    int b_typeId = 0;
    Int16 c_sitGrid{}; ///< cell, or worn slot
    Int16 d_number{};  ///< in a list of changes 0 = gone
    Int8 e_bindable{};
    Int8 f_strengthCount{};
    int g_icon = 0; ///< picture id; 0 = use the template id
};
KORIVAN_RECORD(SCMDGoodsList, a_id, b_typeId, c_sitGrid, d_number, e_bindable, f_strengthCount, g_icon);

/// An item in the list of a purchase.
struct SCMDGoodsListLite {
    int a_id = 0;
    int b_typeId = 0;
    Int16 c_sitGrid{};
    Int16 d_number{};
    Int8 e_bindable{};
};
KORIVAN_RECORD(SCMDGoodsListLite, a_id, b_typeId, c_sitGrid, d_number, e_bindable);

/// The identify state or the value of one property, depending on the carrier.
struct SCMDProperLite {
    Int16 a_propId{};
    Int16 b_propStatus{};
};
KORIVAN_RECORD(SCMDProperLite, a_propId, b_propStatus);

/// An enchantment property; `b_propStatus` is its value.
struct AttachMagicProp : SCMDProperLite {
    Int8 c_attachLev{}; ///< stars
};
KORIVAN_DERIVED_RECORD(AttachMagicProp, SCMDProperLite, c_attachLev);

/// Asks for the detail of an own item.
struct CCMD15000 {
    int a_id = 0;
    Int16 b_bagID{}; ///< 0 backpack or worn, 5 warehouse
};
KORIVAN_RECORD(CCMD15000, a_id, b_bagID);

/// Asks for the detail of another player's item.
struct CCMD15001 {
    int a_playID = 0;
    int b_id = 0;
};
KORIVAN_RECORD(CCMD15001, a_playID, b_id);

/// Asks for the detail of a ranked player's item, or with owner 0 of a mail attachment.
struct CCMD15003 {
    int a_playID = 0;
    int b_id = 0;
};
KORIVAN_RECORD(CCMD15003, a_playID, b_id);

/// Asks for the detail of a template.
struct CCMD15004 {
    int a_typeId = 0;
};
KORIVAN_RECORD(CCMD15004, a_typeId);

} // namespace korivan
