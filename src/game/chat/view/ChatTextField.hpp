/// The chat panel's history: the last lines of each channel, shown in a ring of reused rows.
#pragma once

#include "display/Sprite.hpp"
#include "game/chat/ChannelType.hpp"
#include "ui/scrolling/DragMotion.hpp"

#include <array>
#include <deque>

namespace korivan {

class FaceTextField;
class ScrollPaneContent;
struct ChatString;

/// Only its rows take taps, and a finger drags it by them. `TextEvent::LINK` bubbles up from the rows.
class ChatTextField : public Sprite {
public:
    static constexpr std::size_t MAX_COUNT = 30;

    explicit ChatTextField(double w = 300, double h = 200);

    /// A line of a channel that has no list is ignored.
    void addMessage(const ChatString& line);
    void addHornMessage(const ChatString& line);
    void addSystemMessage(int channel, int systemType, std::string_view text);

    void switchChannel(int channel);
    /// While stopped, lines are kept but not shown.
    bool stop() const { return stop_; }
    void setStop(bool stop);
    /// Lines from now on carry the own server's tag in place of the camp's.
    void setCrossServer(bool on) { crossServer_ = on; }
    void clearData();

    double height() const override { return window_.height; }
    void setHeight(double height) override;
    void dispose() override;

private:
    struct ChatVo {
        std::string content;
        std::string htmlName;
        int channel = 0;
    };

    bool hasList(int channel) const;
    void store(int list, const ChatVo& entry);
    void render(const ChatVo& entry);
    void displayData();
    void restack();
    double lowestY() const;
    void onRowConverted();

    void onPress(const MouseEvent& event);
    void onDrag(const MouseEvent& event);
    void onRelease();
    void glide();
    void onWheel(const MouseEvent& event);

    /// By channel number. World lines are kept in the total list only.
    std::array<std::deque<ChatVo>, ChannelType::SCENE + 1> lists_;
    /// From the top down.
    std::deque<Ref<FaceTextField>> rows_;
    std::vector<Ref<FaceTextField>> spareRows_;
    Ref<ScrollPaneContent> content_;
    DragMotion motion_;
    Rect window_;
    int currentChannel_ = ChannelType::TOTAL;
    bool stop_ = false;
    bool crossServer_ = false;
};

} // namespace korivan
