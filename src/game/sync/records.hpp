/// The wire records of scenes: entering and leaving, who is there, how they move and look, and what lies
/// about. Those of fights are in `fightRecords.hpp`. Every position is a tile.
#pragma once

#include "game/map/records.hpp"
#include "game/role/records.hpp"
#include "game/sync/MonsterValueNode.hpp"
#include "net/Record.hpp"

namespace korivan {

// Who is in the scene.

/// A player comes into view.
struct SCMD12003 {
    static constexpr int kShielded = 10;

    Int16 a_x{};
    Int16 b_y{};
    int c_id = 0;
    int d_hp = 0;
    int e_mp = 0;
    int f_hp_lim = 0;
    int g_mp_lim = 0;
    Int16 h_lev{};
    Int8 i_career{};
    std::string j_name{};
    Int16 k_speed{};
    int l_weapon = 0;
    int m1_cloth = 0;
    int m2_weaponMagic = 0;
    int m3_Strap = 0;
    int n_horse = 0; ///< the mount's type
    Int8 o_sex{};
    Int8 p_isTeamLeader{}; ///< above 5, a PK group
    Int8 q_tribes{};       ///< the camp
    std::string r_corps = "无帮派";
    Int32 s_evil{};
    Int16 t1_state{};
    Int8 t2_weapon7{}; ///< the weapon's glow
    Int8 t3_purpleEqipt{};
    Int8 u_isDart{}; ///< the kind of escort cart
    Int32 v1_escortNpcId{};
    std::string v2_escortNpcName{};
    Int16 wa_petState{}; ///< 0 while no pet is out
    Int32 wc_petId{};
    std::string wd_petName{};
    Int16 we_colorType{};
    Int32 wf0_petUrlId{};
    Int16 wf1_petGrow{};
    Int8 wg_vipType{};
    Int8 wh_horse{};      ///< the mount's level
    Int8 wi_peachState{}; ///< 1 is none
    std::vector<CharmNode> wj_charmTitle{};
    Int8 wk_isInHotSpring{}; ///< or `kShielded`, outside the spring
    std::string x_bangCareerName{};
    Int32 ya_deform{};
    Int8 yb_subweaponFamiliarLev{};
    std::string yc_peiou{}; ///< the spouse
    Int8 yd_petQuality{};
    Int16 ye_suitID{};
    Int8 yf_fullLv{};
    Int8 yg1__weaponFashionLv{};
    Int8 yg2_strapLv{};
};
KORIVAN_RECORD(SCMD12003, a_x, b_y, c_id, d_hp, e_mp, f_hp_lim, g_mp_lim, h_lev, i_career, j_name, k_speed,
               l_weapon, m1_cloth, m2_weaponMagic, m3_Strap, n_horse, o_sex, p_isTeamLeader, q_tribes,
               r_corps, s_evil, t1_state, t2_weapon7, t3_purpleEqipt, u_isDart, v1_escortNpcId,
               v2_escortNpcName, wa_petState, wc_petId, wd_petName, we_colorType, wf0_petUrlId, wf1_petGrow,
               wg_vipType, wh_horse, wi_peachState, wj_charmTitle, wk_isInHotSpring, x_bangCareerName,
               ya_deform, yb_subweaponFamiliarLev, yc_peiou, yd_petQuality, ye_suitID, yf_fullLv,
               yg1__weaponFashionLv, yg2_strapLv);

/// A player leaves.
struct SCMD12004 {
    int a_id = 0;
};
KORIVAN_RECORD(SCMD12004, a_id);

/// An NPC leaves.
struct SCMD12006 {
    int a_id = 0;
};
KORIVAN_RECORD(SCMD12006, a_id);

/// A monster comes into view.
struct SCMD12007 {
    Int16 a_x{};
    Int16 b_y{};
    int c_id = 0;
    int c_typeId = 0;
    int d_hp = 0;
    int e_mp = 0;
    int f_hp_lim = 0;
    int g_mp_lim = 0;
    Int16 h_lev{};
    std::string i_name{};
    int k_resId = 0;
    Int8 l_bigType{};
    Int8 m_range{};
};
KORIVAN_RECORD(SCMD12007, a_x, b_y, c_id, c_typeId, d_hp, e_mp, f_hp_lim, g_mp_lim, h_lev, i_name, k_resId,
               l_bigType, m_range);

/// The area round the own role has moved.
struct SCMD12011 {
    std::vector<SCMD12003> a_addList{};
    std::vector<SCMD12004> b_removeList{};
    std::vector<SCMD12007> c_addMonsterList{};
    std::vector<int> d_removeMonsterList{};
};
KORIVAN_RECORD(SCMD12011, a_addList, b_removeList, c_addMonsterList, d_removeMonsterList);

/// A crystal lies on the ground.
struct SCMD12301 {
    Int16 a_id{};
    int b_x = 0;
    int c_y = 0;
    Int8 d_type{};
};
KORIVAN_RECORD(SCMD12301, a_id, b_x, c_y, d_type);

// Entering and leaving.

/// Asks to enter a scene.
struct CCMD12005 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD12005, a_id);

struct SCMD12005 {
    int a_result = 0; ///< the scene entered, or 0 for a refusal
    Int16 b_x{};
    Int16 c_y{};
    std::string d_name{}; ///< the scene's name, or the reason of the refusal
    int e_resId = 0;
    Int8 f_times{}; ///< entries into this dungeon today
    Int8 g_alltimes{};
    Int8 h_pkGroup{};
};
KORIVAN_RECORD(SCMD12005, a_result, b_x, c_y, d_name, e_resId, f_times, g_alltimes, h_pkGroup);

/// Everything in view on arrival.
struct SCMD12002 {
    std::vector<ExitNode> a_exitList{};
    std::vector<SCMD12003> b_playerList{};
    std::vector<SCMD12007> c_monList{};
    std::vector<NPCNode> d_npcList{};
    std::vector<SCMD12301> e_jewelList{};
};
KORIVAN_RECORD(SCMD12002, a_exitList, b_playerList, c_monList, d_npcList, e_jewelList);

/// Leaves a dungeon: the one with this base scene id, or with 0 whichever the role is in.
struct CCMD12030 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD12030, a_id);

/// Asks to enter an auto-fight scene.
struct CCMD12400 {
    int a_sceneId = 0;
};
KORIVAN_RECORD(CCMD12400, a_sceneId);

/// That entry is refused.
struct SCMD12400 {
    Int16 a_error{};
};
KORIVAN_RECORD(SCMD12400, a_error);

/// The state of the auto-fight area.
struct SCMD12401 {
    static constexpr int kClosed = 0;
    static constexpr int kJustOpened = 1;
    static constexpr int kOpen = 2;

    Int16 a_error{};
};
KORIVAN_RECORD(SCMD12401, a_error);

struct SCMDBranch {
    Int32 a_branch{};
};
KORIVAN_RECORD(SCMDBranch, a_branch);

/// The lines of a scene.
struct SCMD12022 {
    Int32 a_mainId{};
    std::vector<SCMDBranch> b_array{};
};
KORIVAN_RECORD(SCMD12022, a_mainId, b_array);

// Movement.

/// The own role sets out for a tile.
struct CCMD12001 {
    Int16 a_x{};
    Int16 b_y{};
    int c_sceneId = 0;
};
KORIVAN_RECORD(CCMD12001, a_x, b_y, c_sceneId);

struct SCMD12001 {
    Int16 a_x{};
    Int16 b_y{};
    int c_id = 0;
};
KORIVAN_RECORD(SCMD12001, a_x, b_y, c_id);

/// The own role flies to a tile.
struct CCMD12062 {
    Int16 a_x{};
    Int16 b_y{};
};
KORIVAN_RECORD(CCMD12062, a_x, b_y);

struct SCMD12062 {
    static constexpr int kFlies = 1;

    int a_id = 0;
    Int8 b_error{};
    Int16 c_x{};
    Int16 d_y{};
};
KORIVAN_RECORD(SCMD12062, a_id, b_error, c_x, d_y);

/// A monster sets out for a tile.
struct SCMD12008 {
    Int16 a_x{};
    Int16 b_y{};
    Int16 c_speed{};
    int d_id = 0;
};
KORIVAN_RECORD(SCMD12008, a_x, b_y, c_speed, d_id);

/// A position is corrected.
struct SCMD12110 {
    static constexpr int kJump = 1;

    Int8 a1_AtterType{}; ///< 1 is a monster, anything else a player
    int a2_id = 0;
    Int16 b_x{};
    Int16 c_y{};
    Int8 d_opType{}; ///< `kJump`, or a glide
};
KORIVAN_RECORD(SCMD12110, a1_AtterType, a2_id, b_x, c_y, d_opType);

// Health.

struct SCMD12009 {
    int a_id = 0;
    int b_hp = 0;
    int c_hplim = 0;
};
KORIVAN_RECORD(SCMD12009, a_id, b_hp, c_hplim);

/// A player has put an item on.
struct SCMD12012 {
    int a_id = 0;
    int b_itemId = 0;
    Int16 c_typeId{};
    int d_hp = 0;
    int e_hplim = 0;
};
KORIVAN_RECORD(SCMD12012, a_id, b_itemId, c_typeId, d_hp, e_hplim);

/// A player has taken an item off.
struct SCMD12013 {
    int a_id = 0;
    int b_itemId = 0;
    Int16 c_typeId{};
    int d_hp = 0;
    int e_hplim = 0;
};
KORIVAN_RECORD(SCMD12013, a_id, b_itemId, c_typeId, d_hp, e_hplim);

/// An item has changed a player's health.
struct SCMD12014 {
    int a_id = 0;
    int b_itemId = 0;
    int d_hp = 0;
    int e_hplim = 0;
};
KORIVAN_RECORD(SCMD12014, a_id, b_itemId, d_hp, e_hplim);

struct ItemNode {
    int a_id = 0;
    Int16 b_type{};
};
KORIVAN_RECORD(ItemNode, a_id, b_type);

/// What a player wears.
struct SCMD12015 {
    int a_id = 0;
    int b_hp = 0;
    int c_hplim = 0;
    std::vector<ItemNode> d_list{};
};
KORIVAN_RECORD(SCMD12015, a_id, b_hp, c_hplim, d_list);

struct SCMD12016 {
    int a_id = 0;
    int b_hp = 0;
    int c_hplim = 0;
    std::vector<ItemNode> d_list{};
};
KORIVAN_RECORD(SCMD12016, a_id, b_hp, c_hplim, d_list);

struct SCMD13016 {
    Int32 a_id{};
    Int32 b_hp{};
    Int32 c_mp{};
};
KORIVAN_RECORD(SCMD13016, a_id, b_hp, c_mp);

/// A monster's health: silently as 12081, with a number as 12082.
struct SCMD12081 {
    int a_id = 0;
    int b_hp = 0;
};
KORIVAN_RECORD(SCMD12081, a_id, b_hp);

struct SCMD12083 {
    int a_id = 0;
    int b_hp = 0;
    int c_maxHp = 0;
    std::string d_name{};
};
KORIVAN_RECORD(SCMD12083, a_id, b_hp, c_maxHp, d_name);

struct SCMD12084 {
    Int32 a_monsterId{};
    std::vector<MonsterValueNode> b_list{};
};
KORIVAN_RECORD(SCMD12084, a_monsterId, b_list);

// How players look.

/// A player mounts or, with type 0, dismounts.
struct SCMD12010 {
    int a_id = 0;
    Int16 c_speed{};
    int d_typeId = 0;
    int e_id = 0;
    Int8 f_level{};
};
KORIVAN_RECORD(SCMD12010, a_id, c_speed, d_typeId, e_id, f_level);

/// The team leader's flag.
struct SCMD12018 {
    int a_id = 0;
    Int8 b_code{};
};
KORIVAN_RECORD(SCMD12018, a_id, b_code);

struct SCMD12021 {
    Int32 a_id{};
    Int32 b_evil{};
};
KORIVAN_RECORD(SCMD12021, a_id, b_evil);

/// A pet comes out or, with state 0, goes.
struct SCMD12031 {
    Int16 a_petState{};
    Int32 b_playerId{};
    Int32 c_petId{};
    std::string d_petName{};
    Int16 e_colorType{};
    Int32 f_petUrlId{};
    Int16 g_petGrow{};
    Int8 g_petQuality{};
};
KORIVAN_RECORD(SCMD12031, a_petState, b_playerId, c_petId, d_petName, e_colorType, f_petUrlId, g_petGrow,
               g_petQuality);

/// One glow of a player's equipment.
struct SCMD12032 {
    int a_id = 0;
    Int8 b_type{};
    Int16 c_value{};
};
KORIVAN_RECORD(SCMD12032, a_id, b_type, c_value);

struct SCMD12041 {
    Int32 a_playerId{};
    Int8 b_isDart{};
};
KORIVAN_RECORD(SCMD12041, a_playerId, b_isDart);

/// Several values of a player's look.
struct SCMD12042 {
    int a_id = 0;
    std::vector<ValueNode> b_list{};
};
KORIVAN_RECORD(SCMD12042, a_id, b_list);

struct SCMD12043 {
    Int32 a_playerId{};
    std::vector<CharmNode> b_charmTitleId{};
};
KORIVAN_RECORD(SCMD12043, a_playerId, b_charmTitleId);

struct SCMD12044 {
    int a_id = 0;
    std::string b_name{};
};
KORIVAN_RECORD(SCMD12044, a_id, b_name);

/// The NPC that a player escorts.
struct SCMD12051 {
    Int32 a_playerId{};
    Int32 b_npcId{};
    std::string c_npcName{};
};
KORIVAN_RECORD(SCMD12051, a_playerId, b_npcId, c_npcName);

/// A player is given a present.
struct SCMD12061 {
    int a_playerID = 0;
    int b_goodsID = 0;
};
KORIVAN_RECORD(SCMD12061, a_playerID, b_goodsID);

struct SCMD12066 {
    Int32 a_playerId{};
    Int32 b_deform{};
};
KORIVAN_RECORD(SCMD12066, a_playerId, b_deform);

struct SCMD12075 {
    Int32 a_id{};
    std::string b_peiou{};
};
KORIVAN_RECORD(SCMD12075, a_id, b_peiou);

struct SCMD47014 {
    Int32 a_playerId{};
    Int8 b_siegeState{};
};
KORIVAN_RECORD(SCMD47014, a_playerId, b_siegeState);

// Sitting and cultivating.

/// The answer to the sit toggle; any other code is a refusal.
struct SCMD13015 {
    static constexpr int kStood = 0;
    static constexpr int kSat = 6;

    int a_id = 0;
    Int8 b_code{};
};
KORIVAN_RECORD(SCMD13015, a_id, b_code);

/// A player's practice.
struct SCMD12090 {
    static constexpr int kEnded = 0;
    static constexpr int kPractising = 7;

    int a_id = 0;
    Int8 b_code{};
};
KORIVAN_RECORD(SCMD12090, a_id, b_code);

/// A player's double cultivation.
struct SCMD13047 {
    static constexpr int kEnded = 6;
    static constexpr int kStarted = 10;

    Int32 a_id{};
    Int8 b_reslut{};
    Int16 c1_playerX{};
    Int16 c2_playerY{};
};
KORIVAN_RECORD(SCMD13047, a_id, b_reslut, c1_playerX, c2_playerY);

// What lies about.

/// A boss's drop.
struct SCMD12017 {
    int a_id = 0;
    Int16 b_time{}; ///< seconds on the floor
    Int16 c_x{};
    Int16 d_y{};
};
KORIVAN_RECORD(SCMD12017, a_id, b_time, c_x, d_y);

/// A drop is gone.
struct SCMD12019 {
    int a_id = 0;
};
KORIVAN_RECORD(SCMD12019, a_id);

struct SCMD12117Node {
    Int32 a_dropId{};
    Int32 b_goodId{};
    Int16 c_positionX{};
    Int16 d_positionY{};
};
KORIVAN_RECORD(SCMD12117Node, a_dropId, b_goodId, c_positionX, d_positionY);

/// Items are dropped.
struct SCMD12117 {
    static constexpr int kOnTheFloor = 1;

    Int8 a_type{}; ///< with any other type they fly into the bag
    std::vector<SCMD12117Node> b_goodsList{};
};
KORIVAN_RECORD(SCMD12117, a_type, b_goodsList);

struct IconNode {
    int a_id = 0;
    Int8 b_icon{};
};
KORIVAN_RECORD(IconNode, a_id, b_icon);

/// The icons over NPCs.
struct SCMD12020 {
    std::vector<IconNode> a_list{};
};
KORIVAN_RECORD(SCMD12020, a_list);

/// The mysterious shopkeeper appears.
struct SCMD32002 {};
KORIVAN_RECORD(SCMD32002);

/// An ore body appears.
struct SCMD12200 {
    int a_id = 0;
    Int16 b_x{};
    Int16 c_y{};
};
KORIVAN_RECORD(SCMD12200, a_id, b_x, c_y);

struct SCMD12201 {
    int a_id = 0;
};
KORIVAN_RECORD(SCMD12201, a_id);

/// Picks up a crystal.
struct CCMD12302 {
    Int16 a_id{};
};
KORIVAN_RECORD(CCMD12302, a_id);

struct SCMD12302 {
    static constexpr int kPicked = 1;
    static constexpr int kAlreadyTaken = 4;

    Int8 a_errorCode{};
    int b_goodsId = 0;
    Int16 c_jewelID{};
};
KORIVAN_RECORD(SCMD12302, a_errorCode, b_goodsId, c_jewelID);

} // namespace korivan
