/// A check box with numbered icon sets.
#pragma once

#include "ui/controls/CheckBox.hpp"

#include <any>

namespace korivan {

class CustomCheckBox : public CheckBox {
public:
    explicit CustomCheckBox(int style = 4);

    int style() const { return style_; }
    /// 3, 4 and 6 are icon sets; 7 only turns the label yellow.
    void setStyle(int style);
    using CheckBox::setStyle;

    /// Free for the owner's use.
    std::any data;

private:
    int style_ = 0;
};

/// `addCheckBox(*this, "自动购买", {20, 200}, {this, &View::refresh})`; `onChange` runs when the player
/// toggles it.
Ref<CustomCheckBox> addCheckBox(DisplayObjectContainer& parent, std::string label, Point position,
                                const Listener<NoPayload>& onChange = {});

} // namespace korivan
