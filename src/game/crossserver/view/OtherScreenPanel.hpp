/// The other matches of a league round, one line each.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomVScrollPane;
struct SCMD45019;

class OtherScreenPanel : public Sprite {
public:
    static constexpr double kWidth = 460;
    static constexpr double kHeight = 260;

    OtherScreenPanel();

private:
    void show(const SCMD45019& reply);
    Ref<CustomVScrollPane> pane_;
};

} // namespace korivan
