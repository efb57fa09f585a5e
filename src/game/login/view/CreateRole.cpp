/*
 * Shows one `LoginViewLite`, which is initialized once added and disposed after its removal.
 */
#include "game/login/view/CreateRole.hpp"

#include "game/login/view/LoginViewLite.hpp"

namespace korivan {

CreateRole::CreateRole() : view_(add<LoginViewLite>()) {
    view_->initView();
}

void CreateRole::dispose() {
    removeChildren();
    view_->dispose();
}

} // namespace korivan
