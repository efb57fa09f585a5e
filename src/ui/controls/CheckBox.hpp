/// A toggle shown as an icon with its label to the right.
#pragma once

#include "ui/controls/Button.hpp"

namespace korivan {

/// Styles: "upIcon", "overIcon", "downIcon", "disabledIcon", the same four as "selectedUpIcon" and so on. The
/// icon and the label take taps, not the empty rest of the box.
class CheckBox : public Button {
public:
    explicit CheckBox(std::string_view kind = "CheckBox");

protected:
    void draw() override;
    bool contentContains(Point point) const override;

private:
    Ref<DisplayObject> icon_;
};

} // namespace korivan
