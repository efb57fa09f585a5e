/// A scroll bar: two arrows, a track and a thumb over a range of positions.
#pragma once

#include "ui/controls/Control.hpp"

namespace korivan {

class Button;
class PointerDrag;

enum class ScrollBarDirection : std::uint8_t { VERTICAL, HORIZONTAL };

struct ScrollEvent {
    /// Each change of position, by the player or by code.
    static constexpr Event<ScrollEvent> SCROLL{"scroll"};

    double delta = 0;
    double position = 0;
};

/// Styles: "upArrow", "downArrow", "track" and "thumb", each followed by "UpSkin", "OverSkin", "DownSkin" or
/// "DisabledSkin"; and "thumbIcon".
class ScrollBar : public Control {
public:
    static constexpr double kThickness = 15;

    explicit ScrollBar(ScrollBarDirection direction = ScrollBarDirection::VERTICAL, double length = 100);

    /// Skins every part from the art's numbered set; 0 does nothing. The track is `trackSymbol` and the
    /// number.
    void setSkinSet(unsigned number, std::string_view trackSymbol = "ScrollPaneBgSkin");

    /// Always within the range.
    double scrollPosition() const { return position_; }
    void setScrollPosition(double position);
    double minScrollPosition() const { return minimum_; }
    double maxScrollPosition() const { return maximum_; }
    void setMaxScrollPosition(double maximum) { setScrollProperties(pageSize_, minimum_, maximum); }
    /// `pageSize` is how much shows at once, which sizes the thumb; 0 takes the bar's own length.
    void setScrollProperties(double pageSize, double minimum, double maximum);
    /// How far an arrow scrolls.
    void setLineScrollSize(double size) { lineStep_ = size; }
    /// How far a press on the track scrolls; 0 is a page.
    void setPageScrollSize(double size) { pageStep_ = size; }

protected:
    void draw() override;

private:
    double length() const;
    double page() const { return pageSize_ > 0 ? pageSize_ : length(); }
    double thumbTravel() const;
    void skinPart(Button& part, std::string_view name) const;
    void placeThumb();
    void pageTowardsPointer();
    void grabThumb(const MouseEvent& event);
    void dragThumb(Point offset);

    ScrollBarDirection direction_;
    /// Holds the parts upright, and is turned for a horizontal bar.
    Ref<Sprite> parts_;
    Ref<Button> track_;
    Ref<Button> upArrow_;
    Ref<Button> downArrow_;
    Ref<Button> thumb_;
    Ref<DisplayObject> grip_;
    Ref<PointerDrag> drag_;
    double position_ = 0;
    double positionAtGrab_ = 0;
    double minimum_ = 0;
    double maximum_ = 0;
    double pageSize_ = 0;
    double lineStep_ = 1;
    double pageStep_ = 0;
};

} // namespace korivan
