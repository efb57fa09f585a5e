/// The stand-in's web API: both logins, the funnel, role creation and the identity check.
#pragma once

#include "platform/Http.hpp"

#include <map>
#include <optional>

namespace korivan::standin {

class GameServer;
class WebForm;

struct WebApiSettings {
    static constexpr int kMostServers = 12;

    /// The host and port under which clients reach this API.
    std::string webHost = "127.0.0.1";
    /// From 1 to `kMostServers`. They are numbered from 1, the newest three are recommended, and all lead to
    /// the one game server.
    int serverCount = 1;
};

/// It needs no socket, so a test can put it behind its scripted web:
///
///     http.on("http://", [&](const HttpRequest& request) { return api.handle(server, request); });
class WebApi {
public:
    /// The "enthrallment" address of `config.xml` leads here.
    static constexpr std::string_view kIdentityCheckPath = "/user/identity.php";
    /// The page that the game opens for a newcomer card.
    static constexpr std::string_view kNewcomerCardPath = "/user/newcomer-card.php";

    explicit WebApi(WebApiSettings settings = {}) : settings_(std::move(settings)) {}

    /// Goes by the URL's path, whatever its host. It runs on the game server's thread.
    HttpResponse handle(GameServer& server, const HttpRequest& request);

    /// The `step` of each funnel report so far.
    const std::vector<int>& funnelSteps() const { return funnelSteps_; }

private:
    std::optional<std::string> answer(GameServer& server, std::string_view path, const WebForm& form);
    std::string logInLocally(GameServer& server, const WebForm& form);
    std::string answerLoginStep(GameServer& server, const std::string& accountName,
                                const WebForm& form) const;
    std::string serverList(GameServer& server, const std::string& accountName) const;
    int createRole(GameServer& server, const WebForm& form) const;
    int checkIdentity(const GameServer& server, const WebForm& form);
    bool isListed(int sn) const { return sn >= 1 && sn <= settings_.serverCount; }

    WebApiSettings settings_;
    /// By account name. The first login of a name chooses its password.
    std::map<std::string, std::string> passwords_;
    /// The account that each identity card has vouched for.
    std::map<std::string, std::string> cardHolders_;
    std::vector<int> funnelSteps_;
};

} // namespace korivan::standin
