/*
 * Holds one record of named values in memory and moves it from and to the record store. `load`
 * replaces the held values and `save` writes them out; the reads in between touch memory only.
 * Each read passes the stored value through one of three visitors, so the type asked for need not
 * be the type stored.
 */
#include "core/SharedData.hpp"

#include "base/number.hpp"

#include <cmath>

namespace korivan {
namespace {

std::string recordName(const std::string& name) {
    // An empty name gives "ice_data/_file".
    return "ice_data/" + (name.empty() ? "_file" : name);
}

struct AsNumber {
    double operator()(bool value) const { return value ? 1 : 0; }
    double operator()(double value) const { return value; }
    double operator()(const std::string& value) const { return number::parse(value); }
    double operator()(const Bytes& value) const { return number::parse(asText(value)); }
};

struct AsBool {
    bool operator()(bool value) const { return value; }
    bool operator()(double value) const { return value != 0 && !std::isnan(value); }
    // Text is true by its length alone: "0" and "false" both count as true.
    bool operator()(const std::string& value) const { return !value.empty(); }
    bool operator()(const Bytes& value) const { return !value.empty(); }
};

struct AsText {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(double value) const { return number::toText(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const Bytes& value) const { return std::string(asText(value)); }
};

template <class Conversion, class Value>
Value read(const StoredRecord& values, const std::string& key, const Value& ifAbsent) {
    const auto entry = values.find(key);
    // Only a missing key gives `ifAbsent`; a stored value is converted even when it is of another
    // type, so the text "12" reads as the number 12.
    return entry == values.end() ? ifAbsent : std::visit(Conversion{}, entry->second);
}

} // namespace

const StoredRecord& SharedData::load(const std::string& name) {
    values_ = Instances::require<RecordStore>().read(recordName(name));
    return values_;
}

void SharedData::save(const std::string& name, const StoredRecord& extra) {
    StoredRecord content = extra;
    // `insert` leaves keys alone that are already there, so where both have a key, the value from
    // `extra` is written. `values_` itself does not change.
    content.insert(values_.begin(), values_.end());
    Instances::require<RecordStore>().write(recordName(name), content);
}

double SharedData::readNumber(const std::string& key, double ifAbsent) const {
    return read<AsNumber>(values_, key, ifAbsent);
}

int SharedData::readInt(const std::string& key, int ifAbsent) const {
    // A double holds every 32-bit integer exactly, so the detour through `readNumber` loses
    // nothing.
    return number::toInt(readNumber(key, ifAbsent));
}

std::uint32_t SharedData::readUint(const std::string& key, std::uint32_t ifAbsent) const {
    return number::toUint(readNumber(key, ifAbsent));
}

bool SharedData::readBool(const std::string& key, bool ifAbsent) const {
    return read<AsBool>(values_, key, ifAbsent);
}

std::string SharedData::readString(const std::string& key, const std::string& ifAbsent) const {
    return read<AsText>(values_, key, ifAbsent);
}

} // namespace korivan
