/// One row of the line window.
#pragma once

#include "display/Sprite.hpp"
#include "game/session/ChangeLineManager.hpp"

namespace korivan {

class CustomButton;

class LineItem : public Sprite {
public:
    /// Bubbles.
    static constexpr Event<ServerVo> SELECT{"select"};

    LineItem();

    const ServerVo& data() const { return line_; }
    void setData(const ServerVo& line);

private:
    void onTap();

    Ref<CustomButton> button_;
    ServerVo line_;
};

} // namespace korivan
