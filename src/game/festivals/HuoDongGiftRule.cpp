/*
 * Fills the reward tables once, in the constructor, partly from literals and partly from loops
 * that derive the counts from the stage or rank. The tables differ in whether their first entry
 * stands at 0 or 1, so a caller must shift its index to suit the table. nameAt and giftsAt do the
 * reading and absorb an index that falls outside.
 */
#include "game/festivals/HuoDongGiftRule.hpp"

#include "base/SingleGuard.hpp"

namespace korivan {
namespace {

// Mount evolution stones, mount seals, gold ingots and the lucky bags.
constexpr int kEvolutionStone = 24823;
constexpr int kMountSeal = 24824;
constexpr int kSpiritSeal = 24825;
constexpr int kSmallIngot = 28024;
constexpr int kRuyiPack = 28823;
constexpr int kSmallLuckyBag = 28836;
constexpr int kBigLuckyBag = 28837;
constexpr int kGoddessBag = 28838;
constexpr int kRoses = 28018;

} // namespace

HuoDongGiftRule::HuoDongGiftRule() {
    guardSingle(typeid(HuoDongGiftRule), "非法创建对象");
    horseStateList = {"一阶", "二阶", "三阶", "四阶", "五阶", "六阶", "七阶", "八阶", "九阶", "十阶"};
    for (int stage = 1; stage <= 10; ++stage) {
        HuoDongGifts gifts{{.id = kEvolutionStone, .num = stage * 2}, {.id = kMountSeal, .num = stage}};
        // Stage 4 gives 8 stones and 4 seals and no bag. Stage 7 adds 3 small bags to its 14
        // stones and 7 seals, and stage 8 moves on to 4 big bags.
        if (stage >= 5) {
            gifts.push_back({.id = stage >= 8 ? kBigLuckyBag : kSmallLuckyBag, .num = stage - 4});
        }
        horseStateGifts.push_back(std::move(gifts));
    }
    // The empty name at 0 lets a quality index the names directly. The gifts have no such filler:
    // quality 1 reads name 1 but gift group 0.
    horseColorList = {"", "<font color='#00FF00'>绿色</font>", "<font color='#3399FF'>蓝色</font>",
                      "<font color='#CC33FF'>紫色</font>", "<font color='#FF9900'>橙色</font>"};
    horseColorGifts = {{{.id = kMountSeal, .num = 5}},
                       {{.id = kSpiritSeal, .num = 5}, {.id = kEvolutionStone, .num = 5}},
                       {{.id = kSpiritSeal, .num = 10}, {.id = kSmallLuckyBag, .num = 2}},
                       {{.id = kSpiritSeal, .num = 20}, {.id = kBigLuckyBag, .num = 2}}};
    // The treasure's five qualities, from white to purple, at the grades 1 to 5 that the server tells.
    subweaponColor = {"", "白色", "绿色", "蓝色", "金色", "紫色"};
    // Here the gifts carry an empty group at 0 too, so that one grade indexes both tables.
    subweaponColorGifts = {{},
                           {{.id = kSmallIngot, .num = 1}},
                           {{.id = kSmallIngot, .num = 2}},
                           {{.id = kSmallIngot, .num = 3}, {.id = kRuyiPack, .num = 1}},
                           {{.id = kSmallIngot, .num = 5}, {.id = kRuyiPack, .num = 2}},
                           {{.id = kSmallIngot, .num = 8}, {.id = kRuyiPack, .num = 3}}};
    subweaponRank = {"一品", "二品", "三品", "四品", "五品", "六品", "七品"};
    for (int rank = 1; rank <= 7; ++rank) {
        HuoDongGifts gifts{{.id = kSmallIngot, .num = rank}};
        // Rank 2 gives 2 ingots alone; rank 3 gives 3 ingots and 1 pack, and rank 7 gives 7 and 5.
        if (rank >= 3) {
            gifts.push_back({.id = kRuyiPack, .num = rank - 2});
        }
        subweaponRankGifts.push_back(std::move(gifts));
    }
    vipGiftList = {
        {{.id = kSmallIngot, .num = 1}, {.id = kRoses, .num = 1}},
        {{.id = kSmallIngot, .num = 2}, {.id = kRuyiPack, .num = 1}},
        {{.id = kSmallIngot, .num = 3}, {.id = kRuyiPack, .num = 2}, {.id = kGoddessBag, .num = 1}},
        {{.id = kSmallIngot, .num = 5}, {.id = kRuyiPack, .num = 3}, {.id = kBigLuckyBag, .num = 1}}};
    // The place is not the level less a fixed number, as +6 has no group: +5 is at 0, +7 at 1 and
    // +10 at 4.
    linggenGifts = {{{.id = kSmallIngot, .num = 1}},
                    {{.id = kSmallIngot, .num = 2}, {.id = kRuyiPack, .num = 1}},
                    {{.id = kSmallIngot, .num = 3}, {.id = kRuyiPack, .num = 2}},
                    {{.id = kSmallIngot, .num = 5}, {.id = kRuyiPack, .num = 3}},
                    {{.id = kSmallIngot, .num = 8}, {.id = kRuyiPack, .num = 5}}};
}

const std::string& nameAt(const std::vector<std::string>& names, long long index) {
    // Static, because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    return index >= 0 && index < std::ssize(names) ? names[static_cast<std::size_t>(index)] : kNone;
}

const HuoDongGifts& giftsAt(const std::vector<HuoDongGifts>& groups, long long index) {
    static const HuoDongGifts kNone;
    // The index is signed, so a stage of 0 shifted to -1 fails the first test instead of wrapping
    // round to a huge position.
    return index >= 0 && index < std::ssize(groups) ? groups[static_cast<std::size_t>(index)] : kNone;
}

} // namespace korivan
