/// One side of a league round's result: whether it won, its score and kills, and its players.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
struct SCMD45018;

class ResultPanel : public Sprite {
public:
    static constexpr double kWidth = 280;
    static constexpr double kHeight = 280;

    /// 1 shows the red side, 2 the blue.
    explicit ResultPanel(int side);

private:
    void show(const SCMD45018& reply);

    int side_;
    Ref<CustomTextfield> title_;
    Ref<CustomTextfield> totals_;
    Ref<CustomVScrollPane> players_;
};

} // namespace korivan
