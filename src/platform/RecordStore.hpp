/// The device's persistent store of named records, each a set of fields: `Instances::require<RecordStore>()`.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "base/Instances.hpp"
#include "base/bytes.hpp"

namespace korivan {

using StoredValue = std::variant<bool, double, std::string, Bytes>;
using StoredRecord = std::map<std::string, StoredValue>;

/// A write happens whole or not at all, and says which. Nothing here throws.
class RecordStore : public Object {
public:
    enum class Health : std::uint8_t {
        Sound,
        /// It was found damaged in this run and made anew: whatever it held before is gone.
        Rebuilt,
        /// It cannot be opened at all, so nothing is kept.
        Unusable,
    };

    virtual Health health() const { return Health::Sound; }
    /// Where it is kept, for telling the player; empty where that means nothing to them.
    virtual std::string location() const { return {}; }

    /// Empty if there is no such record.
    virtual StoredRecord read(const std::string& name) = 0;
    /// Replaces all that the record held.
    virtual bool write(const std::string& name, const StoredRecord& fields) = 0;
    /// Sets these fields and keeps the others.
    virtual bool update(const std::string& name, const StoredRecord& fields) = 0;
    virtual bool removeField(const std::string& name, const std::string& field) = 0;
    /// Fills `into` from `offset` in a field of bytes, without reading the rest of it. Gives the size of the
    /// whole field; none if the record has no such field of bytes, or it ends before `into` is full.
    virtual std::optional<std::uint64_t> readPart(const std::string& name, const std::string& field,
                                                  std::uint64_t offset, std::span<std::uint8_t> into) = 0;

    bool remove(const std::string& name) { return write(name, {}); }
};

} // namespace korivan
