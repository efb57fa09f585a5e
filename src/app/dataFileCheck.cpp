/*
 * Reads and decodes in advance the data files that the start-up load will need, and names the
 * first that fails. `firstDamagedDataFile` checks loose files or the archive, as `isTest` decides.
 * The decoded data is thrown away, so the load does the work again.
 */
#include "app/dataFileCheck.hpp"

#include "app/dataFileTable.hpp"
#include "core/ConfigManager.hpp"
#include "formats/Zip.hpp"
#include "platform/AppFolder.hpp"
#include "resources/LoadedContent.hpp"
#include "ui/windows/damagedAppFile.hpp"

namespace korivan {
namespace {

constexpr const char* kDataFolder = "assets/config/";
constexpr const char* kArchive = "config.orkz";

std::optional<Bytes> readFromAppFolder(const std::string& url) {
    const AppFolder* folder = Instances::service<AppFolder>();
    // With no app folder service the result is the same as for a file that cannot be read, so the
    // callers report damage.
    return folder != nullptr ? folder->read(url) : std::nullopt;
}

bool canDecode(const std::string& name, Bytes bytes) {
    try {
        std::ignore = decodeContent(name, std::move(bytes));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> firstDamagedFile(const ConfigManager& config) {
    for (const Xml& entry : config.assetsData().select("xml/item")) {
        const std::string url = config.root + kDataFolder + entry.text();
        if (!isAppFolderFile(url)) {
            // Files outside the app folder are passed over: they cannot be judged by reading that
            // folder.
            continue;
        }
        std::optional<Bytes> bytes = readFromAppFolder(url);
        if (!bytes || !canDecode(url, std::move(*bytes))) {
            return url;
        }
    }
    return std::nullopt;
}

std::optional<std::string> firstDamagedEntry(const ConfigManager& config) {
    const std::string url = config.root + kDataFolder + kArchive;
    if (!isAppFolderFile(url)) {
        return std::nullopt;
    }
    const std::optional<Bytes> bytes = readFromAppFolder(url);
    if (!bytes) {
        return url;
    }
    try {
        const ZipArchive archive(*bytes);
        for (const Xml& entry : config.assetsData().select("xml/item")) {
            // The load reads only the entries that have a parser.
            if (hasDataParser(entry.attr("title")) && !canDecode(entry.text(), archive.read(entry.text()))) {
                return url;
            }
        }
    } catch (const std::exception&) {
        return url;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> firstDamagedDataFile() {
    const ConfigManager& config = ConfigManager::getInstance();
    // The same files as the start-up load takes: one by one, or packed in the archive.
    return config.isTest ? firstDamagedFile(config) : firstDamagedEntry(config);
}

} // namespace korivan
