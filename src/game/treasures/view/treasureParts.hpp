/// The pieces that the treasure windows share: the buy block, the luck bar, the bar of a property, the
/// warning before closing with luck that the night will clear, and the texts of costs.
#pragma once

#include "display/Sprite.hpp"

#include <functional>
#include <string_view>

namespace korivan {

class CustomTextInput;
class CustomTextfield;

/// A count and "购 买", which confirm the price and ask the mall for the material.
class MaterialBuyer : public Sprite {
public:
    MaterialBuyer();

    int typeId = 0;
    CustomTextInput& countInput() const { return *count_; }

private:
    void buy();

    Ref<CustomTextInput> count_;
};

/// A value over its maximum, as text and as a bar 146 long.
class ValueBar : public Sprite {
public:
    explicit ValueBar(std::string_view barSymbol = "subweaponLuckBar");

    static constexpr double kFullWidth = 146;

    void setValue(int value, int maximum);
    /// Empty text and an empty bar.
    void clear();
    double fillWidth() const;
    std::string text() const;

private:
    Ref<DisplayObject> bar_;
    Ref<CustomTextfield> text_;
};

/// With luck from 1 to 199, asks before `close` runs and answers true; otherwise answers false.
bool warnOfLuck(int luck, Object& owner, std::function<void()> close);

/// The treasure windows' question before their auto-buy spends yuanbao (`askToBuyThen`).
inline constexpr std::string_view kTreasureBuyQuestion = "确定购买{0}个{1}，共消费{2}元宝？";

/// The name of a material and the pieces needed: "灵晶x4".
std::string materialText(int typeId, int pieces);

} // namespace korivan
