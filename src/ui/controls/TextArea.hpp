/// An input of several wrapping lines, with a scroll bar while they do not fit.
#pragma once

#include "ui/controls/TextInput.hpp"

namespace korivan {

class UIScrollBar;

class TextArea : public TextInput {
public:
    TextArea();

    const Ref<UIScrollBar>& verticalScrollBar() const { return bar_; }

protected:
    void placeField(const Rect& area) override;

private:
    void updateBar();

    Ref<UIScrollBar> bar_;
};

} // namespace korivan
