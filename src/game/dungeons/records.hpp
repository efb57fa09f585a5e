/// The wire records of the dungeons.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// The stage of the story dungeon: 1 to 3, or 4 when all monsters are cleared.
struct SCMD31010 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD31010, a_result);

/// One exit that the story dungeon gives the current scene.
struct SCMDTELEPORT {
    Int8 a_id{}; ///< The exit's key in the scene.
    Int32 b_sceneId{};
    std::string c_sceneName;
    Int32 d_x{}; ///< Tiles.
    Int32 e_y{};
};
KORIVAN_RECORD(SCMDTELEPORT, a_id, b_sceneId, c_sceneName, d_x, e_y);

/// The exits that replace all those of the current scene.
struct SCMD12071 {
    std::vector<SCMDTELEPORT> a_exitList;
};
KORIVAN_RECORD(SCMD12071, a_exitList);

// The trial of scene 901.

/// Whether the trial's final boss still stands: 0 dead, 1 alive.
struct SCMD12049 {
    Int8 a_alive{};
};
KORIVAN_RECORD(SCMD12049, a_alive);

/// Seconds left in the trial; 0 ends its clock.
struct SCMD12050 {
    Int16 a_time{};
};
KORIVAN_RECORD(SCMD12050, a_time);

// The solo story, Korivan传说. A chapter is named by its key, 30 to 100 in steps of 5; grades run from 0 (not
// cleared) through 1 C to 6 SSS.

/// Asks for a role's standing in the solo story.
struct CCMD35010 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD35010, a_id);

/// A role's furthest chapter, its grade there and the medal's bonuses.
struct SCMD35010 {
    Int32 a_id{};
    Int8 b_num{};
    Int8 c_grade{};
    Int32 d_attack{};
    Int32 e_hp{};
    Int32 f_mp{};
    Int32 g_defense{};
    Int32 h_resistance{};
};
KORIVAN_RECORD(SCMD35010, a_id, b_num, c_grade, d_attack, e_hp, f_mp, g_defense, h_resistance);

/// Asks for the page of one chapter.
struct CCMD35011 {
    Int32 a_id{};
    Int8 b_num{};
};
KORIVAN_RECORD(CCMD35011, a_id, b_num);

/// The reward of one grade of a chapter.
struct SCMD35011Node {
    Int8 a_grade{};
    Int32 b_exp{};
    Int32 c_spirit{};
    Int32 d_xiuwei{};
    Int32 e_lockCopper{};
    Int32 f_goodsId{}; ///< 0 for none.
    Int16 g_goodsNum{};
};
KORIVAN_RECORD(SCMD35011Node, a_grade, b_exp, c_spirit, d_xiuwei, e_lockCopper, f_goodsId, g_goodsNum);

/// The page of one chapter: limits, fight values, best grades, the state of each grade's reward, the rewards
/// and the chapter medal's bonuses.
struct SCMD35011 {
    Int32 a_id{};
    Int8 b_num{};
    Int8 c_maxNum{}; ///< The furthest chapter open to the player.
    Int32 d_currentRole{};
    Int32 e_currentPet{};
    Int32 f_currentHorse{};
    Int16 g_time{}; ///< Seconds.
    Int32 h_recommendRole{};
    Int32 i_recommendPet{};
    Int32 j_recommendHorse{};
    Int8 k_maxGrade{};
    Int32 l_selfTime{};
    std::string m_maxGradeName;
    Int32 n_maxGradeTime{};
    // 0 not attained, 1 claimable, 2 claimed.
    Int8 o_grade_c{};
    Int8 p_grade_b{};
    Int8 q_grade_a{};
    Int8 r_grade_s{};
    Int8 s_grade_ss{};
    Int8 t_grade_sss{};
    std::vector<SCMD35011Node> u_array; ///< By grade, from C.
    Int32 v_attack{};
    Int32 w_hp{};
    Int32 x_mp{};
    Int32 y_defence{};
    Int32 z_resistance{};
};
KORIVAN_RECORD(SCMD35011, a_id, b_num, c_maxNum, d_currentRole, e_currentPet, f_currentHorse, g_time,
               h_recommendRole, i_recommendPet, j_recommendHorse, k_maxGrade, l_selfTime, m_maxGradeName,
               n_maxGradeTime, o_grade_c, p_grade_b, q_grade_a, r_grade_s, s_grade_ss, t_grade_sss, u_array,
               v_attack, w_hp, x_mp, y_defence, z_resistance);

/// Seconds left in the running chapter; a negative value stops its clock.
struct SCMD35012 {
    Int32 a_time{};
};
KORIVAN_RECORD(SCMD35012, a_time);

/// The score of a finished run, shown when the result screen is due.
struct SCMD35013 {
    Int8 a_num{};
    Int32 b_time{};
    Int32 c_timePoint{};
    Int32 d_hp{};
    Int32 e_hpPoint{};
    Int32 f_totalPoint{};
    Int8 g_grade{}; ///< 0 or less: not cleared.
};
KORIVAN_RECORD(SCMD35013, a_num, b_time, c_timePoint, d_hp, e_hpPoint, f_totalPoint, g_grade);

/// Claims the reward of one grade of a chapter.
struct CCMD35014 {
    Int8 a_num{};
    Int8 b_grade{};
};
KORIVAN_RECORD(CCMD35014, a_num, b_grade);

struct SCMD35014 {
    Int8 a_num{};
    Int8 b_grade{};
    Int16 c_result{};
};
KORIVAN_RECORD(SCMD35014, a_num, b_grade, c_result);

/// Kills in a row.
struct SCMD35015 {
    Int32 a_count{};
};
KORIVAN_RECORD(SCMD35015, a_count);

/// 1 plays the chapter's opening dialogue, 2 its closing one, 4 shows the result screen.
struct SCMD35016 {
    Int8 a_num{};
    Int8 b_state{};
};
KORIVAN_RECORD(SCMD35016, a_num, b_state);

/// The wind: 0 calm, 1 east, 2 south, 3 west, 4 north.
struct SCMD35017 {
    Int8 a_wind{};
};
KORIVAN_RECORD(SCMD35017, a_wind);

// The layered dungeons.

/// The layer the player is on and what it has brought so far.
struct SCMD35000 {
    Int8 a_result{}; ///< The layer's number, not a result code.
    Int16 b_honor{};
    Int32 c_exp{};
    Int32 d_sprite{};
};
KORIVAN_RECORD(SCMD35000, a_result, b_honor, c_exp, d_sprite);

/// Leaving the dungeon: 1 done, 2 the server is busy.
struct SCMD35001 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD35001, a_result);

/// A layer's previous best player, shown as a statue.
struct SCMDLordInfo {
    Int16 a_level{};
    Int8 b_realmId{}; ///< 1 人, 2 仙, 3 妖, 100 none yet.
    Int8 c_classes{}; ///< 0 keeps the placeholder figure.
    Int8 d_sex{};
    Int8 e_glowType{}; ///< By its tens digit.
    std::string f_name;
    std::string g_guild;
};
KORIVAN_RECORD(SCMDLordInfo, a_level, b_realmId, c_classes, d_sex, e_glowType, f_name, g_guild);

/// In the order of the layer's statue spots.
struct SCMD35002 {
    std::vector<SCMDLordInfo> a_records;
};
KORIVAN_RECORD(SCMD35002, a_records);

/// The paid jump: the target scene's id minus 1000.
struct CCMD35003 {
    Int16 a_target{};
};
KORIVAN_RECORD(CCMD35003, a_target);

/// 0 cannot jump there, 1 too few ingots, 2 done, 3 no jumps left; `b_less` is the balance after 1 and 2.
struct SCMD35003 {
    Int8 a_result{};
    Int32 b_less{};
};
KORIVAN_RECORD(SCMD35003, a_result, b_less);

/// Seconds left and seconds spent on the current layer.
struct SCMD35004 {
    Int32 a_time{};
    Int32 b_total{};
};
KORIVAN_RECORD(SCMD35004, a_time, b_total);

/// The player's honour total.
struct SCMD35005 {
    Int32 a_honor{};
};
KORIVAN_RECORD(SCMD35005, a_honor);

/// One value of a demon tower run has changed.
struct SCMD43000 {
    /// 0 the wave attacking, 1 the mana, 2 the merit of the run, 3 the guards out.
    Int8 a_type{};
    Int32 b_value{};
};
KORIVAN_RECORD(SCMD43000, a_type, b_value);

/// The state of a demon tower run.
struct SCMD43001 {
    /// The wave attacking; 0 before the first.
    Int8 a_total{};
    /// Seconds to the next wave.
    Int8 b_less{};
    Int32 c_mana{};
    Int32 d_point{};
    /// Guards out, 0 to 3.
    Int8 e_called{};
};
KORIVAN_RECORD(SCMD43001, a_total, b_less, c_mana, d_point, e_called);

/// Leaves the demon tower.
struct CCMD43002 {
    /// 0 after a run of fewer than 71 waves, 1 after one of 71 or more, 2 before the end.
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD43002, a_type);

/// A demon tower run has ended.
struct SCMD43003 {
    /// Waves resisted.
    Int8 a_total{};
    Int32 b_exp{};
    Int32 c_sprite{};
    Int32 d_point{};
};
KORIVAN_RECORD(SCMD43003, a_total, b_exp, c_sprite, d_point);

/// The levels of the four tower skills.
struct SCMD43004 {
    /// The binding rope.
    Int8 a_key{};
    Int8 b_skill1{};
    Int8 c_skill2{};
    Int8 d_skill3{};
    Int8 e_current{};
};
KORIVAN_RECORD(SCMD43004, a_key, b_skill1, c_skill2, d_skill3, e_current);

/// Uses a tower skill.
struct CCMD43005 {
    /// 0 the rope, 1 to 3 the guards.
    Int8 a_skill{};
};
KORIVAN_RECORD(CCMD43005, a_skill);

struct SCMD43005 {
    Int8 a_result{};
    Int8 b_skill{};
};
KORIVAN_RECORD(SCMD43005, a_result, b_skill);

/// Upgrades a tower skill.
struct CCMD43006 {
    Int8 a_skill{};
};
KORIVAN_RECORD(CCMD43006, a_skill);

struct SCMD43006 {
    Int8 a_result{};
    Int8 b_skill{};
    Int8 c_level{};
};
KORIVAN_RECORD(SCMD43006, a_result, b_skill, c_level);

/// The player's demon tower merit.
struct SCMD43007 {
    Int32 a_total{};
};
KORIVAN_RECORD(SCMD43007, a_total);

/// The result of calling the next wave at once.
struct SCMD43008 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD43008, a_result);

/// Starts the solo demon tower from a wave: 1, 20, 30 or 40.
struct CCMD43009 {
    Int8 a_level{};
};
KORIVAN_RECORD(CCMD43009, a_level);

/// One row of the demon tower's solo ranking.
struct DemonTowerOrderData {
    Int16 a_order{};
    std::string b_roleName;
    /// Waves resisted.
    Int8 c_total{};
    Int32 d_point{};
    /// Mana left.
    Int32 e_mana{};
};
KORIVAN_RECORD(DemonTowerOrderData, a_order, b_roleName, c_total, d_point, e_mana);

/// The demon tower's solo ranking and the reward of the last settlement.
struct SCMD22018 {
    int a_curOrder{};
    /// Seconds left to claim.
    int b_timeToGet{};
    int c_preOrder{};
    int d_preLingli{};
    int e_preLockCopper{};
    std::vector<DemonTowerOrderData> f_orderList;
};
KORIVAN_RECORD(SCMD22018, a_curOrder, b_timeToGet, c_preOrder, d_preLingli, e_preLockCopper, f_orderList);

/// The result of claiming the ranking reward.
struct SCMD22019 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD22019, a_result);

} // namespace korivan
