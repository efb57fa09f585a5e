/// The chat panel's input: what can be put into it, the recall of sent texts, and the rules of sending.
#pragma once

#include "display/Sprite.hpp"
#include "game/chat/ChannelType.hpp"
#include "game/chat/sendingRules.hpp"

#include <deque>

namespace korivan {

class TextField;
struct ItemLink;

class ChatComposer : public Sprite {
public:
    /// A text was taken for spam: it has not been sent, and its sender is to see this line.
    static constexpr Event<ChatString> LOCAL_ECHO{"localEcho"};

    ChatComposer(double width, double height);

    void setInputText(std::string_view text);
    /// The caret into the input, where the letters typed next go.
    void focusInput();
    void insertFace(const std::string& faceName);
    /// A refusal leaves the text in the input.
    void sendMessage();
    /// Sends a battle report that the arena has put into the input, unless the channel's pause runs.
    void sendReport();

    int channel = ChannelType::WORLD;

private:
    void insertItem(const ItemLink& item);
    void onKeyDown(const KeyboardEvent& event);
    void recall(int step);
    bool coolDownRefuses() const;
    bool membershipRefuses() const;
    void send(const std::string& text);

    Ref<TextField> input_;
    std::deque<std::string> inputMessageHistroy_;
    std::optional<int> currentHistroyMessageIndex_;
    int itemsInserted_ = 0;
    /// Shared by the camp, guild, team and scene channels. The world channel has none.
    SendCoolDown otherCoolDown_{2};
    SendCoolDown hornCoolDown_{1};
};

} // namespace korivan
