#include "formats/Zip.hpp"

#include <array>
#include <ctime>

#include <fmt/format.h>
#include <zip.h>

namespace korivan {
namespace {

using ArchiveHandle = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using SourceHandle = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;

void require(bool condition, std::string_view problem) {
    if (!condition) {
        throw FormatError(fmt::format("zip: {}", problem));
    }
}

SourceHandle sourceOver(const Bytes& bytes) {
    SourceHandle source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    require(source != nullptr, "out of memory");
    return source;
}

ArchiveHandle openArchive(const SourceHandle& source, int flags) {
    ArchiveHandle archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    require(archive != nullptr, "not an archive");
    zip_source_keep(source.get()); // The archive took over one share.
    return archive;
}

void addFile(zip_t* archive, const std::string& name, const Bytes& content) {
    const SourceHandle source = sourceOver(content);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    require(index >= 0, "cannot add " + name);
    zip_source_keep(source.get());
    zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, kFirstDosDate, 0);
}

/// Reads until `readSome` has no more; a declared size is never trusted.
template <class ReadSome>
Bytes readAll(ReadSome readSome, std::size_t sizeLimit) {
    Bytes bytes;
    std::array<std::uint8_t, 16384> chunk{};
    while (const zip_int64_t count = readSome(chunk.data(), chunk.size())) {
        require(count > 0, "an entry is damaged");
        require(static_cast<std::size_t>(count) <= sizeLimit - bytes.size(), "an entry is too large");
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
    }
    return bytes;
}

} // namespace

struct ZipArchive::Opened {
    explicit Opened(Bytes content)
        : bytes(std::move(content)), archive(openArchive(sourceOver(bytes), ZIP_RDONLY)) {}

    Bytes bytes;
    ArchiveHandle archive;
};

ZipArchive::ZipArchive(Bytes bytes) {
    require(!bytes.empty(), "not an archive");
    opened_ = std::make_shared<Opened>(std::move(bytes));
}

Bytes ZipArchive::pack(const std::map<std::string, Bytes>& files) {
    require(!files.empty(), "nothing to pack");
    const SourceHandle output = sourceOver({});
    ArchiveHandle archive = openArchive(output, ZIP_TRUNCATE);
    for (const auto& [name, content] : files) {
        addFile(archive.get(), name, content);
    }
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
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen(opened_->archive.get(), std::string(name).c_str(), 0), zip_fclose);
    require(file != nullptr, fmt::format("cannot open {}", name));
    return readAll([&](void* into, std::size_t size) { return zip_fread(file.get(), into, size); },
                   sizeLimit);
}

} // namespace korivan
