/// Decides what it means when the player lets go of a dragged icon, and passes that on to its feature.
#pragma once

#include "base/Instances.hpp"
#include "display/DisplayObject.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "ui/services.hpp"

namespace korivan {

/// A source calls `setMousechild(false)` when the drag begins, and at its end `goodsMove` and then
/// `setMousechild(true)`.
class OverPanelManage : public Object, public IDropPanels, public Single<OverPanelManage> {
public:
    /// `target` is the name of the object under the pointer and `source` one of `OverPaneName`, or empty for
    /// an item of the bag.
    void goodsMove(int id, std::string_view target, double x = 0, double y = 0, std::string_view source = {},
                   const Ref<DisplayObject>& dropObject = {});

    /// While off, the object under the pointer is a registered panel itself and not one of its parts.
    void setMousechild(bool on) override;
    bool mouseMode() const { return mouseMode_; }

    /// The drop panels and icon containers. Their owners enter them; one that has gone is skipped.
    std::vector<Weak<DisplayObject>> spriteArray;

protected:
    void init() override;

private:
    bool mouseMode_ = false;
};

} // namespace korivan
