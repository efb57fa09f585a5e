/// The second step of the web login, which ends with the login parameters in the configuration.
#pragma once

#include "base/Callback.hpp"

#include <string>

namespace korivan {

class LoginBoard;
struct HttpResponse;

///     login_ = add<LoginBoard>();
///     webLogin_ = make<WebLogin>(login_, Callback<>{this, &Main::load});
class WebLogin : public Object {
public:
    /// Gives the board its login function. `onLoggedIn` runs once the board has been removed and disposed and
    /// `ConfigManager::parameters` is set; the share controllers are started after it.
    WebLogin(const Ref<LoginBoard>& board, Callback<> onLoggedIn);

private:
    void loginHandler(int serverNumber);
    void completeHandler(const HttpResponse& response);
    void loadErrorHandler();

    Weak<LoginBoard> board_;
    Callback<> onLoggedIn_;
};

} // namespace korivan
