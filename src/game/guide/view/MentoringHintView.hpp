/// The form that the two mentoring hints share: a help text over one button.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class MentoringHintView : public PopContainer {
protected:
    /// The window is as high as `html` needs.
    MentoringHintView(std::string_view titleSymbol, std::string_view html, const std::string& buttonLabel);

    virtual void onButton() = 0;
};

} // namespace korivan
