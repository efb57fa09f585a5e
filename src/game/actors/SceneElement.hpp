/// What most things on the map answer to the element contract: sorted by their feet, and never hit.
#pragma once

#include "game/actors/IElement.hpp"

namespace korivan {

class SceneElement : public IElement {
public:
    double ez() const override;
    int id() const override { return 0; }
    std::string_view type() const override { return {}; }
    bool isInteractive() const override { return isInteractive_; }
    void setIsInteractive(bool interactive) override { isInteractive_ = interactive; }
    bool isHit() const override { return false; }
    bool hitTest(Point /*point*/) const override { return false; }
    void setGlow(bool /*on*/, int /*kind*/ = 0) override {}
    void setSelect(bool /*on*/) override {}

protected:
    /// The white halo of whatever is pointed at.
    static Filters pointerGlow(bool on);
    bool isPointerInBounds() const;

private:
    bool isInteractive_ = true;
};

} // namespace korivan
