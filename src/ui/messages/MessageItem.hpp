/// One line of a toast or of the legend.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class MessageItem : public Sprite {
public:
    enum class Kind : std::uint8_t { Legend = 1, Toast = 2 };

    MessageItem(std::string_view text, std::uint32_t color, double seconds, Kind kind = Kind::Legend);

    /// The height of the text when the line was made.
    double getHeight() const { return textHeight_; }
    double seconds() const { return seconds_; }
    void remove();

    bool isRemove = false;

private:
    double seconds_;
    double textHeight_ = 0;
};

} // namespace korivan
