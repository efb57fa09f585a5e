/// Zip archives, held in memory or read a part at a time from where they are kept.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.hpp"

namespace korivan {

class ByteSource;

/// Cheap to copy; an entry is unpacked when it is read.
class ZipArchive {
public:
    static constexpr std::size_t kDefaultSizeLimit = std::size_t{64} << 20;

    /// Throws FormatError.
    explicit ZipArchive(Bytes bytes);
    /// Reads the directory now, and an entry's bytes from the source each time it is read: only the
    /// directory is held. Throws FormatError.
    explicit ZipArchive(std::shared_ptr<ByteSource> source);

    /// An archive of these files. The same files always give the same bytes.
    static Bytes pack(const std::map<std::string, Bytes>& files);

    /// The files' names in archive order, without the folders' own entries.
    std::vector<std::string> names() const;
    bool contains(std::string_view name) const;
    /// Throws FormatError if the entry is missing, damaged or larger than the limit, or its source fails.
    Bytes read(std::string_view name, std::size_t sizeLimit = kDefaultSizeLimit) const;

private:
    struct Opened;
    std::shared_ptr<Opened> opened_;
};

} // namespace korivan
