/// The real application root at its login board, with the stand-in's web API behind the scripted web.
#pragma once

#include "app/Main.hpp"
#include "core/ConfigManager.hpp"
#include "display/Stage.hpp"
#include "game/login/view/LoginBoard.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/web/WebApi.hpp"

namespace korivan::test {

class LoginFixture : public BeforeStandIn {
public:
    static constexpr const char* kApiHost = "http://api.test/";
    static constexpr const char* kServerHost = "http://s.test/";

    LoginFixture() { serveWeb(); }

    /// Also ends whatever else the test has scripted.
    void serveWeb() {
        http.on("http://", [this](const HttpRequest& request) { return api.handle(standIn, request); });
    }

    /// Plays the logo. An empty channel gives the account form.
    void start(const std::string& channel) {
        config().channel = channel;
        config().SERVER_URL = kApiHost;
        Stage::getInstance().add<Main>();
        ASSERT_TRUE(advanceUntil([this] { return screen.has<LoginBoard>(); }));
        settle();
    }

    void logInAs(std::string_view name, std::string_view password) {
        player.fill("__nameInput", name).fill("__pwdInput", password).tap("__intobtn");
    }

    static ConfigManager& config() { return ConfigManager::getInstance(); }

    standin::WebApi api{{.webHost = "s.test", .serverCount = 9}};
};

} // namespace korivan::test
