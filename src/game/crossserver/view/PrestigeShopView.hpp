/// The league's prestige shop: the player's cross-server prestige and the items it buys, eight a page.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class CustomPages;
class CustomTextfield;

/// An item that prestige buys, and its price in points.
struct PrestigeShopItem {
    int id;
    int price;
};

class PrestigeShopView : public PopContainer {
public:
    static constexpr int kItemsAPage = 8;

    PrestigeShopView();
    ~PrestigeShopView() override;

    /// Also asks for the points, each time.
    void setIsPop(bool shown) override;
    void setRemain(const std::string& text);

private:
    void showPage(int page);

    Ref<Sprite> items_;
    Ref<CustomPages> pager_;
    Ref<CustomTextfield> points_;
};

} // namespace korivan
