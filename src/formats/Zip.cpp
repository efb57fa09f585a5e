/*
 * Reads and writes archives through libzip. An archive is opened over bytes in memory or over a
 * `SourceReader`, which answers libzip's callbacks from a `ByteSource` through one read-ahead
 * buffer. Copies of a `ZipArchive` share that opened state. Reading an entry sets the buffer's
 * size, unpacks the entry piece by piece and then drops the buffer. Packing goes the other way:
 * entries are added, closing the archive writes them into a memory source, and that source is read
 * back.
 */
#include "formats/Zip.hpp"

#include "formats/ByteSource.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>

#include <fmt/format.h>
#include <zip.h>

namespace korivan {
namespace {

using ArchiveHandle = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using SourceHandle = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

// A DOS date is packed as years since 1980 << 9 | month << 5 | day, so this is 1 January 1980.
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;
/// Enough for the end of an archive and the directory of a few hundred entries.
constexpr std::uint64_t kReadAhead = 64 * 1024;
/// An entry's header before its bytes: 30 bytes, its name, and extra fields, which are seldom there.
constexpr std::uint64_t kEntryHeader = 30 + 256;

void require(bool condition, std::string_view problem) {
    if (!condition) {
        throw FormatError(fmt::format("zip: {}", problem));
    }
}

// libzip does not copy or free `bytes`, so they must outlive the source. The empty temporary that
// `pack` passes is fine, as there is nothing in it to read.
SourceHandle sourceOver(const Bytes& bytes) {
    SourceHandle source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    require(source != nullptr, "out of memory");
    return source;
}

// On success the archive owns one share of the source; on failure it takes none. The extra share
// is therefore added only after the check, so that the handle and the archive each free their own.
// `zip_discard` closes without writing, which suits a read-only archive and a half-built one.
ArchiveHandle openArchive(const SourceHandle& source, int flags) {
    ArchiveHandle archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    require(archive != nullptr, "not an archive");
    zip_source_keep(source.get()); // The archive took over one share.
    return archive;
}

// libzip reads `content` only when the archive is closed, so it must stay unchanged until then.
void addFile(zip_t* archive, const std::string& name, const Bytes& content) {
    const SourceHandle source = sourceOver(content);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    require(index >= 0, "cannot add " + name);
    zip_source_keep(source.get());
    // A fixed time stamp, since the time of packing would make the bytes differ from run to run.
    zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, kFirstDosDate, 0);
}

/// Reads until `readSome` has no more; a declared size is never trusted.
template <class ReadSome>
Bytes readAll(ReadSome readSome, std::size_t sizeLimit) {
    Bytes bytes;
    std::array<std::uint8_t, 16384> chunk{};
    while (const zip_int64_t count = readSome(chunk.data(), chunk.size())) {
        require(count > 0, "an entry is damaged");
        // `bytes` never outgrows the limit, so the subtraction cannot wrap, while a sum could
        // overflow. With a limit of 20000 and 16384 bytes read, 3616 more are allowed.
        require(static_cast<std::size_t>(count) <= sizeLimit - bytes.size(), "an entry is too large");
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
    }
    return bytes;
}

/// Serves libzip from a `ByteSource`. libzip asks for a few bytes at a time, each of which would be a read
/// of the source, so a stretch is read ahead and held until the next entry is read.
class SourceReader {
public:
    explicit SourceReader(std::shared_ptr<ByteSource> source)
        : source_(std::move(source)), size_(source_->size()) {
        zip_error_init(&error_);
    }
    // libzip keeps this object's address from `open`, so it must stay in one place.
    SourceReader(const SourceReader&) = delete;
    SourceReader& operator=(const SourceReader&) = delete;
    ~SourceReader() { zip_error_fini(&error_); }

    SourceHandle open() {
        SourceHandle source(zip_source_function_create(&SourceReader::serve, this, nullptr), zip_source_free);
        require(source != nullptr, "out of memory");
        return source;
    }

    /// The next reads will be about so many bytes in all.
    void expect(std::uint64_t size) { readAhead_ = std::max(size, std::uint64_t{1}); }
    // Assigning a new buffer gives the memory back. With nothing held, the next read goes to the
    // source.
    void letGo() {
        held_ = Bytes();
        readAhead_ = kReadAhead;
    }

private:
    static zip_int64_t serve(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<SourceReader*>(self)->serve(data, length, command);
    }

    zip_int64_t serve(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_OPEN: position_ = 0; return 0;
        case ZIP_SOURCE_READ: return read(static_cast<std::uint8_t*>(data), length);
        // Nothing to free: `Opened` owns the reader, not libzip.
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = size_;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_SEEK: {
            const zip_int64_t at = zip_source_seek_compute_offset(position_, size_, data, length, &error_);
            if (at < 0) {
                return -1;
            }
            position_ = static_cast<std::uint64_t>(at);
            return 0;
        }
        case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(position_);
        // libzip opens an archive only from a source that says it can seek and tell. The -1 ends
        // the list.
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                  ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
        default: zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    zip_int64_t read(std::uint8_t* into, std::uint64_t length) {
        // The inner minimum keeps the subtraction from wrapping if the position lies past the end.
        // A length of 0 tells libzip that the data is over.
        length = std::min(length, size_ - std::min(position_, size_));
        if (length == 0) {
            return 0;
        }
        // Only a range held in full is served from the buffer. With 100 bytes held from 1000, a
        // read of 20 at 1090 would end at 1110, so a new stretch is fetched from 1090.
        if (position_ < heldAt_ || position_ + length > heldAt_ + held_.size()) {
            held_.resize(std::min(std::max(length, readAhead_), size_ - position_));
            heldAt_ = position_;
            if (!source_->readAt(heldAt_, held_)) {
                // Otherwise a later read could be served from a stretch that was never filled.
                held_.clear();
                zip_error_set(&error_, ZIP_ER_READ, EIO);
                return -1;
            }
        }
        std::memcpy(into, held_.data() + (position_ - heldAt_), length);
        position_ += length;
        return static_cast<zip_int64_t>(length);
    }

    std::shared_ptr<ByteSource> source_;
    std::uint64_t size_;
    std::uint64_t position_ = 0;
    Bytes held_;
    std::uint64_t heldAt_ = 0;
    std::uint64_t readAhead_ = kReadAhead;
    zip_error_t error_{};
};

} // namespace

struct ZipArchive::Opened {
    explicit Opened(Bytes content)
        : bytes(std::move(content)), archive(openArchive(sourceOver(bytes), ZIP_RDONLY)) {}
    explicit Opened(std::shared_ptr<ByteSource> source)
        : reader(std::make_unique<SourceReader>(std::move(source))),
          archive(openArchive(reader->open(), ZIP_RDONLY)) {
        reader->letGo();
    }

    Bytes bytes;
    /// Outlives the archive, which reads through it.
    std::unique_ptr<SourceReader> reader;
    // Declared last, so it is built after the bytes or reader it uses and closed before they go.
    ArchiveHandle archive;
};

ZipArchive::ZipArchive(Bytes bytes) {
    require(!bytes.empty(), "not an archive");
    opened_ = std::make_shared<Opened>(std::move(bytes));
}

ZipArchive::ZipArchive(std::shared_ptr<ByteSource> source) {
    require(source != nullptr && source->size() > 0, "not an archive");
    opened_ = std::make_shared<Opened>(std::move(source));
}

Bytes ZipArchive::pack(const std::map<std::string, Bytes>& files) {
    // libzip writes no archive at all when there are no entries.
    require(!files.empty(), "nothing to pack");
    const SourceHandle output = sourceOver({});
    ArchiveHandle archive = openArchive(output, ZIP_TRUNCATE);
    for (const auto& [name, content] : files) {
        addFile(archive.get(), name, content);
    }
    // The packing and writing happen here. If it fails the archive still exists, and the handle
    // discards it.
    require(zip_close(archive.get()) == 0, "cannot write the archive");
    std::ignore = archive.release(); // Closing freed it.

    require(zip_source_open(output.get()) == 0, "cannot write the archive");
    return readAll([&](void* into, std::size_t size) { return zip_source_read(output.get(), into, size); },
                   Bytes().max_size());
}

std::vector<std::string> ZipArchive::names() const {
    std::vector<std::string> all;
    const zip_int64_t count = zip_get_num_entries(opened_->archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(opened_->archive.get(), static_cast<zip_uint64_t>(index), 0);
        if (name != nullptr && !std::string_view(name).ends_with('/')) {
            all.emplace_back(name);
        }
    }
    return all;
}

bool ZipArchive::contains(std::string_view name) const {
    return zip_name_locate(opened_->archive.get(), std::string(name).c_str(), 0) >= 0;
}

Bytes ZipArchive::read(std::string_view name, std::size_t sizeLimit) const {
    const std::string path(name);
    SourceReader* reader = opened_->reader.get();
    if (reader != nullptr) {
        zip_stat_t stat;
        // For a name of 10 bytes and 1000 packed bytes this expects 1296, so one fetch usually
        // covers the entry. If the entry is not found, the default stays and opening it below
        // reports the problem.
        if (zip_stat(opened_->archive.get(), path.c_str(), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_COMP_SIZE)) {
            reader->expect(kEntryHeader + path.size() + stat.comp_size);
        }
    }
    // What was read ahead goes with the entry.
    const std::unique_ptr<SourceReader, void (*)(SourceReader*)> letGo(
        reader, [](SourceReader* held) { held->letGo(); });
    // Declared after `letGo`, so the entry is closed before the buffer is dropped. For an archive
    // in memory `reader` is null and its deleter does not run.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen(opened_->archive.get(), path.c_str(), 0), zip_fclose);
    require(file != nullptr, fmt::format("cannot open {}", name));
    return readAll([&](void* into, std::size_t size) { return zip_fread(file.get(), into, size); },
                   sizeLimit);
}

} // namespace korivan
