/*
 * Fetches a batch of files at once, gives each text to its own reader and calls onLoaded_ when the
 * whole batch has been read. Each answer, good or bad, ends in settleOne, which counts down and
 * after the last one either reports success or offers to fetch the failed files again.
 */
#include "app/ConfigFiles.hpp"

#include "app/dataFileTable.hpp"
#include "app/loadFailure.hpp"
#include "core/BlockWordHelper.hpp"
#include "core/ConfigManager.hpp"
#include "platform/Http.hpp"

namespace korivan {

void ConfigFiles::loadBlockWords(const Callback<>& onLoaded) {
    const auto read = [](std::string_view text) { BlockWordHelper::loadDicTC(textOfDataFile(text)); };
    make<ConfigFiles>(std::vector<File>{{pingbiURL, read}}, "", onLoaded)->fetchMissing();
}

void ConfigFiles::loadConfiguration(const Callback<>& onLoaded, const std::string& query) {
    const std::vector<File> files{
        {mainConfigURL, [](std::string_view text) { ConfigManager::getInstance().setConfigData(text); }},
        {sourceConfigURL, [](std::string_view text) { ConfigManager::getInstance().setAssetsData(text); }},
    };
    make<ConfigFiles>(files, query, onLoaded)->fetchMissing();
}

ConfigFiles::ConfigFiles(std::vector<File> files, std::string query, const Callback<>& onLoaded)
    : missing_(std::move(files)), query_(std::move(query)), onLoaded_(onLoaded) {}

void ConfigFiles::fetchMissing() {
    // Counted before the first request goes out, so an early answer cannot end the batch too soon.
    // With no files nothing is sent and onLoaded_ is not called.
    pending_ = missing_.size();
    // The list is taken out whole, since failures are put back into missing_ for the next round.
    for (const File& file : std::exchange(missing_, {})) {
        Instances::require<Http>().send(
            {.url = file.path + query_},
            {.onComplete = {this,
                            [this, file](const HttpResponse& response) { onFetched(file, response.text()); }},
             .onError = {this, [this, file] { onFailed(file); }}});
    }
}

void ConfigFiles::onFetched(const File& file, const std::string& text) {
    try {
        file.read(text);
    } catch (const FormatError&) {
        missing_.push_back(file);
    }
    settleOne();
}

void ConfigFiles::onFailed(const File& file) {
    missing_.push_back(file);
    settleOne();
}

void ConfigFiles::settleOne() {
    // With two files and one failure the count goes 2, 1, 0 and missing_ holds one, so the retry
    // sends a single request.
    if (--pending_ > 0) {
        return;
    }
    if (missing_.empty()) {
        onLoaded_();
    } else {
        // Names only the first file that failed, though the retry fetches them all.
        showLoadFailure(missing_.front().path, {this, &ConfigFiles::fetchMissing});
    }
}

} // namespace korivan
