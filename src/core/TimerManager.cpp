/*
 * Keeps one repeating timer for each delay and calls that delay's functions from it. A registered
 * function has one entry in its group's list and one row in the index, which points into that
 * list, so `add` and `remove` change both together. A group and its timer last as long as the list
 * has entries.
 */
#include "core/TimerManager.hpp"

#include "base/failures.hpp"
#include "platform/Timer.hpp"

#include <algorithm>
#include <vector>

namespace korivan {

TimerManager::~TimerManager() = default;

void TimerManager::add(int delay, const Callback<>& function) {
    if (!function || has(function)) {
        return;
    }
    Group& group = groups_[delay];
    group.entries.push_back(std::make_shared<Entry>(Entry{function.retained(), delay}));
    index_.emplace(function.receiver(), std::prev(group.entries.end()));
    if (!group.timer) {
        group.timer = make<Timer>(delay);
        group.timer->onTick({this, [this, delay] { tick(delay); }});
        group.timer->start();
    }
}

void TimerManager::remove(const Callback<>& function) {
    const auto found = find(function);
    if (found == index_.end()) {
        return;
    }
    // Held to the end: letting the receiver go may lead back here.
    const std::shared_ptr<Entry> entry = *found->second;
    entry->removed = true;
    Group& group = groups_.at(entry->delay);
    // Erasing from a list leaves its other iterators valid, so the remaining index rows still
    // hold. The list goes first because the row supplies the iterator.
    group.entries.erase(found->second);
    index_.erase(found);
    if (group.entries.empty()) {
        group.timer->stop();
        groups_.erase(entry->delay);
    }
}

bool TimerManager::has(const Callback<>& function) const {
    return find(function) != index_.end();
}

TimerManager::Index::const_iterator TimerManager::find(const Callback<>& function) const {
    const auto [first, last] = index_.equal_range(function.receiver());
    const auto found =
        std::find_if(first, last, [&](const auto& row) { return (*row.second)->function == function; });
    return found != last ? found : index_.end();
}

void TimerManager::tick(int delay) {
    const Entries& entries = groups_.at(delay).entries;
    // Walks a copy, since a called function may add or remove others. One added now waits for the
    // next tick, and one removed now is skipped by its mark.
    for (const auto& entry : std::vector(entries.begin(), entries.end())) {
        if (!entry->removed) {
            contain("shared timer", entry->function);
        }
    }
}

} // namespace korivan
