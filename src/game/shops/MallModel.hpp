/// The mall's goods by tab, with the goods pinned first and those hidden for a time.
#pragma once

#include "base/Instances.hpp"
#include "base/Object.hpp"
#include "game/shops/Good.hpp"

#include <array>
#include <map>
#include <vector>

namespace korivan {

namespace MallTypes {
/// The shop id of the mall.
inline constexpr int MALL = 1;
} // namespace MallTypes

/// A good hidden from a tab of the mall: always when `lastTime` is 0, else before `startTime` and after
/// `lastTime` (seconds of the server clock).
struct BandGood {
    int id = 0;
    int lastTime = 0;
    int startTime = 0;
};

class MallModel : public Object, public Single<MallModel> {
public:
    /// The keys that are not tabs of the server.
    static constexpr int kFastBuy = 0;
    static constexpr int kHot = 1;
    static constexpr int kSearch = 6;
    static constexpr int kFlashSale = 8;
    static constexpr int kFashion = 9;
    /// The lists of pins and bans; list n applies to key n + 1.
    static constexpr int kListCount = 8;

    MallModel();

    void addMallGood(const Good& good, int key);
    void setMallGoodType(std::vector<Good> list, int key);
    void resetTab(int key);
    /// Sorts every list by template.
    void sort();
    /// The goods of a key in the order shown: the pinned first, the banned left out.
    std::vector<Good> getGoodByType(int key) const;
    /// A good described by its template alone, for the VIP cards; an unknown template gives a good
    /// with its id only.
    static Good getGood(int id);
    bool checkIsHot(int id) const;
    /// The stones or lucky charms of the given subtypes that the workshop offers to buy on the spot.
    std::vector<Good> getFastGoodOfType(int goodType, const std::vector<int>* subtypes,
                                        int operation = 0) const;

    std::array<std::vector<int>, kListCount> setFirstGoods{};
    std::array<std::vector<BandGood>, kListCount> bandGoods{};

private:
    std::map<int, std::vector<Good>> tabs_;
};

} // namespace korivan
