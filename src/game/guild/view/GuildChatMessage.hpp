/// One line of the guild's chat room: the speaker's name as a link, then what was said, in its colour.
#pragma once

#include "display/Sprite.hpp"
#include "game/chat/events.hpp"

namespace korivan {

class FaceText;
struct SCMD40079;

/// A tap on the speaker's name raises `NAME_LINK` on the line and goes no further; other links bubble up.
class GuildChatMessage : public Sprite {
public:
    static constexpr Event<ChatPartner> NAME_LINK{"guildChatNameLink"};
    /// The line has been laid out again, and may have changed its height.
    static constexpr Event<> RESIZED{"guildChatLineResized"};

    explicit GuildChatMessage(double width);

    void addMessage(const SCMD40079& line);
    const Ref<FaceText>& GetNameTextField() const { return text_; }
    double height() const override;

private:
    Ref<FaceText> text_;
    ChatPartner speaker_;
    std::string nameTarget_;
};

} // namespace korivan
