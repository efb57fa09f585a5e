/// The wire records of buying.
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

} // namespace korivan
