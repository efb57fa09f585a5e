/*
 * Reads ranges of one stored file, from memory once `hold` has supplied the whole, else from the
 * record store. A size that differs from the expected one marks the file as lost, and reads then
 * fail.
 */
#include "resources/StoredFile.hpp"

#include "platform/RecordStore.hpp"

#include <algorithm>

namespace korivan {

StoredFile::StoredFile(Ref<RecordStore> store, Place place, std::uint64_t size, std::string checksum)
    : store_(std::move(store)), place_(std::move(place)), size_(size), checksum_(std::move(checksum)) {}

bool StoredFile::readAt(std::uint64_t offset, std::span<std::uint8_t> into) {
    // Testing the offset first keeps the subtraction from wrapping. With size 100 and offset 90,
    // 20 bytes are refused and 10 are read.
    if (isLost_ || offset > size_ || into.size() > size_ - offset) {
        return false;
    }
    if (whole_) {
        std::copy_n(whole_->begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
        return true;
    }
    const std::optional<std::uint64_t> stored = store_->readPart(place_.record, place_.field, offset, into);
    if (stored && *stored != size_) {
        // Another file now: this one will not come back.
        lose();
    }
    // An empty `stored` also gives false, but does not mark the file as lost, so a later read may
    // succeed.
    return stored == size_;
}

void StoredFile::hold(Bytes whole) {
    if (whole.size() == size_) {
        whole_ = std::move(whole);
    } else {
        lose();
    }
}

void StoredFile::lose() {
    isLost_ = true;
    whole_.reset();
}

} // namespace korivan
