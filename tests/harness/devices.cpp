/*
 * Keeps in memory what the client stores, plays and opens. Changes to a stored record all pass
 * through `MemoryStore::write`, so a full store refuses updates and field removals too.
 */
#include "harness/devices.hpp"

#include <algorithm>

namespace korivan::test {

StoredRecord MemoryStore::read(const std::string& name) {
    const auto found = records.find(name);
    return found == records.end() ? StoredRecord() : found->second;
}

bool MemoryStore::write(const std::string& name, const StoredRecord& fields) {
    if (isFull) {
        return false;
    }
    // An empty record is erased rather than kept, so removing the last field removes the record.
    if (fields.empty()) {
        records.erase(name);
    } else {
        records[name] = fields;
    }
    return true;
}

bool MemoryStore::update(const std::string& name, const StoredRecord& fields) {
    StoredRecord merged = fields;
    // `merge` adds only the keys that are missing, so new fields win: {a: 1, b: 2} updated with
    // {b: 3} becomes {a: 1, b: 3}.
    merged.merge(read(name));
    return write(name, merged);
}

bool MemoryStore::removeField(const std::string& name, const std::string& field) {
    StoredRecord fields = read(name);
    fields.erase(field);
    return write(name, fields);
}

std::optional<std::uint64_t> MemoryStore::readPart(const std::string& name, const std::string& field,
                                                   std::uint64_t offset, std::span<std::uint8_t> into) {
    const Bytes* bytes = nullptr;
    if (const auto record = records.find(name); record != records.end()) {
        if (const auto found = record->second.find(field); found != record->second.end()) {
            bytes = std::get_if<Bytes>(&found->second);
        }
    }
    // Refuses a missing field, one that is not bytes, and a range past the end. Subtracting avoids
    // the overflow that `offset + into.size()` could have: of 10 bytes, 3 from offset 8 are
    // refused, as only 2 remain.
    if (bytes == nullptr || offset > bytes->size() || into.size() > bytes->size() - offset) {
        return std::nullopt;
    }
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
    ++partsRead;
    return bytes->size();
}

std::optional<std::string> MemoryKeyring::read(const std::string& key) {
    const auto found = secrets.find(key);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryKeyring::write(const std::string& key, const std::string& secret) {
    if (hasKeyring) {
        secrets[key] = secret;
    }
    return hasKeyring;
}

bool RecordingAudio::playMusic(const std::string& relativeUrl, int repetitions, double volume) {
    music = relativeUrl;
    musicRepetitions = repetitions;
    musicVolume = volume;
    startedTracks.push_back(relativeUrl);
    return true;
}

bool RecordingAudio::playEffect(const std::string& name, const Bytes& /*file*/, double volume) {
    effects.push_back(name);
    lastEffectVolume = volume;
    return true;
}

bool RecordingBrowser::launch(const std::string& address) {
    if (!canOpen) {
        return false;
    }
    opened.push_back(address);
    return true;
}

void HeadlessWindow::resize(WindowSize size) {
    // Set before the event, so that a listener asking for `size()` gets the new one.
    size_ = size;
    dispatchEvent(RESIZED);
}

} // namespace korivan::test
