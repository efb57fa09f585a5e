/// The horn banner: shows the latest horn line for eight seconds.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class FaceTextField;
struct ChatString;

/// A line that wraps grows upwards, away from the panel's tabs. `TextEvent::LINK` bubbles up from it.
class HornTextField : public Sprite {
public:
    explicit HornTextField(double width);

    void addMessage(const ChatString& line);

private:
    void fit();
    void hide();

    Ref<DisplayObjectContainer> shade_;
    Ref<FaceTextField> line_;
    OneShot hiding_;
};

} // namespace korivan
