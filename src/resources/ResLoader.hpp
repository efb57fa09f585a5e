/// A queue that fetches its files one at a time through the local cache.
#pragma once

#include "base/EventDispatcher.hpp"
#include "resources/LoadedContent.hpp"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace korivan {

struct LocalCacheEvent;

/// What the owner of a queue knows about an item.
struct LoaderInfo {
    /// "xml" or "swf".
    std::string type{};
    std::string name{};
    std::string title{};
    std::string url{};
    /// The item belongs to the on-demand package manager, which is told while it is being fetched.
    bool delay = false;
};

struct LoaderItem {
    std::string url;
    LoaderInfo info{};
    LoadedContent content{};
};

class ResLoader : public EventDispatcher {
public:
    static constexpr Event<LoaderItem> ITEM_START{"itemStart"};
    static constexpr Event<LoadProgress> SINGLE_PROGRESS{"singleProgress"};
    static constexpr Event<LoaderItem> ITEM_COMPLETE{"itemComplete"};
    /// The item could not be fetched; the queue goes on with the next.
    static constexpr Event<LoaderItem> ITEM_ERROR{"itemError"};
    /// The queue has drained and every item arrived.
    static constexpr Event<> COMPLETE{"complete"};
    /// Raised in place of COMPLETE, with the items that did not arrive; add them again to retry.
    static constexpr Event<std::vector<LoaderItem>> FAILED{"failed"};

    /// Starts nothing.
    void addItem(LoaderItem item);
    /// Starts the next item unless one is being fetched. Stored data files complete inside the call.
    void load();
    /// Final: the item under way is still reported, but no other starts.
    void stopLoad() { isStopped_ = true; }

    /// Whether the URL is waiting; the item under way is not.
    bool has(const std::string& url) const;
    void setPriorityLoaderItem(const std::string& url);

    /// The items taken since the last `addItem`, and how many waited then.
    int getProgress() const { return total_ - static_cast<int>(waiting_.size()); }
    int getTotal() const { return total_; }

protected:
    void init() override;

private:
    void startNext();
    void reportDrained();
    void finishCurrent(Event<LoaderItem> outcome);
    bool isCurrent(const std::string& url) const { return current_ && !isFinishing_ && current_->url == url; }
    void onLoaded(const LocalCacheEvent& event);
    void onFailed(const LocalCacheEvent& event);
    void onProgress(const LoadProgress& progress);

    std::deque<LoaderItem> waiting_;
    std::optional<LoaderItem> current_;
    std::vector<LoaderItem> failed_;
    int total_ = 0;
    bool isStopped_ = false;
    bool isStarting_ = false;
    bool isFinishing_ = false;
};

} // namespace korivan
