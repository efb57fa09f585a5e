/// The wire records of picking up loot, and the notices of what was gained.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Asks what a loot pack holds.
struct CCMD15002 {
    int a_id = 0; ///< the floor item
};
KORIVAN_RECORD(CCMD15002, a_id);

/// An entry of a loot pack.
struct DropNode {
    int a_id = 0; ///< the template
    Int16 b_count{};
};
KORIVAN_RECORD(DropNode, a_id, b_count);

/// The contents of a loot pack.
struct SCMD15002 {
    static constexpr int kFailed = 0;
    static constexpr int kListed = 1;
    static constexpr int kGone = 4;

    Int16 a_state{};
    int b_itemId = 0; ///< the pack
    std::vector<DropNode> c_list{};
};
KORIVAN_RECORD(SCMD15002, a_state, b_itemId, c_list);

/// Picks one item, out of a loot pack or off the floor.
struct CCMD15053 {
    int a_packId = 0; ///< the floor item
    int b_itemId = 0; ///< the template
};
KORIVAN_RECORD(CCMD15053, a_packId, b_itemId);

/// The outcome of a pick.
struct SCMD15053 {
    static constexpr int kFailed = 0;
    static constexpr int kPicked = 1;
    static constexpr int kPackGone = 2;
    static constexpr int kNotYours = 3;
    static constexpr int kItemGone = 4;
    static constexpr int kBagFull = 5;

    Int16 a_state{};
    int b_packId = 0;
    int c_itemId = 0;
};
KORIVAN_RECORD(SCMD15053, a_state, b_packId, c_itemId);

/// Somebody picked an item up.
struct SCMD15110 {
    int a_id = 0;               ///< the template
    std::string b_playerName{}; ///< empty: the own player
};
KORIVAN_RECORD(SCMD15110, a_id, b_playerName);

/// An entry of a gain notice.
struct SCMDShopList {
    int a_typeID = 0;
    Int16 b_goodsLeft{}; ///< how many were gained
};
KORIVAN_RECORD(SCMDShopList, a_typeID, b_goodsLeft);

/// Items were gained.
struct SCMD15018 {
    std::vector<SCMDShopList> a_array{};
};
KORIVAN_RECORD(SCMD15018, a_array);

} // namespace korivan
