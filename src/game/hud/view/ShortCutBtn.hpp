/// What a finger can do with one slot of the shortcut bar.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class Sprite;
struct MouseEvent;

/// A tap uses the slot. Holding it shows its tooltip or, for an assist skill, switches the casting by itself.
/// A drag to another slot swaps the two, by way of the page button if need be, and a drag well off the bar
/// empties the slot.
class ShortCutBtn : public Object {
public:
    ShortCutBtn(int slot, const Ref<Sprite>& clip);
    ~ShortCutBtn() override;

private:
    void onPress(const MouseEvent& event);
    void onHeld();
    void onMove(const MouseEvent& event);
    void onRelease(const MouseEvent& event);
    void beginDrag();
    void endGesture();
    void dropAt(Point stagePoint) const;
    void showPressed(bool pressed) const;

    int slot_;
    Ref<Sprite> clip_;
    /// The picture that follows the finger during a drag.
    Ref<Sprite> dragged_;
    OneShot hold_;
    Point pressedAt_;
    bool isHeld_ = false;
    bool isOverPageButton_ = false;
};

} // namespace korivan
