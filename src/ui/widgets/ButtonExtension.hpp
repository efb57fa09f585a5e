/// A text button with numbered skin sets: the tab of a `TabBar`, and the small buttons of the chat panel.
#pragma once

#include "ui/controls/Button.hpp"

#include <any>

namespace korivan {

class ButtonExtension : public Button {
public:
    explicit ButtonExtension(std::uint32_t color = 0xFFFFFF);

    /// Sets 15, 19 and 21 bring a label format of their own; 19 and 21 also a size.
    void setSkin(unsigned skin);
    void setColor(std::uint32_t color);

    /// Both are free for the owner's use.
    int index = 0;
    std::any data;

private:
    TextFormat format_;
};

} // namespace korivan
