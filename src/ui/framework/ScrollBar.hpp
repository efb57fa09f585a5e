/// The framework's scroll bar, made of the four named parts of its skin.
#pragma once

#include "ui/framework/Component.hpp"

namespace korivan::framework {

enum class Direction : std::uint8_t { VERTICAL, HORIZONTAL };

struct ScrollEvent {
    /// Whenever the position is set, also to what it was.
    static constexpr Event<ScrollEvent> SCROLL{"scroll"};

    Direction direction = Direction::VERTICAL;
    double delta = 0;
    double position = 0;

    std::string toString() const;
};

/// In either direction, `height` is the bar's length and `width` its thickness.
class ScrollBar : public Component {
public:
    /// The gap between the parts.
    static constexpr double SCROLLGRAP = 0;
    /// Milliseconds between the steps of an arrow that is held.
    static constexpr int REPEATTIMER = 100;

    ScrollBar();

    /// The track's width in the skin, and the shortest length.
    double WIDTH() const { return trackWidth_; }
    double MINHEIGHT() const { return leastLength_; }

    void setSkin(const std::string& symbol) override;
    void setHeight(double length) override;
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    double scrollPosition() const { return position_; }
    void setScrollPosition(double position);
    double minScrollPosition() const { return minimum_; }
    void setMinScrollPosition(double minimum);
    double maxScrollPosition() const { return maximum_; }
    void setMaxScrollPosition(double maximum);
    double lineScrollSize() const { return lineSize_; }
    void setLineScrollSize(double size) { lineSize_ = size; }

protected:
    void layout() override;

private:
    double clamped(double position) const;
    /// The position at which the thumb's middle would be under the pointer.
    double positionAtPointer() const;
    void holdArrow(double sign);
    void repeatStep();
    void grabThumb();
    void dragThumb();
    void pressTrack();
    void glide();
    void watchRelease();
    void endGesture();

    Ref<DisplayObject> upBtn_;
    Ref<DisplayObject> area_;
    Ref<DisplayObject> dragBar_;
    Ref<DisplayObject> downBtn_;
    Direction direction_ = Direction::VERTICAL;
    std::uint64_t repeatDelay_ = 0;
    double trackWidth_ = 0;
    double leastLength_ = 0;
    double minimum_ = 0;
    double maximum_ = 100;
    double position_ = 0;
    double lineSize_ = 10;
    double heldSign_ = 0;
    double glideTarget_ = 0;
};

} // namespace korivan::framework
