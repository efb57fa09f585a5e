/// The life of the main connection: the login on a line, the heartbeat, the server clock and every loss.
#pragma once

#include "core/Controller.hpp"

#include <string>

namespace korivan {

struct SCMD10000;
struct SCMD10007;
struct SCMD10032;
struct SCMD10040;

class MainController : public Controller, public Single<MainController> {
public:
    /// The server's clock in seconds since 1970; 0 before the first login.
    int loginTime() const { return loginTime_; }

    /// Connects to the chosen server, which answers with its lines.
    void startSocket();
    /// Moves the main connection to a line and logs in there, also from inside the world.
    void moveToLine(const std::string& ip, int port);

    void sendLineListRequest();
    void sendHasRoleRequest();

    /// The data are loaded: enters the last scene as soon as the login allows it.
    void afterLoading(bool creationShown);

    /// The data were loaded before the login succeeded. A move to another server clears it.
    bool _stuck = false;

protected:
    void init() override;

private:
    void socketConnectHandler();
    void sendLogin();
    void sendHeartbeat();
    void tickClock();

    void onLogin(const SCMD10000& reply);
    void onLoggedIn(const SCMD10000& reply);
    void onTime(const SCMD10032& reply);
    void onOtherLogin(const SCMD10007& reply);
    void onEnthrallment(const SCMD10040& reply);

    void socketCloseHandler();
    void okFunctionHandler();

    int loginTime_ = 0;
    bool hasLoggedIn_ = false;
    /// The server has logged the player out.
    bool isClosed_ = false;
};

} // namespace korivan
