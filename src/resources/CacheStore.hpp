/// The local cache's files in the device's record store, and the index of which of them count.
#pragma once

#include "base/bytes.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace korivan {

class ByteSource;
class StoredFile;

/// Every operation takes the URL as requested.
class CacheStore {
public:
    /// The index record: a field "cache/<record name>" for each file, and a field for each category's
    /// version.
    static constexpr const char* LOCAL_CACHE = "selvane_localCache";

    /// Opens the index and drops the files of each category whose version has changed.
    CacheStore();

    /// A file's record name: its URL without the resource root.
    static std::string getURL(std::string_view url);

    bool has(std::string_view url) const;
    /// The stored bytes, if they are of the current version. A stale record is forgotten and cleared.
    std::optional<Bytes> read(std::string_view url);
    void write(std::string_view url, Bytes bytes);
    void forget(std::string_view url);
    void forgetAll();

    /// The stored file to read a part at a time, if the store holds just these bytes for the URL, as read
    /// or written here, and serves parts. Should the record be overwritten or cleared later, the file is
    /// first read whole and held, so that it stays what it was; if the store changes it otherwise, reads
    /// fail.
    std::shared_ptr<ByteSource> openFile(std::string_view url, const Bytes& bytes);

private:
    /// The file that a record holds, as last read or written here.
    struct Stamp {
        std::uint64_t size = 0;
        std::string checksum;
    };

    void clearPreVersionCache();
    void saveIndex() const;
    /// Before a record is written or removed: an open file of it goes on with its own bytes.
    void keepOpenFile(const std::string& name, const std::optional<Stamp>& replacement);

    std::set<std::string> writeObj_;
    std::map<std::string, Stamp> stamps_;
    std::map<std::string, std::weak_ptr<StoredFile>> openFiles_;
};

} // namespace korivan
