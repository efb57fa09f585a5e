/// A line of chat markup, with item links and face pictures, as a window outside the chat shows it.
#pragma once

#include "display/Sprite.hpp"

#include <cstdint>
#include <string_view>

namespace korivan {

/// The text shows at once; links and faces follow 10 ms later. `TextEvent::LINK` bubbles up from the line.
class FaceText : public Sprite {
public:
    /// Tokens and faces have been converted, which may have changed the height.
    static constexpr Event<> CONVERTED{"converted"};

    /// Replaces the content. Nothing is converted within the sender's name, whose markup is `htmlName`.
    virtual void appendChatText(std::string_view html, std::string_view htmlName) = 0;
    void appendChatText(std::string_view html) { appendChatText(html, {}); }
    virtual void clear() = 0;
    /// Recolours all that is there.
    virtual void setColor(std::uint32_t color) = 0;
};

/// `width` wide, without a channel badge, and not selectable.
Ref<FaceText> makeFaceText(double width);

} // namespace korivan
