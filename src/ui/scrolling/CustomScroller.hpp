/// Scrolls a content by finger inside a clipped canvas. It is stepped only until it comes to rest.
#pragma once

#include "display/Sprite.hpp"
#include "ui/scrolling/DragMotion.hpp"

namespace korivan {

class CustomScroller : public Sprite {
public:
    /// Raised on each step while the content has speed.
    static constexpr Event<> SCROLL{"scroll"};

    /// Content at y 0 shows 10 pixels below the top edge.
    void setTarget(const Ref<Sprite>& content, int width, int height);
    /// Steps the content until it rests; a press does so too.
    void start();
    void stop();
    /// The height of the visible area.
    void setSheight(int height);
    /// Back to the top, at rest.
    void reset();
    bool moving() const { return motion_.moving(); }
    /// Also empties the content.
    void dispose() override;

private:
    void onPress(const MouseEvent& event);
    void onMove(const MouseEvent& event);
    void onRelease();
    void step();
    std::string stepName() const;

    Ref<Sprite> content_;
    Ref<Sprite> canvas_;
    DragMotion motion_;
    double canvasWidth_ = 0;
    double canvasHeight_ = 0;
};

} // namespace korivan
