/*
 * Keeps downloaded files as records and decides on reading whether a record still counts. The
 * in-memory name set mirrors the index record: a name must be in it before a record is looked at,
 * and the record must then match in version, checksum and app file. Writing and reading leave a
 * stamp of size and checksum, which openFile compares before it serves a record in parts. Before a
 * record is replaced or removed, keepOpenFile has to run, because it may still need the old bytes.
 */
#include "resources/CacheStore.hpp"

#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "platform/AppFolder.hpp"
#include "platform/RecordStore.hpp"
#include "platform/Url.hpp"
#include "resources/StoredFile.hpp"
#include "resources/Version.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Sets the file entries apart from the category versions, which share the index record under their
// bare names.
constexpr std::string_view kIndexPrefix = "cache/";
constexpr std::string_view kHttp = "http://";
/// Where `SharedData` keeps its records, the account among them.
constexpr std::string_view kAccountStorePrefix = "ice_data/";
constexpr const char* kBytesField = "byte";
constexpr const char* kVersionField = "version";
constexpr const char* kChecksumField = "checksum";
constexpr const char* kSourceField = "source";

RecordStore& records() {
    return Instances::require<RecordStore>();
}

std::string indexField(const std::string& name) {
    return std::string(kIndexPrefix) + name;
}

bool holds(const StoredRecord& record, const std::string& field, std::string_view version) {
    // A missing field, a value that is not text and a different text all count as no match.
    const auto found = record.find(field);
    const auto* stored = found != record.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return stored != nullptr && *stored == version;
}

std::string checksumOf(const Bytes& bytes) {
    return std::to_string(std::hash<std::string_view>()(asText(bytes)));
}

/// Many files have no structure in which damage would show.
bool isIntact(const StoredRecord& record, const Bytes& bytes) {
    // A record without a checksum passes, since there is nothing to compare.
    return !record.contains(kChecksumField) || holds(record, kChecksumField, checksumOf(bytes));
}

/// Which build of the app's own file a URL names: its size and the time it was written, none for a file from
/// the web or one that the app folder lacks. A new build of the app folder keeps the categories' versions,
/// so a copy stored from an older build must not stand in for the file it replaced.
std::optional<std::string> sourceOf(std::string_view url) {
    const AppFolder* folder = Instances::service<AppFolder>();
    const std::optional<std::filesystem::path> file =
        folder != nullptr && !url::isWeb(url) ? folder->find(url) : std::nullopt;
    if (!file) {
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    const auto written = std::filesystem::last_write_time(*file, error);
    if (error) {
        return std::nullopt;
    }
    // A file of 2048 bytes whose write time counts 5000 ticks gives "2048 5000". The text is only
    // compared for equality, so a change of either part makes the stored copy stale.
    return fmt::format("{} {}", size, written.time_since_epoch().count());
}

bool isOfTheAppFolder(const StoredRecord& record, std::string_view url) {
    const std::optional<std::string> source = sourceOf(url);
    // Without an app file to compare with, the record is accepted whatever source it carries.
    return !source || holds(record, kSourceField, *source);
}

/// A URL must never overwrite a record that is not a cached file.
bool namesAFile(const std::string& name) {
    // The index and the account records live in the same store as the files, so their names are
    // refused here.
    return !name.empty() && name != CacheStore::LOCAL_CACHE && !name.starts_with(kAccountStorePrefix);
}

} // namespace

CacheStore::CacheStore() {
    // The old index must be read before saveIndex replaces it with the current category versions;
    // in the other order no change of version would be noticed.
    clearPreVersionCache();
    saveIndex();
}

std::string CacheStore::getURL(std::string_view url) {
    const std::string& root = ConfigManager::getInstance().root;
    // With a root of 20 characters, a URL of 33 under it is stored by its last 13. A URL without
    // the plain http scheme, or without the root in it, is its own name.
    const bool underRoot = url.size() > kHttp.size() && url.starts_with(kHttp) && text::contains(url, root);
    return std::string(underRoot ? url.substr(root.size()) : url);
}

bool CacheStore::has(std::string_view url) const {
    // Asks the index only, so a true answer does not promise that the record will pass the checks
    // in read.
    return writeObj_.contains(getURL(url));
}

std::optional<Bytes> CacheStore::read(std::string_view url) {
    if (!has(url)) {
        return std::nullopt;
    }
    const std::string name = getURL(url);
    StoredRecord record = records().read(name);
    auto* bytes = std::get_if<Bytes>(&record[kBytesField]);
    if (bytes != nullptr && holds(record, kVersionField, getVersion(url)) && isIntact(record, *bytes) &&
        isOfTheAppFolder(record, url)) {
        // The stamp is taken before the bytes are moved out to the caller.
        stamps_[name] = {bytes->size(), checksumOf(*bytes)};
        return std::move(*bytes);
    }
    // The record goes last, because keepOpenFile reads it once more for a file that is still open.
    forget(url);
    keepOpenFile(name, std::nullopt);
    stamps_.erase(name);
    records().remove(name);
    return std::nullopt;
}

void CacheStore::write(std::string_view url, Bytes bytes) {
    const std::string name = getURL(url);
    if (!namesAFile(name)) {
        return;
    }
    // Taken now, since the bytes move into the record below.
    Stamp stamp{bytes.size(), checksumOf(bytes)};
    StoredRecord record;
    record[kChecksumField] = stamp.checksum;
    record[kBytesField] = std::move(bytes);
    record[kVersionField] = std::string(getVersion(url));
    if (std::optional<std::string> source = sourceOf(url)) {
        record[kSourceField] = std::move(*source);
    }
    // Must precede the write, while the store still has the old bytes. The old stamp is dropped
    // too and a new one set only on success, so openFile refuses the name after a failed write.
    keepOpenFile(name, stamp);
    stamps_.erase(name);
    if (records().write(name, record)) {
        stamps_.emplace(name, std::move(stamp));
        writeObj_.insert(name);
        // Adds this one field instead of rewriting the whole index for each file.
        records().update(LOCAL_CACHE, {{indexField(name), true}});
    }
}

void CacheStore::forget(std::string_view url) {
    const std::string name = getURL(url);
    // Only the index entry goes; the record itself stays until it is overwritten or removed. A
    // name that was not indexed costs no store access.
    if (writeObj_.erase(name) > 0) {
        records().removeField(LOCAL_CACHE, indexField(name));
    }
}

void CacheStore::forgetAll() {
    writeObj_.clear();
    saveIndex();
}

std::shared_ptr<ByteSource> CacheStore::openFile(std::string_view url, const Bytes& bytes) {
    const std::string name = getURL(url);
    const auto stamp = stamps_.find(name);
    // The caller's bytes must be those last read or written here. A mismatch in size is settled
    // before the checksum is worked out.
    if (!has(url) || stamp == stamps_.end() || stamp->second.size != bytes.size() ||
        stamp->second.checksum != checksumOf(bytes)) {
        return nullptr;
    }
    std::erase_if(openFiles_, [](const auto& open) { return open.second.expired(); });
    // Callers of the same name share one file. The lookup leaves an empty entry when there was
    // none, which is why the failure path below erases it.
    if (std::shared_ptr<StoredFile> open = openFiles_[name].lock()) {
        return open;
    }
    auto file = std::make_shared<StoredFile>(&records(), StoredFile::Place{name, kBytesField}, bytes.size(),
                                             stamp->second.checksum);
    // A store that cannot read parts, or has lost the record since, leaves the bytes to be held.
    if (!file->readAt(0, {})) {
        openFiles_.erase(name);
        return nullptr;
    }
    // Held weakly, so the file lives only as long as its users keep it.
    openFiles_[name] = file;
    return file;
}

void CacheStore::keepOpenFile(const std::string& name, const std::optional<Stamp>& replacement) {
    const auto found = openFiles_.find(name);
    if (found == openFiles_.end()) {
        return;
    }
    const std::shared_ptr<StoredFile> file = found->second.lock();
    if (file && replacement && replacement->size == file->size() &&
        replacement->checksum == file->checksum()) {
        return; // The same bytes again.
    }
    // From here on the old file is on its own, and the next openFile makes a new one for the new
    // record.
    openFiles_.erase(found);
    if (!file) {
        return;
    }
    StoredRecord record = records().read(name);
    auto* bytes = std::get_if<Bytes>(&record[kBytesField]);
    // The old bytes are handed over only if they still have the checksum the file was opened with;
    // otherwise the file is told that they are lost.
    if (bytes != nullptr && checksumOf(*bytes) == file->checksum()) {
        file->hold(std::move(*bytes));
    } else {
        file->lose();
    }
}

void CacheStore::clearPreVersionCache() {
    const StoredRecord index = records().read(LOCAL_CACHE);
    for (const auto& [field, value] : index) {
        if (!field.starts_with(kIndexPrefix)) {
            continue;
        }
        std::string name = field.substr(kIndexPrefix.size());
        const ResourceCategory& category = categoryOf(name);
        // If the index holds version 12 for a category and the program now has 13, that category's
        // names stay out of the set, and has answers false for them.
        if (holds(index, std::string(category.name), category.version)) {
            writeObj_.insert(std::move(name));
        }
    }
}

void CacheStore::saveIndex() const {
    // Built from nothing, so names that left the set vanish from the record as well. The versions
    // written here are what the next start compares with.
    StoredRecord index;
    for (const std::string& name : writeObj_) {
        index[indexField(name)] = true;
    }
    for (const ResourceCategory& category : Version::categories()) {
        index[std::string(category.name)] = std::string(category.version);
    }
    records().write(LOCAL_CACHE, index);
}

} // namespace korivan
