/// The chat panel of the HUD: the history under its tabs, the horn banner and the input row.
#pragma once

#include "display/Sprite.hpp"
#include "game/chat/ChatString.hpp"
#include "ui/windows/Closable.hpp"

#include <deque>
#include <set>

namespace korivan {

class ButtonExtension;
class ChannelTarBar;
class ChatComposer;
class ChatTextField;
class HornTextField;
class IconTabBar;
class PlayerMenu;
class TabBar;
class Timer;
struct HierarchyEvent;
struct TextEvent;

/// Lines show one in 100 ms, however fast they come. A tap on an empty part reaches the scene.
class ChatSystem : public Sprite, public Closable {
public:
    ChatSystem();

    /// A player's line, which is dropped while its channel is shielded.
    void handleResponse(const ChatString& line);
    void handleHornResponse(const ChatString& line);
    void handleSystemResponse(int channel, int systemType, std::string content);
    /// Blessings show three at a time, every 15 seconds.
    void handleBlessResponse(std::string text);

    /// Follows a tapped link of chat text, and stops the event.
    void setFriendContextMenu(const TextEvent& link);
    /// Replaces the input's text and gives it the focus.
    void setInputText(std::string_view text);

    /// Where the panel stands at its first size, in its own coordinates: the history's strip with the size
    /// button beside it. The larger size takes it in.
    Rect firstSizeArea() const;
    /// Whether the player has opened the panel to its large size, with its tabs and its input row.
    bool isOpened() const;
    /// Escape closes the open list of the input row first, then folds the opened panel.
    bool closeOnEscape() override;

    std::set<int> maskChannels;

private:
    void buildTabs();
    void buildInputRow();
    void buildPopUps();
    /// Closes the others. Null closes all.
    void togglePopUp(const DisplayObject* popUp);
    void applySizeState();
    /// The size button: the next size state, the caret into the input where it opens the panel.
    void nextSizeState();
    void openForTyping();
    /// The opened panel stands over the HUD round it, the tray's requests and pops too; folded, it goes back
    /// to its place on the HUD.
    void standInFront(bool inFront);
    void keepOverTheTray(const HierarchyEvent& added);
    void followTheHud();
    void setSendChannel(int channel);
    void setCrossServer(bool on);

    void enqueue(ChatString line);
    void showNextLine();
    void showSystemLine(const ChatString& line);
    void showNextBlessings();

    Ref<DisplayObjectContainer> background_;
    Ref<ChatTextField> history_;
    Ref<HornTextField> banner_;
    Ref<TabBar> tabs_;
    Ref<Sprite> inputRow_;
    Ref<ButtonExtension> channelButton_;
    Ref<ChatComposer> composer_;
    Ref<ChannelTarBar> chooser_;
    Ref<IconTabBar> shields_;
    std::vector<Ref<DisplayObject>> popUps_;
    Ref<PlayerMenu> menu_;

    std::deque<ChatString> chatCache_;
    std::deque<std::string> blessCache_;
    Ref<Timer> lineTimer_;
    Ref<Timer> blessTimer_;
    std::size_t chatState_ = 0;
    /// Its place among the HUD's parts while it stands in front of them.
    int hudIndex_ = -1;
    bool crossServer_ = false;
};

} // namespace korivan
