/// The wire records of the equipment workshop: strengthening, gems, appraisal, enchanting, fusion and the
/// rest.
///
/// Replies share their first result codes: 1 success, 0 the attempt failed, 2 no such item, 3 not the
/// player's, 4 not in a valid position. An auto-buy flag is 1 when the server is to buy the missing material.
#pragma once

#include "game/items/records.hpp"
#include "game/shops/records.hpp"
#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

// Elements.

/// An item placed as material, and how many of it.
struct GoodNode {
    int a_goodId = 0;
    Int16 b_count{};
};
KORIVAN_RECORD(GoodNode, a_goodId, b_count);

/// The workshop counters of one piece of equipment.
struct SCMDEquipList {
    int a_id = 0;
    Int16 b_holds{};
    Int16 c_strengthen{};
    Int16 d_failAddedProb{}; ///< failure bonus to the success rate
    Int16 e_unCheckNum{};    ///< properties not yet appraised
    Int16 f_embedStoneNum{};
};
KORIVAN_RECORD(SCMDEquipList, a_id, b_holds, c_strengthen, d_failAddedProb, e_unCheckNum, f_embedStoneNum);

/// An item and its bind state.
struct SCMDGoodsProp {
    int a_id = 0;
    Int16 b_isBind{};
};
KORIVAN_RECORD(SCMDGoodsProp, a_id, b_isBind);

/// A material that a decomposition gives.
struct DecomposeItem {
    int a_goodsId = 0; ///< template
    Int16 b_goodsNum{};
    Int8 c_isBand{};
};
KORIVAN_RECORD(DecomposeItem, a_goodsId, b_goodsNum, c_isBand);

/// A bless crystal or removal charm placed, and how many of it.
struct BlessRingNode {
    int a_goodId = 0;
    int b_count = 0;
};
KORIVAN_RECORD(BlessRingNode, a_goodId, b_count);

// Requests.

/// Asks how a piece of equipment would be at its highest level; answered by a detail record.
struct CCMD15006 {
    int a_goodsId = 0;
};
KORIVAN_RECORD(CCMD15006, a_goodsId);

/// Asks for the workshop counters of the equipment of a place.
struct CCMD15014 {
    Int8 type{}; ///< 1 worn, 4 backpack
};
KORIVAN_RECORD(CCMD15014, type);

/// Asks for bind states.
struct CCMD15015 {
    Int16 a_pos{}; ///< always 1
};
KORIVAN_RECORD(CCMD15015, a_pos);

/// Purifies a gold item to purple.
struct CCMD15057 {
    int a_equipId = 0;
    std::vector<GoodNode> b_stoneArr{};
};
KORIVAN_RECORD(CCMD15057, a_equipId, b_stoneArr);

/// Previews or carries out a decomposition.
struct CCMD15058 {
    Int8 a_type{}; ///< 0 preview, 1 decompose
    std::vector<int> b_items{};
};
KORIVAN_RECORD(CCMD15058, a_type, b_items);

/// Sublimes two purple suit pieces and a gold piece into the purple piece of the gold piece's place; sent as
/// 15060 it asks for a preview of that piece.
struct CCMD15061 {
    int a_suitGoodId1 = 0;
    int b_suitGoodId2 = 0;
    int c_goldGoodId = 0;
};
KORIVAN_RECORD(CCMD15061, a_suitGoodId1, b_suitGoodId2, c_goldGoodId);

/// Composes materials by formula.
struct CCMD15059 {
    Int8 a_formulaId{}; ///< only the low 8 bits travel
    Int16 b_composeTimes{};
};
KORIVAN_RECORD(CCMD15059, a_formulaId, b_composeTimes);

/// Strengthens a piece of equipment. Pairs without a charm are 0 and 0.
struct CCMD15062 {
    int a_gId = 0;
    int b_strengthenStoneId = 0; ///< 0 when none is placed
    int c0_luckyStoneId1 = 0;
    Int16 c1_luckyStoneNum1{};
    int d0_luckyStoneId2 = 0;
    Int16 d1_luckyStoneNum2{};
    int e0_luckyStoneId3 = 0;
    Int16 e1_luckyStoneNum3{};
    int f0_luckyStoneId4 = 0;
    Int16 f1_luckyStoneNum4{};
    int g_luckyCharm = 0; ///< the protection charm, 0 when none
    int h0_typeId = 0;    ///< the stone to buy
    Int8 h1_isAuto{};
};
KORIVAN_RECORD(CCMD15062, a_gId, b_strengthenStoneId, c0_luckyStoneId1, c1_luckyStoneNum1, d0_luckyStoneId2,
               d1_luckyStoneNum2, e0_luckyStoneId3, e1_luckyStoneNum3, f0_luckyStoneId4, f1_luckyStoneNum4,
               g_luckyCharm, h0_typeId, h1_isAuto);

/// Opens a hole.
struct CCMD15063 {
    int a_id = 0;
    int b_perforatedStoneId = 0; ///< 0 when auto-buy stands in for it
    int c_stoneTypeId = 0;
    Int8 d_isAuto{};
};
KORIVAN_RECORD(CCMD15063, a_id, b_perforatedStoneId, c_stoneTypeId, d_isAuto);

/// Composes gems.
struct CCMD15064 {
    int a_luckycharmId = 0;
    int b0_typeId = 0;     ///< the gems
    int b1_runeTypeId = 0; ///< the charm placed, or the one to buy
    Int8 b2_auto{};
    std::vector<GoodNode> c_goods{};
};
KORIVAN_RECORD(CCMD15064, a_luckycharmId, b0_typeId, b1_runeTypeId, b2_auto, c_goods);

/// Inlays a gem.
struct CCMD15065 {
    int a_id = 0;
    int b0_stoneId = 0;
    int b1_runeType = 0; ///< the charm to buy, with auto-buy
    Int8 b2_auto{};
    std::vector<GoodNode> c_goods{};
};
KORIVAN_RECORD(CCMD15065, a_id, b0_stoneId, b1_runeType, b2_auto, c_goods);

/// Removes an inlaid gem.
struct CCMD15066 {
    int a_equipId = 0;
    int b0_stoneId = 0; ///< template of the gem
    int b1_RuneTypeId = 0;
    Int8 b2_isAuto{};
    std::vector<GoodNode> c_luckycharmArray{};
};
KORIVAN_RECORD(CCMD15066, a_equipId, b0_stoneId, b1_RuneTypeId, b2_isAuto, c_luckycharmArray);

/// Appraises the hidden properties.
struct CCMD15068 {
    int a_equipId = 0;
    int b_stoneId = 0; ///< 0 when auto-buy stands in for it
    int c_typeId = 0;
    Int8 d_isAuto{};
};
KORIVAN_RECORD(CCMD15068, a_equipId, b_stoneId, c_typeId, d_isAuto);

/// Cultivates a weapon.
struct CCMD15069 {
    int a_equipId = 0;
    Int8 b_upgradeType{}; ///< 1 one level, 2 as high as it goes
};
KORIVAN_RECORD(CCMD15069, a_equipId, b_upgradeType);

/// Fuses two weapons; the first is consumed.
struct CCMD15070 {
    int a_equipId1 = 0;
    int b_equipId2 = 0;
};
KORIVAN_RECORD(CCMD15070, a_equipId1, b_equipId2);

/// Previews a fusion.
struct CCMD15074 {
    int a_good1 = 0;
    int b_good2 = 0;
};
KORIVAN_RECORD(CCMD15074, a_good1, b_good2);

/// Repairs a fragment by extracting materials.
struct CCMD15081 {
    int a_yuID = 0;
    std::vector<int> b_materialArr{};
};
KORIVAN_RECORD(CCMD15081, a_yuID, b_materialArr);

/// Re-rolls a fashion piece, or previews it.
struct CCMD15130 {
    Int32 a_itemId{};
    Int32 b_stoneId{};
    Int8 c_isReview{}; ///< 1 preview, 2 execute
    int d_typeId = 0;
    Int8 e_isAuto{};
};
KORIVAN_RECORD(CCMD15130, a_itemId, b_stoneId, c_isReview, d_typeId, e_isAuto);

/// Keeps or drops a re-roll.
struct CCMD15131 {
    Int32 a_itemId{};
    Int8 b_type{};
};
KORIVAN_RECORD(CCMD15131, a_itemId, b_type);

/// Refines a piece of the demon-suppressing suit into its next level, or previews the result.
struct CCMD15075 {
    int a_equipId = 0;
    Int8 b_operaType{}; ///< 1 preview, 2 execute
    std::vector<CCMDItem> c_meterialArr{};
};
KORIVAN_RECORD(CCMD15075, a_equipId, b_operaType, c_meterialArr);

/// Blesses a ring, or removes its blessing.
struct CCMD15132 {
    int a_ringId = 0;
    Int8 b_blessType{}; ///< 1 bless, 2 remove
    std::vector<BlessRingNode> c_luckycharmArr{};
};
KORIVAN_RECORD(CCMD15132, a_ringId, b_blessType, c_luckycharmArr);

/// Enchants, or asks for an enchant result that still waits for the player's choice.
struct CCMD15133 {
    int a_equipId = 0;
    int b0_stoneId = 0;
    int b1_stoneTypeId = 0;
    Int8 b2_auto{};
    Int8 c_operaType{}; ///< 1 enchant, 2 ask
    std::vector<SCMDProperLite> d_lockPropArr{};
};
KORIVAN_RECORD(CCMD15133, a_equipId, b0_stoneId, b1_stoneTypeId, b2_auto, c_operaType, d_lockPropArr);

/// Keeps the current properties or takes the new enchant result.
struct CCMD15134 {
    int a_goodsId = 0;
    Int8 b_operaType{}; ///< 0 keep, 1 replace
};
KORIVAN_RECORD(CCMD15134, a_goodsId, b_operaType);

// Replies.

/// The equipment at its highest level, and the weapon that a fusion would give (template 0: nothing).
using SCMD15006 = SCMD15000;
using SCMD15074 = SCMD15000;
/// The piece that a sublimation would give.
using SCMD15060 = SCMD15000;

struct SCMD15014 {
    std::vector<SCMDEquipList> a_Equip{};
};
KORIVAN_RECORD(SCMD15014, a_Equip);

/// The client keeps nothing of it.
struct SCMD15015 {
    Int16 a_pos{};
    std::vector<SCMDGoodsProp> b_goodsArray{};
};
KORIVAN_RECORD(SCMD15015, a_pos, b_goodsArray);

/// Purifying.
struct SCMD15057 {
    Int8 a_resultCode{};
    int b_copper = 0;
    int c_lockCopper = 0;
};
KORIVAN_RECORD(SCMD15057, a_resultCode, b_copper, c_lockCopper);

/// Decomposition, or its preview.
struct SCMD15058 {
    Int8 a_result{};
    Int8 b_type{}; ///< 0 preview
    int c_cost = 0;
    Int8 d_success{}; ///< percent
    std::vector<DecomposeItem> e_mtArray{};
};
KORIVAN_RECORD(SCMD15058, a_result, b_type, c_cost, d_success, e_mtArray);

/// Composing by formula.
struct SCMD15059 {
    Int8 a_result{};
    Int16 b_succNum{};
    Int16 c_failNum{};
};
KORIVAN_RECORD(SCMD15059, a_result, b_succNum, c_failNum);

/// Sublimation.
struct SCMD15061 {
    Int8 a_resultCode{};
};
KORIVAN_RECORD(SCMD15061, a_resultCode);

/// Strengthening.
struct SCMD15062 {
    Int16 a_state{};
    int b_id = 0;
    Int16 c_newLevel{}; ///< 0: none given
    int d0_newMoney = 0;
    int d1_newBindMoney = 0;
    Int16 e0_strengthenStoneNewCount{};
    Int16 e1_failAdded{};
    int f0_luckyStoneId1 = 0;
    Int16 f1_luckyStoneNum1{};
    int g0_luckyStoneId2 = 0;
    Int16 g1_luckyStoneNum2{};
    int h0_luckyStoneId3 = 0;
    Int16 h1_luckyStoneNum3{};
    int i0_luckyStoneId4 = 0;
    Int16 i1_luckyStoneNum4{};
};
KORIVAN_RECORD(SCMD15062, a_state, b_id, c_newLevel, d0_newMoney, d1_newBindMoney, e0_strengthenStoneNewCount,
               e1_failAdded, f0_luckyStoneId1, f1_luckyStoneNum1, g0_luckyStoneId2, g1_luckyStoneNum2,
               h0_luckyStoneId3, h1_luckyStoneNum3, i0_luckyStoneId4, i1_luckyStoneNum4);

/// Perforating.
struct SCMD15063 {
    Int16 a_state{};
    int b_id = 0;
    Int16 c_newPerforatedCount{};
    Int16 d_perforatedNewCount{};
    int e0_newMoney = 0;
    int e1_lockCopper = 0;
};
KORIVAN_RECORD(SCMD15063, a_state, b_id, c_newPerforatedCount, d_perforatedNewCount, e0_newMoney,
               e1_lockCopper);

/// Gem composing.
struct SCMD15064 {
    Int16 a_state{};
    int b_id = 0;
};
KORIVAN_RECORD(SCMD15064, a_state, b_id);

/// Gem inlaying.
struct SCMD15065 {
    Int16 a_state{};
    int b_id = 0;
    int e0_newMoney = 0;
    int e1_newLockMoney = 0;
};
KORIVAN_RECORD(SCMD15065, a_state, b_id, e0_newMoney, e1_newLockMoney);

/// Gem removal.
struct SCMD15066 {
    Int16 a_state{};
    int b_id = 0;
    int c0_newMoney = 0;
    int c1_newLockMeney = 0;
    int d_newStoneId = 0;
};
KORIVAN_RECORD(SCMD15066, a_state, b_id, c0_newMoney, c1_newLockMeney, d_newStoneId);

/// Appraisal; each property with its new state.
struct SCMD15068 {
    Int16 a_result{};
    int b_equipId = 0;
    Int16 c_leftStone{};
    std::vector<SCMDProperLite> d_propArr{};
};
KORIVAN_RECORD(SCMD15068, a_result, b_equipId, c_leftStone, d_propArr);

/// Weapon cultivation.
struct SCMD15069 {
    Int16 a_result{};
    std::string b_playerLingli{}; ///< the player's spirit power, decimal text
};
KORIVAN_RECORD(SCMD15069, a_result, b_playerLingli);

/// Weapon fusion; 100 is the success of the quest's own fusion.
struct SCMD15070 {
    Int16 a_resultId{};
};
KORIVAN_RECORD(SCMD15070, a_resultId);

/// Fragment repair.
struct SCMD15081 {
    Int16 a_result{};
    int b_repairProgress = 0;
    int c_copper = 0;
    int d_lockcopper = 0;
};
KORIVAN_RECORD(SCMD15081, a_result, b_repairProgress, c_copper, d_lockcopper);

/// A fashion re-roll or its preview.
struct SCMD15130 {
    Int8 a_result{};
    Int32 b_itemId{};
    Int8 c_isUsed{};
    Int32 d_cost{};
    Int32 e_lessCopper{};
    Int32 f_lessBindCopper{};
    std::vector<SCMDProperLite> g_properites{};
};
KORIVAN_RECORD(SCMD15130, a_result, b_itemId, c_isUsed, d_cost, e_lessCopper, f_lessBindCopper, g_properites);

struct SCMD15131 {
    Int8 a_result{};
    Int32 b_itemId{};
};
KORIVAN_RECORD(SCMD15131, a_result, b_itemId);

/// Suit refining, previewed or done.
struct SCMD15075 {
    Int8 a_resultCode{};
    int b_copper = 0;
    int c_lockCopper = 0;
    Int8 d_operaType{}; ///< 1 preview, 2 execute
    /// The first is the resulting piece.
    std::vector<SCMD15000> e_goodInfoArr{};
};
KORIVAN_RECORD(SCMD15075, a_resultCode, b_copper, c_lockCopper, d_operaType, e_goodInfoArr);

/// Ring blessing or its removal.
struct SCMD15132 {
    Int8 a_result{};
    int b_ringId = 0;
    int c_newCopper = 0;
    int d_newBindCopper = 0;
    Int8 e_type{}; ///< 1 blessing, 2 removal
};
KORIVAN_RECORD(SCMD15132, a_result, b_ringId, c_newCopper, d_newBindCopper, e_type);

/// Enchanting; the rolls that wait for the player's choice.
struct SCMD15133 {
    Int8 a_resultCode{};
    int b_equipId = 0;
    Int8 c_hasUnUseProp{};
    int d_cost = 0;
    int e_copper = 0;
    int f_lockCopper = 0;
    std::vector<AttachMagicProp> g_propArr{};
};
KORIVAN_RECORD(SCMD15133, a_resultCode, b_equipId, c_hasUnUseProp, d_cost, e_copper, f_lockCopper, g_propArr);

/// Keeping or replacing an enchant result.
struct SCMD15134 {
    Int8 a_resultCode{};
    int b_goodsId = 0;
};
KORIVAN_RECORD(SCMD15134, a_resultCode, b_goodsId);

} // namespace korivan
