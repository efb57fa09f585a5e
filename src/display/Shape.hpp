/// A vector drawing that takes no input of its own: a hit on it is a hit on its parent.
#pragma once

#include "display/DisplayObject.hpp"
#include "display/Graphics.hpp"

namespace korivan {

class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }

protected:
    Rect contentBounds() const override;
    bool contentContains(Point point) const override;
    void paintContent(Painter& painter) override;
    void outlineContent(Painter& painter) const override;

private:
    Graphics graphics_{*this};
};

} // namespace korivan
