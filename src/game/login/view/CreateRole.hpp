/// The screen on which an account without a role creates one.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class LoginViewLite;

class CreateRole : public Sprite {
public:
    /// Bubbles up from the view once `ConfigManager::roleId` names the new role.
    static constexpr Event<> CREATE_SUC{"createSuc"};

    CreateRole();
    void dispose() override;

private:
    Ref<LoginViewLite> view_;
};

} // namespace korivan
