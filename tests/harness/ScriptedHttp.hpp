/// The web as a test scripts it.
#pragma once

#include "platform/Http.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korivan::test {

/// A rule takes the URLs that contain its text, relative ones too, and the newest rule wins. Without a
/// rule a relative URL reads from the app folder and a web address gets no answer.
class ScriptedHttp : public Http {
public:
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    void on(std::string urlPart, Responder responder);
    void reply(std::string urlPart, std::string_view body);
    void reply(std::string urlPart, Bytes body);
    /// Status 0 is a server that cannot be reached.
    void fail(std::string urlPart, int status = 0);
    /// Keeps these requests waiting, until `release` or until the test finishes their transfers.
    void hold(std::string urlPart);
    /// Ends a `hold`; what waited is answered as if it had just been sent.
    void release(std::string_view urlPart);

    /// Oldest first.
    std::vector<HttpRequest> requests(std::string_view urlPart = {}) const;
    std::vector<Ref<HttpTransfer>> held(std::string_view urlPart = {}) const;
    /// Drops every transfer under way, as the end of the program does.
    void cancelAll() override;

protected:
    void startRemote(const Ref<HttpTransfer>& transfer) override { start(transfer); }
    void startLocal(const Ref<HttpTransfer>& transfer) override { start(transfer); }

private:
    struct Rule {
        std::string urlPart;
        Responder responder; ///< Empty for a hold.
    };

    void start(const Ref<HttpTransfer>& transfer);
    void route(const Ref<HttpTransfer>& transfer);

    std::vector<Rule> rules_;
    std::vector<HttpRequest> requests_;
    std::vector<Ref<HttpTransfer>> held_;
};

/// The value of a form field, or "".
std::string fieldOf(const HttpRequest& request, std::string_view name);

} // namespace korivan::test
