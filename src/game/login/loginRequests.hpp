/// The web requests that the account login and the channel login have in common.
#pragma once

#include "platform/Http.hpp"

namespace korivan {

inline constexpr const char* kAccountLoginPath = "user/login.php";

/// Step 1 goes to the web API, which answers with the server list.
Ref<HttpTransfer> sendFirstLoginStep(const std::string& path, FormFields fields,
                                     const HttpHandlers& handlers);
/// Step 2 goes to the chosen server's own host. The web API gets a copy, whose outcome does not matter.
void sendSecondLoginStep(const std::string& path, FormFields fields, const HttpHandlers& handlers);
/// A request, past every cache, to the chosen server's own host.
HttpRequest serverRequest(HttpRequest::Method method, const std::string& path, FormFields fields);

} // namespace korivan
