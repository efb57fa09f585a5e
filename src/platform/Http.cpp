/*
 * Sends web addresses to `startRemote` and reads other URLs from the app folder on a later loop
 * step. Either way the outcome goes through `HttpTransfer::finish`, which calls one final handler
 * and lets go of all of them. `Http` holds its transfers weakly, just to be able to cancel them.
 */
#include "platform/Http.hpp"

#include "base/failures.hpp"
#include "platform/AppFolder.hpp"
#include "platform/Loop.hpp"

namespace korivan {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

HttpResponse readFromAppFolder(const std::string& address) {
    std::optional<Bytes> file = Instances::require<AppFolder>().read(address);
    return file ? HttpResponse{.status = kOk, .body = std::move(*file)} : HttpResponse{.status = kNotFound};
}

} // namespace

std::string HttpResponse::text() const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string all(body.begin(), body.end());
    return all.substr(all.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

HttpTransfer::HttpTransfer(HttpRequest request, const HttpHandlers& handlers)
    : request_(std::move(request)),
      handlers_{handlers.onComplete.retained(), handlers.onError.retained(), handlers.onProgress.retained()} {
}

void HttpTransfer::cancel() {
    isPending_ = false;
    // `handlers_` is emptied before the old handlers die, so a receiver destroyed with them can
    // call `cancel` again without harm.
    const HttpHandlers released = std::exchange(handlers_, {});
}

void HttpTransfer::reportProgress(const HttpProgress& progress) {
    // `reported_` starts at -1 bytes, so even an empty body, 0 of 0, is reported once; an
    // unchanged report is dropped.
    if (progress.bytesLoaded != reported_.bytesLoaded || progress.bytesTotal != reported_.bytesTotal) {
        reported_ = progress;
        contain("HTTP", [&, onProgress = handlers_.onProgress] { onProgress(progress); });
    }
}

void HttpTransfer::finish(const HttpResponse& response) {
    if (response.ok()) {
        const auto size = static_cast<std::int64_t>(response.body.size());
        reportProgress({.bytesLoaded = size, .bytesTotal = size});
    }
    // Chosen after the progress report, whose handler may have cancelled the transfer, and copied
    // because `cancel` empties `handlers_`.
    const auto handler = response.ok() ? handlers_.onComplete : handlers_.onError;
    cancel();
    contain("HTTP", [&] { handler(response); });
}

Ref<HttpTransfer> Http::send(HttpRequest request, const HttpHandlers& handlers) {
    auto transfer = make<HttpTransfer>(std::move(request), handlers);
    std::erase_if(sent_, [](const Weak<HttpTransfer>& sent) { return !sent || !sent->isPending(); });
    sent_.emplace_back(transfer);
    if (url::isWeb(transfer->request().url)) {
        startRemote(transfer);
    } else {
        startLocal(transfer);
    }
    return transfer;
}

void Http::cancelAll() {
    // The list is taken out first, so requests sent while receivers are being released join a new
    // list and are not cancelled.
    for (const Weak<HttpTransfer>& sent : std::exchange(sent_, {})) {
        if (const Ref<HttpTransfer> transfer = sent.lock()) {
            transfer->cancel();
        }
    }
}

void Http::startLocal(const Ref<HttpTransfer>& transfer) {
    // The raw pointer stays valid because the delay holds its receiver, the transfer, until it
    // fires.
    HttpTransfer* const reading = transfer.get();
    Loop::getInstance().delay(
        0, {reading, [reading] { reading->finish(readFromAppFolder(reading->request().url)); }});
}

} // namespace korivan
