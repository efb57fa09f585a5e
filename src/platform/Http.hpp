/// HTTP GET and form POST: `Instances::require<Http>().send(request, handlers)`.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.hpp"
#include "base/Instances.hpp"
#include "base/bytes.hpp"
#include "platform/Url.hpp"

namespace korivan {

struct HttpRequest {
    enum class Method { Get, Post };

    /// A relative URL reads from the app folder.
    std::string url;
    Method method = Method::Get;
    /// The body of a POST, or added to the query of a GET.
    FormFields fields{};
    std::vector<std::pair<std::string, std::string>> headers{};
    /// The transfer fails when it has made no progress for this long.
    int timeoutMs = 30000;
};

struct HttpResponse {
    int status = 0; ///< 0 if no server answered.
    Bytes body{};
    std::string error{}; ///< Why a transfer broke off.

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    /// The body as UTF-8, without a byte-order mark.
    std::string text() const;
};

struct HttpProgress {
    std::int64_t bytesLoaded = 0;
    std::int64_t bytesTotal = 0; ///< 0 while unknown.
};

/// They are called from the loop, never from inside `send`, and their receivers are held until the
/// transfer ends. Any may be left out.
struct HttpHandlers {
    Callback<const HttpResponse&> onComplete{};
    /// No answer, or a status other than 2xx.
    Callback<const HttpResponse&> onError{};
    /// Comes at least once before `onComplete`.
    Callback<const HttpProgress&> onProgress{};
};

/// A request under way. It goes on whether or not the sender keeps it.
class HttpTransfer : public Object {
public:
    HttpTransfer(HttpRequest request, const HttpHandlers& handlers);

    const HttpRequest& request() const { return request_; }
    bool isPending() const { return isPending_; }
    /// No handler is called afterwards.
    void cancel();

    /// For whoever carries the transfer out.
    void reportProgress(const HttpProgress& progress);
    void finish(const HttpResponse& response);

private:
    HttpRequest request_;
    HttpHandlers handlers_;
    HttpProgress reported_{.bytesLoaded = -1};
    bool isPending_ = true;
};

class Http : public Object {
public:
    Ref<HttpTransfer> send(HttpRequest request, const HttpHandlers& handlers = {});
    /// Cancels every transfer under way, as when the run that asked for them ends.
    virtual void cancelAll();

protected:
    /// Carries out a request to an http or https address.
    virtual void startRemote(const Ref<HttpTransfer>& transfer) = 0;
    /// Answers any other request from the app folder.
    virtual void startLocal(const Ref<HttpTransfer>& transfer);

private:
    std::vector<Weak<HttpTransfer>> sent_;
};

} // namespace korivan
