/// Carries a copy of a skill's or an action's picture under the pointer, and hands the drop to the router.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

#include <string_view>

namespace korivan {

class Bitmap;
class BitmapData;
class DisplayObject;
class Stage;
struct MouseEvent;

class SkillDrag : public Object {
public:
    /// Bubbles up from the icon: true at the first move, false when that drag is over.
    static constexpr Event<bool> DRAGGING{"skillDragging"};

    /// `kind` is one of `OverPaneName`.
    SkillDrag(DisplayObject& icon, std::string_view kind);
    ~SkillDrag() override;

    /// For a press on the icon. Nothing shows until the pointer moves.
    void begin(int id, const Ref<BitmapData>& picture);
    /// Ends the drag without a drop, and gives the drop panels their input back.
    void cancel();

private:
    void onMove(const MouseEvent& event);
    void onRelease(const MouseEvent& event);

    Weak<DisplayObject> icon_;
    Weak<Stage> stage_;
    Ref<Bitmap> image_;
    std::string_view kind_;
    int id_ = 0;
    bool hasMoved_ = false;
};

} // namespace korivan
