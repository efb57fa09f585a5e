/// The battlefield points shop: its goods six to a page, each exchanged by its own count and button, and the
/// points left.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomTextfield;
class GoodsBasic;
class NewMallNumPage;
class SportPage;

/// One good: its picture, name, price in points, a count and the exchange button.
class SportShopItem : public Sprite {
public:
    static constexpr double kWidth = 230;
    static constexpr double kHeight = 56;

    explicit SportShopItem(const GoodsBasic& basic);

    double width() const override { return kWidth; }
    double height() const override { return kHeight; }

private:
    Ref<NewMallNumPage> count_;
};

/// The grid of one page of goods, two to a row.
class SportShopItems : public Sprite {
public:
    void show(const std::vector<Ref<GoodsBasic>>& goods);
};

class SportShopView : public PopContainer {
public:
    /// The number by which the shops' shared requests and replies name this shop.
    static constexpr int SPORT_NPC = 10219;
    /// The shop type of the list, which purchases send as well.
    static constexpr int kShopType = 1;
    /// The catalogue's tag of a price in battlefield points.
    static constexpr std::string_view kPriceTag = "jjjf";

    SportShopView();
    ~SportShopView() override;

    /// Shows the window when it is hidden, and hides it when it is shown.
    void openWindow();
    void updateShopItems(const std::vector<Ref<GoodsBasic>>& goods);
    /// Also the role's battlefield points.
    void updateRemain(int points);
    void clear();

private:
    Ref<SportShopItems> grid_;
    Ref<SportPage> pager_;
    Ref<CustomTextfield> remain_;
};

} // namespace korivan
