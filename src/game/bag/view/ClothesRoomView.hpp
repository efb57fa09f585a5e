/// The fashion collection window: three tabs of looks, the shop's offers, and a pager.
#pragma once

#include "game/bag/view/ClothesRoomBase.hpp"

namespace korivan {

class CustomPages;
class CustomTabBar;

class ClothesRoomView : public ClothesRoomBase {
public:
    ClothesRoomView();
    ~ClothesRoomView() override;

    /// Also makes room beside the bag, or arranges the windows that stay.
    void setIsPop(bool shown) override;
    void selectFirstTab();

protected:
    void resetPager() override;

private:
    void showCategory(int tab);
    void showShop();

    Ref<CustomTabBar> tabs_;
    Ref<CustomPages> pager_;
};

} // namespace korivan
