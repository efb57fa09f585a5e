/// Shows the server's feed texts as toasts and records them in the system feed.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

struct SCMD11004;

class SystemMessageController : public Controller, public Single<SystemMessageController> {
protected:
    void init() override;

private:
    void onFeedText(const SCMD11004& reply);
};

} // namespace korivan
