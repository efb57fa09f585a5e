/*
 * Queues the listed files in a `ResLoader` and parses them as they arrive. `parsed_` counts the
 * items done and is where `resume` starts; `state_` decides whether an arriving item is still
 * parsed. `itemCompleteHandler` parses, `fail` pauses and arranges another try, and `onDrained`
 * ends the load and calls the owner's callback.
 */
#include "app/StartUpLoad.hpp"

#include "app/dataFileTable.hpp"
#include "app/loadFailure.hpp"
#include "core/ConfigManager.hpp"
#include "formats/Zip.hpp"
#include "platform/Loop.hpp"
#include "resources/DelayloadedManager.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/windows/ResLoading.hpp"
#include "ui/windows/damagedAppFile.hpp"

namespace korivan {
namespace {

constexpr const char* kDataFolder = "assets/config/";
constexpr const char* kArchiveType = "zip";

LoaderItem itemOf(const std::string& url, const char* type, const std::string& name,
                  const std::string& title) {
    return {.url = url, .info = {.type = type, .name = name, .title = title, .url = url}};
}

std::vector<LoaderItem> listedItems() {
    const ConfigManager& config = ConfigManager::getInstance();
    const std::string folder = config.root + kDataFolder;
    std::vector<LoaderItem> items;
    if (config.isTest) {
        for (const Xml& entry : config.assetsData().select("xml/item")) {
            items.push_back(itemOf(folder + entry.text(), "xml", entry.attr("name"), entry.attr("title")));
        }
    } else {
        items.push_back(itemOf(folder + "config.orkz", kArchiveType, "配置文件", "配置文件包"));
    }
    for (const Xml& entry : config.assetsData().select("swf/item")) {
        items.push_back(itemOf(entry.text(), "swf", entry.attr("name"), entry.attr("title")));
    }
    return items;
}

} // namespace

// The list is fixed here, so `root`, `isTest` and the assets configuration must be settled before
// construction.
StartUpLoad::StartUpLoad(const Callback<>& onComplete) : items_(listedItems()), onComplete_(onComplete) {}

void StartUpLoad::resume() {
    if (state_ != State::Resting) {
        return;
    }
    state_ = State::Running;
    if (loader_) {
        // Late events of the loader being replaced must not reach this object.
        loader_->removeEventListeners(this);
    }
    loader_ = make<ResLoader>();
    // With 10 items and `parsed_` at 3, the new queue starts at `items_[3]`, the fourth.
    for (std::size_t i = parsed_; i < items_.size(); ++i) {
        loader_->addItem(items_[i]);
    }
    loader_->addEventListener(ResLoader::ITEM_START, this, [](const LoaderItem& item) {
        ResLoading::getInstance().setText("正在加载" + item.info.title);
    });
    loader_->addEventListener(ResLoader::SINGLE_PROGRESS, this, [](const LoadProgress& progress) {
        ResLoading::getInstance().setProgressSingle(static_cast<double>(progress.bytesLoaded),
                                                    static_cast<double>(progress.bytesTotal));
    });
    loader_->addEventListener(ResLoader::ITEM_COMPLETE, this, &StartUpLoad::itemCompleteHandler);
    loader_->addEventListener(ResLoader::ITEM_ERROR, this,
                              [this](const LoaderItem& item) { fail(item, item.url, false); });
    loader_->addEventListener(ResLoader::COMPLETE, this, &StartUpLoad::onDrained);
    loader_->load();
}

void StartUpLoad::pause() {
    if (state_ == State::Running) {
        state_ = State::Resting;
        loader_->stopLoad();
    }
}

void StartUpLoad::itemCompleteHandler(const LoaderItem& item) {
    // Noted even when the load has been paused meanwhile; the item is then not parsed or counted,
    // and `resume` queues it again.
    DelayloadedManager::getInstance().put(item.url);
    if (state_ != State::Running) {
        return;
    }
    ResLoading::getInstance().setProgress(static_cast<double>(parsed_ + 1),
                                          static_cast<double>(items_.size()));
    if (const std::optional<std::string> unreadable = parse(item)) {
        fail(item, *unreadable, true);
    } else {
        ++parsed_;
    }
}

std::optional<std::string> StartUpLoad::parse(const LoaderItem& item) {
    try {
        if (item.info.type == kArchiveType) {
            ConfigManager::getInstance().zip = std::make_shared<ZipArchive>(item.content.bytes);
            return parseXML();
        }
        parseDataFile(item.info.title, item.content);
        return std::nullopt;
    } catch (const std::exception&) {
        return item.url;
    }
}

std::optional<std::string> StartUpLoad::parseXML() {
    const ConfigManager& config = ConfigManager::getInstance();
    for (const Xml& entry : config.assetsData().select("xml/item")) {
        const std::string title = entry.attr("title");
        const std::string name = entry.text();
        try {
            if (hasDataParser(title)) {
                parseDataFile(title, decodeContent(name, config.zip->read(name)));
            }
        } catch (const std::exception&) {
            // Caught per entry so that the entry's own name can be reported, not just the
            // archive's.
            return name;
        }
    }
    return std::nullopt;
}

void StartUpLoad::fail(const LoaderItem& item, const std::string& file, bool isUnreadable) {
    if (state_ != State::Running) {
        return;
    }
    // `resume` acts only from `Resting`, so the pause must come before either way of trying again.
    // It also makes a further failure return at the check above.
    pause();
    // A damaged file must not come back from the cache, in this run or the next.
    LocalCacheManager::getInstance().clearURL(item.url);
    // The copy that the cache held may be what was damaged: one fetched afresh may well be sound.
    if (isUnreadable && refetched_.insert(item.url).second) {
        // Put off through the loop, because this runs inside an event of the loader that `resume`
        // replaces.
        Loop::getInstance().delay(0, {this, &StartUpLoad::resume});
        return;
    }
    const bool isInArchive = file != item.url;
    // An entry's name differs from the item's URL. If the archive lies in the app folder, the
    // archive is named instead of the entry.
    showLoadFailure(isInArchive && isAppFolderFile(item.url) ? item.url : file, {this, &StartUpLoad::resume});
}

void StartUpLoad::onDrained() {
    state_ = State::Complete;
    loader_->removeEventListeners(this);
    ResLoading::getInstance().setText("获取场景信息！");
    onComplete_();
}

} // namespace korivan
