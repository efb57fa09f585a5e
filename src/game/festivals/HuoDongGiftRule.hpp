/// The gift tables that are built into the client: the names and rewards of mount stages and qualities, of
/// magic-weapon colours and ranks, of VIP cards and of whole-body strengthening.
#pragma once

#include "base/Instances.hpp"
#include "game/festivals/HuoDongItemVO.hpp"

#include <string>
#include <vector>

namespace korivan {

/// Each panel says how it indexes them. An index outside a table reads as an empty name or an empty group.
class HuoDongGiftRule : public Object, public Single<HuoDongGiftRule> {
public:
    HuoDongGiftRule();

    /// Mount stage s at s - 1.
    std::vector<std::string> horseStateList;
    std::vector<HuoDongGifts> horseStateGifts;
    /// Mount quality s at s (markup); its gift at s - 1.
    std::vector<std::string> horseColorList;
    std::vector<HuoDongGifts> horseColorGifts;
    /// Magic-weapon colour grade g at g, 1 to 5.
    std::vector<std::string> subweaponColor;
    std::vector<HuoDongGifts> subweaponColorGifts;
    /// Magic-weapon rank r at r - 1, 1 to 7.
    std::vector<std::string> subweaponRank;
    std::vector<HuoDongGifts> subweaponRankGifts;
    /// The VIP week, month, quarter and half-year packs.
    std::vector<HuoDongGifts> vipGiftList;
    /// Whole-body strengthening +5, +7, +8, +9 and +10.
    std::vector<HuoDongGifts> linggenGifts;
};

/// The entry at `index`, or an empty one.
const std::string& nameAt(const std::vector<std::string>& names, long long index);
const HuoDongGifts& giftsAt(const std::vector<HuoDongGifts>& groups, long long index);

} // namespace korivan
