/// The marriage certificate, shown for ten seconds after the ceremony.
#pragma once

#include "display/DisplayObjectContainer.hpp"
#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"
#include "ui/windows/Closable.hpp"

#include <string_view>

namespace korivan {

class CustomTextfield;

/// It has no button and no way for the player to close it before its time; while it shows, Escape stops at it
/// rather than going past it to what lies behind, the leave question at last. A window opened meanwhile comes
/// behind it: it is shown once, and could not be seen again.
class MarryBookView : public Sprite, public Closable {
public:
    static constexpr int kShownFor = 10000;

    MarryBookView();

    void setInfo(std::string_view boyName, std::string_view girlName, std::string_view time, int num);
    bool isPop() const { return parent() != nullptr; }
    /// Shown, it hides itself after ten seconds.
    void setIsPop(bool shown);
    bool closeOnEscape() override { return true; }

private:
    void keepInFront(const HierarchyEvent& added);
    void stopKeepingInFront();

    Ref<DisplayObject> skin_;
    Weak<DisplayObjectContainer> layer_;
    Ref<CustomTextfield> text_;
    OneShot hide_;
};

} // namespace korivan
