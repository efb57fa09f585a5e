/*
 * Tracks which art packages are present and has its own load queue fetch the others. A request
 * through initComponent either calls back at once or leaves its callback in a list by URL; put
 * empties that list on success and onFailed discards it. One URL at a time owns the loading
 * pop-up, and progress, completion and failure touch the pop-up only for that URL. Completed items
 * reach put through listeners that loadStepResource adds.
 */
#include "resources/DelayloadedManager.hpp"

#include "base/failures.hpp"
#include "base/text.hpp"
#include "display/DisplayObjectContainer.hpp"
#include "resources/ILoadingPopUp.hpp"
#include "resources/ResLoader.hpp"

namespace korivan {
namespace {

constexpr std::string_view kBuiltInFolder = "assets/ui/";
constexpr std::string_view kLoadingOtherText = "正在加载其他素材";

} // namespace

void DelayloadedManager::init() {
    resLoader_ = make<ResLoader>();
    resLoader_->addEventListener(ResLoader::SINGLE_PROGRESS, this, &DelayloadedManager::onProgress);
    resLoader_->addEventListener(ResLoader::ITEM_ERROR, this, &DelayloadedManager::onFailed);
}

bool DelayloadedManager::has(std::string_view url) const {
    return text::contains(url, kBuiltInFolder) || dic_.contains(url);
}

void DelayloadedManager::initComponent(const std::string& url, const Callback<>& callback, bool showLoading) {
    if (has(url)) {
        callback();
        return;
    }
    // A package already loading or queued is not added twice; the new callback just joins those
    // waiting. If it is to be shown, it is given priority in the queue.
    const bool isNew = !isLoading(url) && !resLoader_->has(url);
    if (isNew) {
        enqueue(url);
    } else if (showLoading) {
        resLoader_->setPriorityLoaderItem(url);
    }
    if (showLoading) {
        // The pop-up follows the latest package requested with it; an earlier one goes on loading
        // without showing progress.
        curURL_ = url;
        showProgress(1, 100);
    }
    if (callback) {
        initCompenmetList_[url].push_back(callback.retained());
    }
    // Last, because the outcome may come at once.
    if (isNew) {
        resLoader_->load();
    }
}

void DelayloadedManager::put(const std::string& url) {
    // Recorded before anyone is told, so a listener or callback that asks again finds the package
    // present.
    dic_.insert(url);
    dispatchEvent(ITEM_LOADED_COMPLETE, url);
    if (url == curURL_) {
        hideProgress();
    }
    // Taking the list out of the map first lets a callback change the map without disturbing this
    // loop.
    if (const auto waiting = initCompenmetList_.extract(url)) {
        for (const Callback<>& call : waiting.mapped()) {
            contain("a call that waited for a package", call);
        }
    }
}

void DelayloadedManager::setLoading(const std::string& url, bool isLoading) {
    if (isLoading) {
        isLoadingDic_.insert(url);
    } else {
        isLoadingDic_.erase(url);
    }
}

void DelayloadedManager::loadStepResource() {
    // Later calls do nothing, so the listeners are added once and put does not run twice for an
    // item.
    if (std::exchange(loadedFlag_, true)) {
        return;
    }
    resLoader_->addEventListener(ResLoader::ITEM_COMPLETE, this,
                                 [this](const LoaderItem& item) { put(item.info.url); });
    resLoader_->addEventListener(ResLoader::COMPLETE, this, [this] { dispatchEvent(COMPLETE); });
}

void DelayloadedManager::enqueue(const std::string& url) {
    // "a/b/shop.swf" gives "shop.swf". Without a slash, npos plus one wraps to 0 and the whole URL
    // is the title.
    const std::string title = url.substr(url.rfind('/') + 1);
    titleDic_[url] = title;
    resLoader_->addItem({url, {.type = "swf", .title = title, .url = url, .delay = true}});
}

void DelayloadedManager::showProgress(double loaded, double total) {
    auto* popUp = Instances::service<ILoadingPopUp>();
    if (popUp == nullptr) {
        return;
    }
    // Opens the pop-up again if it has been taken off the display meanwhile. The text depends on
    // whether this manager queued the package itself, since only enqueue records a title.
    if (!loading_ || !loading_->parent()) {
        loading_ =
            popUp->openLoadingPopUp(false, titleDic_.contains(curURL_) ? kLoadingText : kLoadingOtherText);
    }
    popUp->setLoadingProgress(loaded, total);
}

void DelayloadedManager::hideProgress() {
    loading_.reset();
    if (auto* popUp = Instances::service<ILoadingPopUp>()) {
        popUp->closeLoadingPopUp();
    }
}

void DelayloadedManager::onProgress(const LoadProgress& progress) {
    if (progress.url == curURL_ && loading_) {
        showProgress(static_cast<double>(progress.bytesLoaded), static_cast<double>(progress.bytesTotal));
    }
}

void DelayloadedManager::onFailed(const LoaderItem& item) {
    // The waiting calls are dropped without being run; the failure event is what tells others.
    initCompenmetList_.erase(item.url);
    if (item.url == curURL_ && loading_) {
        hideProgress();
        Instances::require<ILoadingPopUp>().showLoadingFailure(kLoadingFailedText);
    }
    dispatchEvent(ITEM_LOAD_FAILED, item.url);
}

} // namespace korivan
