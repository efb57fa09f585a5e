/// The guild's chat room: its data and member order from the server, the line that greets a new member, and
/// the icon that waits on the message layer while lines arrive with the window hidden.
#pragma once

#include "core/Controller.hpp"
#include "game/guild/records.hpp"
#include "game/shell/effects/FlashEffect.hpp"

#include <optional>

namespace korivan {

class InteractiveObject;
class GuildChatWindow;

class GuildChatController : public Controller, public Single<GuildChatController> {
public:
    /// The colour in which the chief announces a new member.
    static constexpr int kJoinColor = 16577280;

    GuildChatController();
    ~GuildChatController() override;

    /// Hides the window, made first if need be; the icon and the data stay.
    void HideMainWindow();
    /// Sends 40080 and shows or hides the window.
    void ShowOrHideMainWindow();
    /// Null without room data or such a member.
    const GuildChattingMember* GetMemberData(int id) const;

    /// Empty until the first entry that needs it.
    const Ref<GuildChatWindow>& mainWindow() const { return mainWindow_; }
    const std::optional<SCMD40080>& allData() const { return allData_; }
    const std::optional<GuildChattingMember>& guildOwner() const { return guildOwner_; }
    /// Made on first use.
    const Ref<InteractiveObject>& chatIcon();
    bool hasIcon() const { return hasIcon_; }
    bool hasNewMessage() const { return hasNewMessage_; }
    bool rejectIconEffect() const { return rejectIconEffect_; }

protected:
    void init() override;

private:
    /// Loads the two packages, then makes the window; false while a package is still to come.
    bool artReady(const Callback<>& again);
    void SomeOneSendMessage(const SCMD40079& line);
    void ReceiveMainWindowData(const SCMD40080& reply);
    void MemberChangeOnlineStat(const SCMD40081& change);
    void MemberJoinGuild(const SCMD40082& notice);
    void showLine(const SCMD40079& line);
    void showRoomData();
    void SortMembers(std::vector<GuildChattingMember>& members);
    void ShowIcon();
    void placeIcon();
    void IconWhenClecked();
    void SetIconEffect(int stat);

    Ref<GuildChatWindow> mainWindow_;
    std::optional<SCMD40080> allData_;
    std::optional<SCMD40079> tmpMessage_;
    std::optional<SCMD40082> tmpMemberJoinData_;
    std::optional<GuildChattingMember> guildOwner_;
    Ref<InteractiveObject> chatIcon_;
    FlashEffect chatIconEffect_;
    bool hasIcon_ = false;
    bool hasNewMessage_ = false;
    bool rejectIconEffect_ = false;
};

} // namespace korivan
