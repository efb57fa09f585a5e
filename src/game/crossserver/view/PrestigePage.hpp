/// The prestige shop's goods, eight a page, with the pager under them.
#pragma once

#include "display/Sprite.hpp"

#include <span>
#include <vector>

namespace korivan {

class CustomPages;

/// A good that prestige buys, and its price in points.
struct PrestigeShopItem {
    int id;
    int price;
};

class PrestigePage : public Sprite {
public:
    static constexpr int kItemsAPage = 8;
    static constexpr double kCellWidth = 220;
    static constexpr double kCellHeight = 58;

    PrestigePage();
    ~PrestigePage() override;

    /// Shows the first page of them. Empty at first.
    void setData(std::span<const PrestigeShopItem> items);

private:
    void showPage(int page);
    Ref<Sprite> cellOf(const PrestigeShopItem& item);

    std::vector<PrestigeShopItem> items_;
    Ref<Sprite> cells_;
    Ref<CustomPages> pager_;
};

} // namespace korivan
