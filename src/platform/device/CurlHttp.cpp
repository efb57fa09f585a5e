/*
 * Runs remote transfers through one libcurl multi handle, driven by the loop's polls.
 * `startRemote` adds a `CurlJob`; each `poll` lets libcurl move data, marks the jobs that have
 * ended, and then has every job report to its `HttpTransfer`. Jobs whose transfer is no longer
 * pending are dropped before and after that, never while the list is being walked.
 */
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "platform/device/devices.hpp"

#include <curl/curl.h>

#include <list>

namespace korivan::device {
namespace {

constexpr std::size_t kBodySizeLimit = std::size_t{128} << 20;
constexpr long kRedirectLimit = 5;
constexpr const char* kProtocols = "http,https";

/// The address to ask for. Blanks and bytes beyond ASCII, which file names hold, are escaped.
std::string addressOf(const HttpRequest& request) {
    std::string address;
    // The fragment is cut off, as it is never sent. A '%' passes unchanged, so what is escaped
    // already is not escaped twice: "a b%20c" becomes "a%20b%20c".
    for (const char unit : request.url.substr(0, request.url.find('#'))) {
        const bool isPlain = unit != ' ' && static_cast<unsigned char>(unit) < 0x80;
        address += isPlain ? std::string(1, unit) : url::encode({&unit, 1});
    }
    if (request.method == HttpRequest::Method::Get && !request.fields.empty()) {
        address += (address.find('?') == std::string::npos ? '?' : '&') + url::encodeForm(request.fields);
    }
    return address;
}

/// One transfer inside libcurl, whose callbacks only collect; handlers run after libcurl has returned.
class CurlJob {
public:
    CurlJob(CURLM* multi, const Ref<HttpTransfer>& transfer) : multi_(multi), transfer_(transfer) {
        const HttpRequest& request = transfer->request();
        set(CURLOPT_URL, addressOf(request).c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kRedirectLimit);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // Giving up must not wait for a name look-up to end.
        set(CURLOPT_USERAGENT, "Korivan");
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &CurlJob::collect);
        // libcurl makes its own copy here, which it must, as the form's string is gone after the
        // statement. Setting the option also makes the request a POST.
        if (request.method == HttpRequest::Method::Post) {
            set(CURLOPT_COPYPOSTFIELDS, url::encodeForm(request.fields).c_str());
        }
        addHeaders(request);
        // A job that a bad header has ended is never handed to libcurl; it stays in the list and
        // reports its error at the next poll.
        if (!isFinished_ && curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) {
            end("the transfer cannot start");
        }
    }
    // libcurl keeps `this` for its callbacks, so a job must stay at one address. That is also why
    // the jobs are in a list.
    CurlJob(const CurlJob&) = delete;
    CurlJob& operator=(const CurlJob&) = delete;
    // The handle must leave the multi handle before it is cleaned up, which `easy_` does once this
    // body has run.
    ~CurlJob() { curl_multi_remove_handle(multi_, easy_.get()); }

    bool isWanted() const { return transfer_->isPending(); }

    void end(std::string error) {
        isFinished_ = true;
        response_.error = std::move(error);
    }

    void report() {
        response_.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE));
        const auto loaded = static_cast<std::int64_t>(response_.body.size());
        const std::int64_t now = Clock::getInstance().now();
        // The time limit is on silence, not on the whole transfer: each poll that finds more of
        // the body starts it anew. With a `timeoutMs` of 10000, a download may take minutes if no
        // gap reaches ten seconds.
        if (std::exchange(loaded_, loaded) != loaded) {
            movedAt_ = now;
            if (response_.ok()) {
                // This is -1 when the server did not tell the length, and is then passed on as 0.
                const std::int64_t total = info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
                transfer_->reportProgress(
                    {.bytesLoaded = loaded, .bytesTotal = std::max<std::int64_t>(total, 0)});
            }
        } else if (!isFinished_ && now - movedAt_ >= transfer_->request().timeoutMs) {
            end("timed out");
        }
        if (isFinished_) {
            transfer_->finish(response_);
        }
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // The function is variadic and converts nothing, so the value must have the very type the
        // option expects: 1L, not 1.
        curl_easy_setopt(easy_.get(), option, value);
    }

    template <class Value>
    Value info(CURLINFO what) const {
        Value value = 0;
        curl_easy_getinfo(easy_.get(), what, &value);
        return value;
    }

    void addHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos) {
                end("a header holds a line break");
            }
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    static std::size_t collect(char* data, std::size_t /*one*/, std::size_t count, void* job) {
        Bytes& body = static_cast<CurlJob*>(job)->response_.body;
        // Taking fewer bytes than offered makes libcurl fail the transfer. The body never exceeds
        // the limit, so the subtraction cannot wrap, as a sum of the two sizes might.
        if (count > kBodySizeLimit - body.size()) {
            return 0;
        }
        body.insert(body.end(), data, data + count);
        return count;
    }

    CURLM* multi_;
    Ref<HttpTransfer> transfer_;
    // Declared before `easy_` and so destroyed after it: libcurl does not copy the header list,
    // which must outlast the handle's use of it.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response_;
    std::int64_t loaded_ = 0;
    // Counted from the job's creation, so that a server that never answers runs into the time
    // limit too.
    std::int64_t movedAt_ = Clock::getInstance().now();
    bool isFinished_ = false;
};

class CurlHttp : public Http, public Poller {
public:
    CurlHttp() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        Loop::getInstance().addPoller(this);
    }
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp() override {
        // The jobs go first, because each takes its handle out of `multi_`, which must still exist
        // then.
        jobs_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void poll() override {
        dropUnwanted();
        if (jobs_.empty()) {
            return;
        }
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            CurlJob* job = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
            // An answer such as 404 also arrives as CURLE_OK and leaves the error empty; only its
            // status tells. Reporting waits until the messages have all been read.
            job->end(message->data.result == CURLE_OK ? "" : curl_easy_strerror(message->data.result));
        }
        for (CurlJob& job : jobs_) {
            job.report();
        }
        dropUnwanted();
    }

    bool isBusy() const override { return !jobs_.empty(); }

protected:
    /// New jobs go to the front, where a poll that is under way does not meet them.
    void startRemote(const Ref<HttpTransfer>& transfer) override { jobs_.emplace_front(multi_, transfer); }

private:
    void dropUnwanted() {
        jobs_.remove_if([](const CurlJob& job) { return !job.isWanted(); });
    }

    CURLM* multi_ = nullptr;
    std::list<CurlJob> jobs_;
};

} // namespace

Ref<Http> openHttp() {
    return make<CurlHttp>();
}

} // namespace korivan::device
