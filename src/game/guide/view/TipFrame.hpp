/// A hint on a plate with a pointer.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class TextField;

/// The pointer is above the text for the odd directions and below it for the even ones; it is on the left for
/// 1 and 4 and on the right for 2 and 3. The directions 5 to 8 are 1 to 4 with a taller plate, and any other
/// shows the text alone.
class TipFrame : public Sprite {
public:
    TipFrame(std::string_view html, int direction);

    /// The text without its markup.
    std::string tips() const;

private:
    Ref<TextField> text_;
};

} // namespace korivan
