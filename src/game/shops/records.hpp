/// The wire records of the mall, the NPC shops, the special shops and the VIP windows.
#pragma once

#include "game/items/records.hpp"

namespace korivan {

/// Asks for the offers of one tab of a shop.
struct CCMD15013 {
    Int16 a_shopSort{};
    Int16 b_shopType{};
};
KORIVAN_RECORD(CCMD15013, a_shopSort, b_shopType);

/// An offer in a shop's list.
struct SCMDShopListNew {
    int a_typeID = 0;
    Int16 b_goodsLeft{};
    int c_leftTime = 0; ///< seconds; negative once the offer is over
};
KORIVAN_RECORD(SCMDShopListNew, a_typeID, b_goodsLeft, c_leftTime);

/// The offers of one tab of a shop.
struct SCMD15013 {
    /// The tab of the mall that the fashion collection shows.
    static constexpr int kCollectionTab = 10;

    Int16 a_shopSort{}; ///< 1 the mall, else the keeper's NPC id
    Int16 b_shopType{};
    std::vector<SCMDShopListNew> c_shopGoods{};
    Int8 d_result{};
};
KORIVAN_RECORD(SCMD15013, a_shopSort, b_shopType, c_shopGoods, d_result);

/// Buys from the mall or a special shop.
struct CCMD15020 {
    int a_id = 0; ///< the template
    Int16 b_num{};
    Int16 c_shopID{};
    Int16 d_shopTypeID{}; ///< the tab
};
KORIVAN_RECORD(CCMD15020, a_id, b_num, c_shopID, d_shopTypeID);

/// The outcome of a purchase, with the money afterwards.
struct SCMD15020 {
    static constexpr int kMall = 1;
    static constexpr int kBattlefieldShop = 10219;

    Int16 a_result{};
    int b_type = 0; ///< the template bought
    Int16 c_num{};
    Int16 d_shopID{};
    int e0_copper = 0;
    int e1_lockCopper = 0;
    int f_silver = 0;
    int g0_gold = 0;
    int g1_jifen = 0;
    std::vector<SCMDGoodsListLite> h_goodsList{}; ///< the new backpack entries
};
KORIVAN_RECORD(SCMD15020, a_result, b_type, c_num, d_shopID, e0_copper, e1_lockCopper, f_silver, g0_gold,
               g1_jifen, h_goodsList);

/// Searches the mall; the text is never empty.
struct CCMD15034 {
    std::string a_searchTxt{};
};
KORIVAN_RECORD(CCMD15034, a_searchTxt);

/// One hit of a mall search.
struct ShopSearchGood {
    int a_id = 0;           ///< the template
    Int16 b_mallNodeType{}; ///< the tab that sells it; 6 marks a flash-sale good
};
KORIVAN_RECORD(ShopSearchGood, a_id, b_mallNodeType);

/// What a mall search found.
struct SCMD15034 {
    static constexpr int kFound = 1;

    Int16 a_result{}; ///< 1 when anything was found
    std::vector<ShopSearchGood> b_goodsArray{};
};
KORIVAN_RECORD(SCMD15034, a_result, b_goodsArray);

/// The player's points, pushed whenever they change.
struct SCMD13054 {
    int a_jifen = 0;
};
KORIVAN_RECORD(SCMD13054, a_jifen);

/// One line of an NPC shop's purchase or sale.
struct CCMDItem {
    Int32 a_goodId{}; ///< the template when buying, the bag item when selling
    Int16 b_count{};  ///< at least 1
};
KORIVAN_RECORD(CCMDItem, a_goodId, b_count);

/// Buys goods from an NPC for copper or bound copper.
struct CCMD15071 {
    Int16 a_npcType{};
    Int16 b_npcSubtype{}; ///< 1 copper, 2 bound copper
    std::vector<CCMDItem> c_records{};
};
KORIVAN_RECORD(CCMD15071, a_npcType, b_npcSubtype, c_records);

/// The outcome of a purchase from an NPC.
struct SCMD15071 {
    static constexpr int kBoundCopper = 2;

    Int16 a_result{};     ///< 1 bought; 0 failed; 2 goods not found; 3 money short; 4 bag full
    Int16 b_copperType{}; ///< 2 when `c_copper` is bound copper
    Int32 c_copper{};     ///< the new amount of that currency
};
KORIVAN_RECORD(SCMD15071, a_result, b_copperType, c_copper);

/// Sells bag items to the NPC whose shop is open.
struct CCMD15072 {
    std::vector<CCMDItem> a_records{};
};
KORIVAN_RECORD(CCMD15072, a_records);

/// The outcome of a sale.
struct SCMD15072 {
    Int16 a_result{}; ///< 1 sold
    Int16 b_copperType{};
    Int32 c_copper{};
};
KORIVAN_RECORD(SCMD15072, a_result, b_copperType, c_copper);

/// The mysterious shop's stock of one good changed.
struct SCMD15141 {
    Int32 a_goodId{};
    Int16 b_leftNum{};
};
KORIVAN_RECORD(SCMD15141, a_goodId, b_leftNum);

/// The free teleports left today; the request has no body.
struct SCMD13031 {
    Int16 a_leftTimes{};
};
KORIVAN_RECORD(SCMD13031, a_leftTimes);

/// Pushed when the VIP status has run out.
struct SCMD13032 {
    static constexpr int kOver = 1;

    Int8 a_isVIPOver{};
};
KORIVAN_RECORD(SCMD13032, a_isVIPOver);

} // namespace korivan
