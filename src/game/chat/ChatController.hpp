/// Owns the chat's traffic: sends what the chat windows ask for, and routes every line that arrives.
#pragma once

#include "core/Controller.hpp"
#include "ui/messages/Message.hpp"

#include <string_view>

namespace korivan {

class ChatSystem;
class DisplayObject;
class HornView;
class PersonChatView;
struct ChatPartner;
struct ChatSend;
struct ChatString;
struct SCMD11010;
struct SCMD11060;
struct SCMD11061;
struct SCMD11070;
struct SCMD11080;
struct SCMD31010;

class ChatController : public Controller, public IStripFloor, public Single<ChatController> {
public:
    /// How far the panel's top is above the bottom of the design screen, with the HUD's bar raised and
    /// folded.
    static constexpr int chatY1 = 480;
    static constexpr int chatY2 = 425;

    /// Empty before the game starts.
    const Ref<ChatSystem>& chatSystem() const { return chatSystem_; }
    /// Puts a text into the chat input in place of what it held; false while there is no chat panel.
    bool setInputText(std::string_view text);
    /// Shows a horn line on this client only.
    void onTubeChatSelf(const ChatString& line);

    /// Shows the private chat with that player again, or brings it to the top; none is made.
    static void bringBackPrivateChat(int playerId);
    /// The chat panel as the HUD slides it, or none before it is made.
    Ref<DisplayObject> chatPanel() const;
    /// The chat panel while the player has it open at its large size, or none.
    Ref<DisplayObject> openedChat() const;
    /// The top of the chat at its first size, where it stands now: the scrolling notices pass above it.
    double stripFloor() const override;
    /// The top of the chat at its first size where the panel rests with the bottom bar folded, wherever it
    /// stands now.
    double restingFloor() const;

protected:
    void init() override;

private:
    void listenToServer();
    void onGameStart();
    void placePanel();
    HornView& hornView();

    void onChannelLine(int channel, const SCMD11010& reply);
    void onHornLine(const SCMD11060& reply);
    void onHornRefused(const SCMD11061& reply);
    void onSystemLine(const SCMD11080& reply);
    void on31010Handler(const SCMD31010& reply);

    void onPrivateLine(const SCMD11070& reply);
    void openPrivateChat(const ChatPartner& partner);
    Ref<PersonChatView> windowFor(const ChatPartner& partner);

    Ref<ChatSystem> chatSystem_;
    Ref<HornView> hornView_;
    /// The player has turned hearsay off.
    bool changeHearSay_ = false;
};

} // namespace korivan
