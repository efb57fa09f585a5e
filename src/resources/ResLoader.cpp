/*
 * Works through a queue of files, one at a time, and reports each outcome and then the whole.
 * `load` takes the front item, the shared file cache answers by event, and `finishCurrent` clears
 * the item and calls `load` again. Since that cache serves other requesters too, `isCurrent`
 * filters its events by URL.
 */
#include "resources/ResLoader.hpp"

#include "resources/DelayloadedManager.hpp"
#include "resources/LocalCacheManager.hpp"

#include <algorithm>

namespace korivan {

void ResLoader::init() {
    LocalCacheManager& files = LocalCacheManager::getInstance();
    files.addEventListener(LocalCacheManager::COMPLETE, this, &ResLoader::onLoaded);
    files.addEventListener(LocalCacheManager::IO_ERROR, this, &ResLoader::onFailed);
    files.addEventListener(LocalCacheManager::PROGRESS, this, &ResLoader::onProgress);
}

void ResLoader::addItem(LoaderItem item) {
    waiting_.push_back(std::move(item));
    // The count restarts here: with three added and one taken, adding another gives a total of 3
    // and a progress of 0.
    total_ = static_cast<int>(waiting_.size());
}

void ResLoader::load() {
    // An item that completes at once comes back here; the loop below then goes on, so calls never nest.
    if (isStarting_) {
        return;
    }
    // A listener may let go of the last reference to this queue while the loop is running.
    const Ref<ResLoader> alive(this);
    while (!isStopped_ && !current_) {
        if (waiting_.empty()) {
            reportDrained();
            return;
        }
        isStarting_ = true;
        startNext();
        isStarting_ = false;
    }
}

bool ResLoader::has(const std::string& url) const {
    return std::ranges::find(waiting_, url, &LoaderItem::url) != waiting_.end();
}

void ResLoader::setPriorityLoaderItem(const std::string& url) {
    if (const auto item = std::ranges::find(waiting_, url, &LoaderItem::url); item != waiting_.end()) {
        // Moves the item to the front and keeps the others in order: a, b, c with c chosen becomes
        // c, a, b.
        std::rotate(waiting_.begin(), item, item + 1);
    }
}

void ResLoader::startNext() {
    const LoaderItem item = std::move(waiting_.front());
    waiting_.pop_front();
    // The local `item` remains valid when the load completes inside the call and `current_` is
    // reset.
    current_ = item;
    dispatchEvent(ITEM_START, item);
    if (item.info.delay) {
        DelayloadedManager::getInstance().setLoading(item.info.url, true);
    }
    if (LocalCacheManager::answers(item.url)) {
        LocalCacheManager::getInstance().loadFile(item.url, true);
    } else {
        // No event would ever come for such a URL and the queue would stall, so the failure is
        // reported here.
        onFailed({item.url});
    }
}

void ResLoader::reportDrained() {
    if (failed_.empty()) {
        dispatchEvent(COMPLETE);
    } else {
        // The list is emptied before listeners run, so they can add the items again and call
        // `load`.
        dispatchEvent(FAILED, std::exchange(failed_, {}));
    }
}

void ResLoader::finishCurrent(Event<LoaderItem> outcome) {
    // `current_` stays set while listeners run, so a `load` from one of them starts nothing yet.
    // The flag makes a repeated event for the same URL pass unnoticed.
    isFinishing_ = true;
    dispatchEvent(outcome, *current_);
    isFinishing_ = false;
    if (current_->info.delay) {
        DelayloadedManager::getInstance().setLoading(current_->info.url, false);
    }
    current_.reset();
    load();
}

void ResLoader::onLoaded(const LocalCacheEvent& event) {
    if (isCurrent(event.url)) {
        current_->content = event.data;
        finishCurrent(ITEM_COMPLETE);
    }
}

void ResLoader::onFailed(const LocalCacheEvent& event) {
    if (isCurrent(event.url)) {
        failed_.push_back(*current_);
        finishCurrent(ITEM_ERROR);
    }
}

void ResLoader::onProgress(const LoadProgress& progress) {
    if (isCurrent(progress.url)) {
        dispatchEvent(SINGLE_PROGRESS, progress);
    }
}

} // namespace korivan
