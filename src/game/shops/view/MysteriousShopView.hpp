/// The mysterious shop's window: nine goods a page in two columns, and the player's ingots.
#pragma once

#include "display/Sprite.hpp"
#include "game/shops/Good.hpp"
#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomPages;
class CustomTextfield;

/// One good: picture, name, price, the count left and a buy button.
class MysteriousShopGoodItem : public Sprite {
public:
    static constexpr double kWidth = 260;
    static constexpr double kHeight = 50;

    explicit MysteriousShopGoodItem(const Good& good);

    const Good& info() const { return info_; }
    /// Shows the count left of the shop's list again.
    void updateLimitNum();

private:
    void buy();
    void showLeft(int left);

    Good info_;
    Ref<CustomTextfield> left_;
};

class MysteriousShopView : public PopContainer {
public:
    static constexpr int kPageSize = 9;

    MysteriousShopView();
    ~MysteriousShopView() override;

    void updateGoodList();
    void updateGoodLeftNumById(int id, int left);
    const std::vector<Ref<MysteriousShopGoodItem>>& cards() const { return cards_; }

private:
    void showPage(int page);
    void showIngots();

    Ref<Sprite> cardLayer_;
    std::vector<Ref<MysteriousShopGoodItem>> cards_;
    Ref<CustomPages> pager_;
    Ref<CustomTextfield> ingots_;
};

} // namespace korivan
