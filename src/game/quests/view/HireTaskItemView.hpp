/// One row of the hire board: an offer, its rewards, and the button that accepts or withdraws it.
#pragma once

#include "display/Sprite.hpp"
#include "game/quests/HireTaskVo.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;

class HireTaskItemView : public Sprite {
public:
    static constexpr double kWidth = 740;
    static constexpr double kHeight = 31;

    /// Puts the strip of column heads above a section of rows.
    static void addCaptions(DisplayObjectContainer& parent, double x, double y);

    HireTaskItemView();

    void setData(const HireTaskVo& offer);
    void clear();

private:
    void askToAccept();
    void askToWithdraw();

    HireTaskVo offer_;
    std::vector<Ref<CustomTextfield>> cells_;
    Ref<CustomButton> accept_;
    Ref<CustomButton> withdraw_;
};

} // namespace korivan
