/// Knows which art packages are present, and fetches one that a window asks for.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class DisplayObject;
class ResLoader;
struct LoaderItem;
struct LoadProgress;

/// The packages under "assets/ui/" are part of the application and always present.
class DelayloadedManager : public EventDispatcher, public Single<DelayloadedManager> {
public:
    /// These two carry the URL.
    static constexpr Event<std::string> ITEM_LOADED_COMPLETE{"item_loaded_complete"};
    static constexpr Event<std::string> ITEM_LOAD_FAILED{"item_load_failed"};
    /// The queue has run empty.
    static constexpr Event<> COMPLETE{"complete"};

    bool has(std::string_view url) const;
    bool isLoading(std::string_view url) const { return isLoadingDic_.contains(url); }

    /// Fetches a package and then calls back; at once if it is present, never if it cannot be had.
    void initComponent(const std::string& url, const Callback<>& callback, bool showLoading);
    /// Records a package as present and runs the calls that waited for it.
    void put(const std::string& url);
    /// For the load queue.
    void setLoading(const std::string& url, bool isLoading);
    /// From the first call on, what the manager's queue completes is recorded.
    void loadStepResource();

protected:
    void init() override;

private:
    void enqueue(const std::string& url);
    void showProgress(double loaded, double total);
    void hideProgress();
    void onProgress(const LoadProgress& progress);
    void onFailed(const LoaderItem& item);

    Ref<ResLoader> resLoader_;
    std::set<std::string, std::less<>> dic_;
    std::set<std::string, std::less<>> isLoadingDic_;
    std::map<std::string, std::vector<Callback<>>> initCompenmetList_;
    std::map<std::string, std::string> titleDic_;
    /// The package whose progress the pop-up shows.
    std::string curURL_;
    Ref<DisplayObject> loading_;
    bool loadedFlag_ = false;
};

} // namespace korivan
