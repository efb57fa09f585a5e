/// A cell of a workshop panel's material list that sells a mall good on the spot: its picture and name, a
/// quantity box and the link "购买".
#pragma once

#include "display/Sprite.hpp"
#include "game/shops/Good.hpp"

namespace korivan {

class CustomTextInput;
class CustomTextfield;
struct TextEvent;

class BuyGoodView : public Sprite {
public:
    static constexpr double kWidth = 160;
    static constexpr double kHeight = 55;

    explicit BuyGoodView(int templateId);

    const Good& data() const { return good_; }
    void setData(const Good& good);

    double width() const override { return kWidth; }
    double height() const override { return kHeight; }

private:
    void buy();

    Good good_;
    Ref<DisplayObject> background_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextInput> quantity_;
};

} // namespace korivan
