/// A typed copy, in memory, of one record of the device's persistent store.
#pragma once

#include "platform/RecordStore.hpp"

#include <cstdint>
#include <string>

namespace korivan {

/// A read converts whatever is stored under its key. Nothing reaches the device before `save`.
class SharedData : public Object, public Single<SharedData> {
public:
    const StoredRecord& load(const std::string& name);
    /// Replaces the record, in one step, by the values and then `extra`. A refusal is not reported.
    void save(const std::string& name, const StoredRecord& extra = {});

    double readNumber(const std::string& key, double ifAbsent = 0) const;
    int readInt(const std::string& key, int ifAbsent = 0) const;
    std::uint32_t readUint(const std::string& key, std::uint32_t ifAbsent = 0) const;
    bool readBool(const std::string& key, bool ifAbsent = true) const;
    std::string readString(const std::string& key, const std::string& ifAbsent = {}) const;

    void writeNumber(const std::string& key, double value) { values_[key] = value; }
    void writeInt(const std::string& key, int value) { writeNumber(key, value); }
    void writeUint(const std::string& key, std::uint32_t value) { writeNumber(key, value); }
    void writeBool(const std::string& key, bool value) { values_[key] = value; }
    void writeString(const std::string& key, const std::string& value) { values_[key] = value; }

private:
    StoredRecord values_;
};

} // namespace korivan
