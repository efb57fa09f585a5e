/// A skinnable box of a declared size, which lays itself out at most once a frame.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {
class Shape;
}

namespace korivan::framework {

class Component : public Sprite {
public:
    /// After a deferred drawing pass. It bubbles.
    static constexpr Event<> DRAW{"draw"};

    /// The size of the art that it stands in for.
    explicit Component(double startWidth = 0, double startHeight = 0);

    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double width) override { setSize(width, height_); }
    void setHeight(double height) override { setSize(width_, height); }
    void setSize(double width, double height);
    Point startSize() const { return startSize_; }

    /// Schedules one drawing pass for the next frame.
    void draw();
    void update() { draw(); }
    /// Lays out at once, and raises nothing.
    void updateNow() { layout(); }

    bool enabled() const { return enabled_; }
    /// A disabled component is grey and takes no pointer input.
    void setEnabled(bool enabled);
    const std::string& scaleMode() const { return scaleMode_; }
    void setScaleMode(std::string mode);
    const std::string& skin() const { return skinName_; }
    /// Replaces every child by that symbol.
    virtual void setSkin(const std::string& symbol);

    /// Free for the owner's use.
    std::string id;

protected:
    virtual void layout() {}
    /// Makes the skin and remembers it, without showing it.
    void takeSkin(const std::string& symbol);
    /// Changes the declared size without asking for a drawing pass.
    void resize(double width, double height);

    Ref<DisplayObject> skin_;

private:
    void onFrame();

    Ref<Shape> background_;
    std::string skinName_;
    std::string scaleMode_;
    Point startSize_;
    double width_ = 0;
    double height_ = 0;
    bool enabled_ = true;
};

} // namespace korivan::framework
