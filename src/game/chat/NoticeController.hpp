/// Shows every feature's short messages as toasts, and the server's notices as toasts or alerts.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class NoticeController : public Controller, public Single<NoticeController> {
protected:
    void init() override;
};

} // namespace korivan
