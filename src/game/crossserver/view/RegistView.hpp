/// The league's sign-up: what to know before, and the button that signs up.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class RegistView : public PopContainer {
public:
    RegistView();

private:
    void signUp();
};

} // namespace korivan
