/// The stand-in's web API: both logins, the funnel, role creation and the identity check.
#pragma once

#include "platform/Http.hpp"
#include "standin/web/Accounts.hpp"

namespace korivan::standin {

struct WebApiSettings {
    static constexpr int kMostServers = 12;

    /// Where every listed server leads: the game socket, and the host and port of this API.
    std::string gameHost = "127.0.0.1";
    int gamePort = 0;
    std::string webHost = "127.0.0.1";
    /// From 1 to `kMostServers`. They are numbered from 1, and the newest three are recommended.
    int serverCount = 1;
};

/// It needs no socket, so a test can put it behind its scripted web:
///
///     http.on("http://", [&](const HttpRequest& request) { return api.handle(request); });
class WebApi {
public:
    /// The "enthrallment" address of `config.xml` leads here.
    static constexpr std::string_view kIdentityCheckPath = "/fcm/check.php";

    WebApi(Accounts& accounts, WebApiSettings settings);

    /// Goes by the URL's path, whatever its host. Safe to call from several threads.
    HttpResponse handle(const HttpRequest& request);

    /// The `step` of each funnel report so far.
    std::vector<int> funnelSteps() const;

private:
    class Form;

    std::optional<std::string> answer(std::string_view path, const Form& form);
    std::string logIn(const std::string& name, const std::string& password, const Form& form);
    std::string serverList(int accid) const;
    std::string loginParameters(int accid, int sn);
    int createRole(const Form& form);
    bool isListed(int sn) const { return sn >= 1 && sn <= settings_.serverCount; }

    Accounts& accounts_;
    WebApiSettings settings_;
    mutable std::mutex mutex_;
    std::vector<int> funnelSteps_;
};

} // namespace korivan::standin
