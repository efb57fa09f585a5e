/// The picker of the bless board's dream item: the fifteen wishable items, ten a page.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>
#include <vector>

namespace korivan {

class CustomPages;
class BlessGoodItem;

namespace BlessGoodType {
/// The wishable items, in the picker's order.
inline constexpr std::array<int, 15> GOOD_TYPE{31215, 21600, 31060, 16004, 16005, 16010, 16008, 16001,
                                               16003, 24303, 28602, 20505, 20504, 21504, 21704};
} // namespace BlessGoodType

class BlessGoodsView : public PopContainer {
public:
    static constexpr int kPerPage = 10;

    BlessGoodsView();
    ~BlessGoodsView() override;

    const std::vector<Ref<BlessGoodItem>>& cells() const { return cells_; }

private:
    void showPage(int page);

    Ref<Sprite> grid_;
    Ref<CustomPages> pager_;
    std::vector<Ref<BlessGoodItem>> cells_;
};

/// One wishable item: its icon, its name in its quality's colour, and "祈愿".
class BlessGoodItem : public Sprite {
public:
    static constexpr double kWidth = 220;
    static constexpr double kHeight = 60;

    explicit BlessGoodItem(int typeId);

    int typeId() const { return typeId_; }

private:
    int typeId_;
};

} // namespace korivan
