/// One line of a private chat: the sender and the time, and the text under them.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class FaceTextField;
class TextField;
struct ChatInfo;

/// Only the link of the partner's name bubbles up from it.
class PersonTextField : public Sprite {
public:
    /// The text's faces and items have been converted, which may have changed the height.
    static constexpr Event<> RESIZED{"resized"};

    explicit PersonTextField(double width);

    void addMessage(const ChatInfo& line);
    void playPersonal(bool on);

    double width() const override { return width_; }
    double height() const override;
    void dispose() override;

private:
    double width_;
    Ref<TextField> nameRow_;
    Ref<FaceTextField> content_;
};

} // namespace korivan
