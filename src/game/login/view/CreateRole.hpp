/// The screen on which an account without a role creates one.
#pragma once

#include "display/Sprite.hpp"
#include "game/login/events.hpp"

namespace korivan {

class LoginViewLite;

/// `EventName::CREATE_SUC` bubbles up from it once the role has been created.
class CreateRole : public Sprite {
public:
    CreateRole();
    void dispose() override;

private:
    Ref<LoginViewLite> view_;
};

} // namespace korivan
