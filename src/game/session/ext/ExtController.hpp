/// The controllers of the share services.
#pragma once

#include "core/Controller.hpp"
#include "game/session/ext/ExtConst.hpp"
#include "platform/Url.hpp"

namespace korivan {

struct NativeStatus;

class ExtController : public Controller {
public:
    /// Takes one of `ExtConst`. The services start and stop themselves, so none needs an action here.
    virtual void command(std::string_view /*name*/, const std::vector<std::string>& /*arguments*/ = {}) {}

protected:
    /// A GET whose outcome nobody waits for.
    static void sendReport(const std::string& address, FormFields fields);
};

/// The two microblog services.
class ExtSinaWeiBoController : public ExtController {};
class ExtQQWeiBoController : public ExtController {};

/// The messenger service. A completed share is reported to the publisher.
class ExtWeiXinConntroller : public ExtController {
protected:
    void init() override;

private:
    void onStatus(const NativeStatus& status);
};

} // namespace korivan
