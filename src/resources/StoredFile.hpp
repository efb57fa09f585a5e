/// A file in one field of the device's store, read a part at a time, so that whoever reads it need not hold
/// it.
#pragma once

#include "base/Ref.hpp"
#include "base/bytes.hpp"
#include "formats/ByteSource.hpp"

#include <optional>
#include <string>

namespace korivan {

class RecordStore;

/// Before the cache changes the record, it hands the file the bytes to hold, or tells it that they are lost;
/// a change that the cache did not make is caught by the field's size.
class StoredFile : public ByteSource {
public:
    struct Place {
        std::string record;
        std::string field;
    };

    /// `checksum` names the bytes, as the cache counts them.
    StoredFile(Ref<RecordStore> store, Place place, std::uint64_t size, std::string checksum);

    std::uint64_t size() const override { return size_; }
    bool readAt(std::uint64_t offset, std::span<std::uint8_t> into) override;

    const std::string& checksum() const { return checksum_; }
    bool isHeldWhole() const { return whole_.has_value(); }
    /// From now on the file is read from these, which must be its own bytes.
    void hold(Bytes whole);
    /// From now on every read fails.
    void lose();

private:
    Ref<RecordStore> store_;
    Place place_;
    std::uint64_t size_;
    std::string checksum_;
    std::optional<Bytes> whole_;
    bool isLost_ = false;
};

} // namespace korivan
