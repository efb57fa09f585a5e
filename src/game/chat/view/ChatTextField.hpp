/// The chat panel's history: the last lines of each channel, shown in a ring of reused rows.
#pragma once

#include "display/Sprite.hpp"
#include "game/chat/ChannelType.hpp"
#include "ui/scrolling/DragMotion.hpp"

#include <array>
#include <deque>
#include <optional>
#include <unordered_map>

namespace korivan {

class FaceTextField;
class ScrollPaneContent;
struct ChatString;
struct TextEvent;

/// Only its rows take taps, and a finger drags it by them. `TextEvent::LINK` bubbles up from it: the link
/// that the player saw under the finger as it came down, though the lines have moved on under it since.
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

    /// Where a row stood, with the line it held then, in this object's coordinates.
    struct Placed {
        Weak<FaceTextField> row;
        std::uint64_t line = 0;
        double top = 0;
    };
    /// The rows as they stood until a line that arrived moved them.
    struct Layout {
        std::vector<Placed> rows;
        std::int64_t until = 0;
    };

    bool hasList(int channel) const;
    std::vector<Placed> placement() const;
    /// The rows have just moved away from `before` under arriving lines.
    void moved(std::vector<Placed> before);
    /// The link that the player saw at the stage point: in the rows as they stood a moment ago.
    std::optional<std::string> seenLinkAt(Point stagePoint) const;
    /// The link at the point in the rows placed so, or none when no row stood there. A row that has taken
    /// another line since shows no link.
    std::optional<std::optional<std::string>> linkIn(const std::vector<Placed>& rows, Point local) const;
    void onRowLink(const TextEvent& link);
    void store(int list, const ChatVo& entry);
    void render(const ChatVo& entry);
    void displayData();
    /// The rows one under another, none cut.
    void restack();
    /// The lines where they stand when nobody scrolls them.
    void rest();
    /// How much of a row shows: less than its height where it stands cut to its start.
    static double shownHeight(const FaceTextField& row);
    double lowestY() const;
    /// Where the lines stand when nobody scrolls them: the newest at the bottom, or from its top when it is
    /// taller than the view.
    double restingY() const;
    void onRowConverted();

    void onPress(const MouseEvent& event);
    void onDrag(const MouseEvent& event);
    void onRelease(const MouseEvent& event);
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
    /// The layouts that lines arriving have replaced of late, the oldest first.
    std::deque<Layout> shown_;
    /// Which line each row holds: each line shown in a row counts anew.
    std::unordered_map<const FaceTextField*, std::uint64_t> lines_;
    std::uint64_t lineCount_ = 0;
    std::optional<std::string> pressedLink_;
    Point pressedAt_;
    bool isPassingLink_ = false;
    bool stop_ = false;
    bool crossServer_ = false;
};

} // namespace korivan
