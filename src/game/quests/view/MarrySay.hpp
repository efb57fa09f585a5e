/// The window in which a player writes a vow of love to their partner.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

namespace korivan {

class TextField;

/// It is no panel of the panel manager, and keeps what has been typed while it is hidden.
class MarrySay : public Sprite, public Closable {
public:
    MarrySay();

    bool isPop() const { return static_cast<bool>(parent()); }
    void setIsPop(bool shown);

private:
    void toggleFaces();
    void insertFace(const std::string& code);
    void toggleReplies();
    void sendReply(const std::string& reply);
    void onKeyDown(const KeyboardEvent& event);
    void sendTyped();
    void send(std::string_view vow);

    Ref<Sprite> skin_;
    Ref<TextField> input_;
    Ref<Sprite> faces_;
    Ref<Sprite> replies_;
};

} // namespace korivan
