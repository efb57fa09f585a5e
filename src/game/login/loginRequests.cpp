/*
 * Builds and sends the requests of the web login. Step 1 goes to `SERVER_URL`, step 2 first to the
 * chosen server, so `phpUrl` has to be set before `sendSecondLoginStep` or `serverRequest` runs.
 */
#include "game/login/loginRequests.hpp"

#include "core/ConfigManager.hpp"

namespace korivan {

Ref<HttpTransfer> sendFirstLoginStep(const std::string& path, FormFields fields,
                                     const HttpHandlers& handlers) {
    return Instances::require<Http>().send({.url = ConfigManager::getInstance().SERVER_URL + path,
                                            .method = HttpRequest::Method::Post,
                                            .fields = std::move(fields)},
                                           handlers);
}

void sendSecondLoginStep(const std::string& path, FormFields fields, const HttpHandlers& handlers) {
    Http& http = Instances::require<Http>();
    HttpRequest request = serverRequest(HttpRequest::Method::Post, path, std::move(fields));
    // Not moved, since the same request goes out again below with only its address changed.
    http.send(request, handlers);
    request.url = ConfigManager::getInstance().SERVER_URL + path;
    http.send(std::move(request));
}

HttpRequest serverRequest(HttpRequest::Method method, const std::string& path, FormFields fields) {
    // The scheme and the slash are added here: `phpUrl` is a bare host and `path` starts without a
    // slash.
    return {.url = "http://" + ConfigManager::getInstance().phpUrl + "/" + path,
            .method = method,
            .fields = std::move(fields),
            .headers = {{"pragma", "no-cache"}}};
}

} // namespace korivan
