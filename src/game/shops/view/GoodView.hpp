/// The card of one mall good: its name, picture, prices, a count and the buy button.
#pragma once

#include "display/Sprite.hpp"
#include "game/shops/Good.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;
class NewMallNumPage;
class PicLoadingContent;
class Shape;

class GoodView : public Sprite {
public:
    static constexpr double kWidth = 234;
    static constexpr double kHeight = 103;

    GoodView();
    ~GoodView() override;

    const Good& goodInfo() const { return good_; }
    void setGoodInfo(const Good& good);
    bool isSelectable() const { return isSelectable_; }
    /// The picture becomes a button that dresses the fitting room.
    void setIsSelectable(bool selectable);
    bool isSelected() const { return isSelected_; }
    /// The highlight frame round the card.
    void setFilter(bool on);

private:
    void showCurrency(int kind);
    void showPrices(double listPrice, double price);
    void hideListPrice();
    void addHotRibbon();
    int total(int count) const;
    void tryToBuy();
    void confirm(const std::string& question);
    void raisePurchase();
    void onPictureTapped();
    void onDressed(int id);

    Good good_{};
    Ref<CustomTextfield> name_;
    Ref<PicLoadingContent> picture_;
    Ref<Sprite> pictureButton_;
    Ref<CustomTextfield> listLabel_;
    Ref<CustomTextfield> listPrice_;
    Ref<Shape> strike_;
    Ref<CustomTextfield> price_;
    Ref<Sprite> icons_;
    Ref<NewMallNumPage> count_;
    Ref<CustomButton> buyButton_;
    Ref<Shape> frame_;
    int confirmedCount_ = 1;
    bool isSelectable_ = false;
    bool isSelected_ = false;
};

} // namespace korivan
