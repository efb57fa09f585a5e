/// Explains the high-experience area and offers to go there.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;

class HangTimeEnterView : public PopContainer, public Single<HangTimeEnterView> {
public:
    /// A role of sufficient level wants to go.
    static constexpr Event<> ENTER_FOR_HangTime{"enter_for_hangTime"};

    HangTimeEnterView();

    /// The line under the buttons.
    void setNote(std::string_view text);

private:
    void enter();

    Ref<CustomTextfield> note_;
};

} // namespace korivan
