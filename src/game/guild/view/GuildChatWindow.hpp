/// The guild's chat room: its lines, the input, the guild's notice, the members with the online count, and a
/// menu of what can be done with a member or a speaker.
#pragma once

#include "game/chat/events.hpp"
#include "ui/windows/PopContainer.hpp"

#include <deque>

namespace korivan {

class CustomButton;
class CustomDownMenu;
class CustomList;
class CustomTextfield;
class CustomVScrollPane;
class GuildChatMessage;
class UIScrollBar;
struct SCMD40079;
struct SCMD40080;
struct TextEvent;

class GuildChatWindow : public PopContainer {
public:
    static constexpr std::size_t MAX_COUNT = 30;
    /// Of every line sent; nothing changes it.
    static constexpr int kCurrentColor = 16777215;
    static constexpr int kMostTyped = 100;

    GuildChatWindow();

    void AddChatText(const SCMD40079& line);
    /// The notice, and the members in the order that the controller gave them.
    void GetGuildChatAllData(const SCMD40080& reply);
    void SetOnlinePlayerNum(int online, int total);
    /// Centred whenever it is shown.
    void setIsPop(bool shown) override;

    /// The player that the menu acts on; 0 until one is chosen.
    int currentClickedUserID() const { return currentClickedUserID_; }

private:
    void buildLines();
    void buildInput();
    void buildMembers();
    void buildMenu();
    void sendLine();
    void restack();
    void minimise();
    void setGlowBlocked(bool blocked);
    void onLink(const TextEvent& link);
    void openMenuForSpeaker(const ChatPartner& speaker);
    void openMenu(int id, bool autoClose);
    void onMenuChoice(int index);

    Ref<CustomVScrollPane> textContainer_;
    std::deque<Ref<GuildChatMessage>> lines_;
    Ref<CustomTextfield> inputTextField_;
    Ref<UIScrollBar> inputBar_;
    Ref<CustomTextfield> noticeText_;
    Ref<CustomTextfield> onlineNumText_;
    Ref<CustomList> allMembersList_;
    Ref<CustomDownMenu> friendContextMenu_;
    Ref<Sprite> faces_;
    Ref<CustomButton> blockGlow_;
    Ref<CustomButton> allowGlow_;
    int currentClickedUserID_ = 0;
    bool linesOverflowed_ = false;
};

} // namespace korivan
