/*
 * Loads files by URL from the local store or the web, decodes them and announces the outcome by
 * event. A download is handed to the store and then decoded; a failure of either the transfer or
 * the decoding leads to fail, which tries again or gives up. The set of loading URLs keeps
 * repeated requests from starting a second load, and the slot count decides when the next queued
 * download may start.
 */
#include "resources/LocalCacheManager.hpp"

#include "core/ConfigManager.hpp"
#include "core/TimerManager.hpp"
#include "formats/ByteSource.hpp"
#include "formats/Zip.hpp"
#include "platform/Http.hpp"
#include "platform/Loop.hpp"
#include "resources/Version.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Limits the queued downloads. A direct one starts regardless but is counted too, so it can hold
// the queue back.
constexpr int kDownloadSlots = 4;
// Counts the tries after the first, so a file is attempted up to four times before the error is
// announced.
constexpr int kRetries = 3;
constexpr int kWriteTickMs = 20;
constexpr int kFlushDelayMs = 300;

HttpRequest versionedRequest(const std::string& url) {
    // Version 7 of "a.xml" is requested as "a.xml?7", so a new version is a different address to
    // any HTTP cache on the way.
    return {.url = fmt::format("{}?{}", url, getVersion(url))};
}

bool namesNothing(const std::string& url) {
    return url.empty() || url == ConfigManager::getInstance().root;
}

/// Learns a file's size from the first progress report of a download, and breaks the download off.
class SizeProbe : public Object {
public:
    explicit SizeProbe(std::string url) : url_(std::move(url)) {}

protected:
    void init() override {
        transfer_ =
            Instances::require<Http>().send({.url = url_}, {.onProgress = {this, &SizeProbe::onProgress}});
    }

private:
    void onProgress(const HttpProgress& progress) {
        // Broken off before the event goes out, as the size is all that is wanted.
        transfer_->cancel();
        LocalCacheManager::getInstance().dispatchEvent(LocalCacheManager::RES_SIZE,
                                                       {url_, progress.bytesTotal});
    }

    std::string url_;
    Weak<HttpTransfer> transfer_;
};

} // namespace

void LocalCacheManager::loadFile(const std::string& url, bool direct) {
    // The insertion both tests and marks the URL. A second request during a load returns here and
    // is served by the same event, which carries the URL.
    if (namesNothing(url) || !isLoading_.insert(url).second) {
        return;
    }
    if (auto stored = store_.read(url)) {
        // A listener may drop whatever owns the caller's text.
        decode(std::string(url), std::move(*stored), false);
    } else if (direct) {
        download(url);
    } else {
        httpURLlist_.push_back(url);
        sendHTTPwebRequest();
    }
}

bool LocalCacheManager::answers(const std::string& url) {
    // An unknown ending is loaded and stored but raises no completion event, so a caller should
    // not wait for one.
    return !namesNothing(url) && contentKindOf(url) != ContentKind::Unknown;
}

void LocalCacheManager::preLoadSource(const std::string& url) {
    if (namesNothing(url) || isLoading_.contains(url) || store_.has(url)) {
        return;
    }
    // Only stores the file: the URL is not marked as loading, nothing is decoded and no event is
    // raised.
    const auto keep = [this, url](const HttpResponse& response) { enqueueWrite(url, response.body); };
    Instances::require<Http>().send(versionedRequest(url), {.onComplete = {this, keep}});
}

void LocalCacheManager::getResSize(const std::string& url) {
    if (const auto stored = store_.read(url)) {
        dispatchEvent(RES_SIZE, {url, std::ssize(*stored)});
    } else {
        make<SizeProbe>(url);
    }
}

void LocalCacheManager::clearURL(const std::string& url) {
    // A copy still waiting to be written would bring the file back.
    std::erase_if(localList_, [&url](const PendingWrite& write) { return write.url == url; });
    store_.forget(url);
}

void LocalCacheManager::gc() {
    store_.forgetAll();
}

void LocalCacheManager::check() {
    Loop::getInstance().delay(kFlushDelayMs, {this, &LocalCacheManager::flush});
}

void LocalCacheManager::flush() {
    const Callback<> pass{this, &LocalCacheManager::writeFile};
    // A repeated flush replaces the pending timer entry instead of adding another.
    TimerManager::getInstance().remove(pass);
    TimerManager::getInstance().add(kWriteTickMs, pass);
}

void LocalCacheManager::sendHTTPwebRequest() {
    if (curLoaderCount_ >= kDownloadSlots || httpURLlist_.empty()) {
        return;
    }
    // Moved out first, because pop_front destroys the element.
    const std::string url = std::move(httpURLlist_.front());
    httpURLlist_.pop_front();
    download(url);
}

void LocalCacheManager::download(const std::string& url) {
    ++curLoaderCount_;
    const auto onComplete = [this, url](const HttpResponse& response) { onDownloaded(url, response.body); };
    const auto onError = [this, url] {
        // The slot is free before fail runs, so that a retry or the next queued file can take it.
        --curLoaderCount_;
        fail(url);
    };
    const auto onProgress = [this, url](const HttpProgress& progress) {
        dispatchEvent(PROGRESS, {url, progress.bytesLoaded, progress.bytesTotal});
    };
    Instances::require<Http>().send(versionedRequest(url),
                                    {{this, onComplete}, {this, onError}, {this, onProgress}});
}

void LocalCacheManager::onDownloaded(const std::string& url, Bytes bytes) {
    isLoading_.erase(url);
    // Stored before decoding, so that a package can be opened from its record. The store gets a
    // copy because decoding consumes the bytes.
    enqueueWrite(url, bytes);
    decode(url, std::move(bytes), true);
    // A retry queued during decoding may have found this slot still taken; the call below gives
    // the queue another chance.
    --curLoaderCount_;
    sendHTTPwebRequest();
}

void LocalCacheManager::decode(const std::string& url, Bytes bytes, bool downloaded) {
    const ContentKind kind = contentKindOf(url);
    if (kind == ContentKind::Unknown) {
        isLoading_.erase(url);
    } else if (kind == ContentKind::Picture || kind == ContentKind::Package) {
        // Pictures and packages are decoded from the loop, not inside the caller's loadFile. Full
        // progress is reported first, as 100 of 100 for 100 bytes, even when the file came from
        // the store.
        auto later = [this, url, downloaded, bytes = std::move(bytes)]() mutable {
            dispatchEvent(PROGRESS, {url, std::ssize(bytes), std::ssize(bytes)});
            finishDecoding(url, std::move(bytes), downloaded);
        };
        Loop::getInstance().delay(0, {this, std::move(later)});
    } else {
        finishDecoding(url, std::move(bytes), downloaded);
    }
}

void LocalCacheManager::finishDecoding(const std::string& url, Bytes bytes, bool downloaded) {
    LocalCacheEvent event{url};
    try {
        event.data = decodeFetched(url, std::move(bytes));
    } catch (const std::exception&) {
        // The stored copy has to go before the retry, or loadFile would read the same bad bytes
        // again.
        clearURL(url);
        fail(url);
        return;
    }
    // Only now: were a download enough, a file that never decodes would be fetched for ever.
    if (downloaded) {
        loaderErrorTimesDic_.erase(url);
    } else {
        isLoading_.erase(url);
    }
    dispatchEvent(COMPLETE, event);
}

LoadedContent LocalCacheManager::decodeFetched(const std::string& url, Bytes bytes) {
    if (contentKindOf(url) == ContentKind::Package) {
        // Reading from the record spares holding the whole package. The bytes are only lent to
        // openFile, so they are still there for the ordinary decoding below.
        if (const std::shared_ptr<ByteSource> stored = store_.openFile(url, bytes)) {
            try {
                return decodePackage(url, ZipArchive(stored));
            } catch (const FormatError&) {
                // The store could not serve it after all; the bytes show whether the file is sound.
            }
        }
    }
    return decodeContent(url, std::move(bytes));
}

void LocalCacheManager::fail(const std::string& url) {
    isLoading_.erase(url);
    // Failures one to three each start another load; the fourth raises the error. The count is
    // kept until a download of the URL decodes.
    if (int& failures = loaderErrorTimesDic_[url]; failures < kRetries) {
        ++failures;
        loadFile(url);
        return;
    }
    dispatchEvent(IO_ERROR, {url});
    // No retry follows, so the next queued download has to be started from here.
    sendHTTPwebRequest();
}

void LocalCacheManager::enqueueWrite(const std::string& url, Bytes bytes) {
    localList_.push_back({url, std::move(bytes)});
    writeFile();
}

void LocalCacheManager::writeFile() {
    while (!localList_.empty()) {
        PendingWrite item = std::move(localList_.front());
        localList_.pop_front();
        // A stored file is not overwritten. The item is dropped and this pass ends; what is left
        // in the list waits for the next call.
        if (item.url.empty() || store_.has(item.url)) {
            return;
        }
        store_.write(item.url, std::move(item.data));
    }
}

} // namespace korivan
