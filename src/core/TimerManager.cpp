#include "core/TimerManager.hpp"

#include "base/failures.hpp"
#include "platform/Timer.hpp"

#include <algorithm>

namespace korivan {
namespace {

template <class Entries>
auto findFunction(Entries& entries, const Callback<>& function) {
    return std::ranges::find_if(entries, [&](const auto& entry) { return entry->function == function; });
}

} // namespace

TimerManager::~TimerManager() = default;

void TimerManager::add(int delay, const Callback<>& function) {
    if (!function || has(function)) {
        return;
    }
    Group& group = groups_[delay];
    group.entries.push_back(std::make_shared<Entry>(Entry{function.retained()}));
    if (!group.timer) {
        group.timer = make<Timer>(delay);
        group.timer->onTick({this, [this, delay] { tick(delay); }});
        group.timer->start();
    }
}

void TimerManager::remove(const Callback<>& function) {
    for (auto row = groups_.begin(); row != groups_.end(); ++row) {
        Group& group = row->second;
        const auto position = findFunction(group.entries, function);
        if (position == group.entries.end()) {
            continue;
        }
        // Held to the end: letting the receiver go may lead back here.
        const std::shared_ptr<Entry> entry = *position;
        entry->removed = true;
        group.entries.erase(position);
        if (group.entries.empty()) {
            group.timer->stop();
            groups_.erase(row);
        }
        return;
    }
}

bool TimerManager::has(const Callback<>& function) const {
    return std::ranges::any_of(groups_, [&](const auto& row) {
        return findFunction(row.second.entries, function) != row.second.entries.end();
    });
}

void TimerManager::tick(int delay) {
    const auto entries = groups_.at(delay).entries;
    for (const auto& entry : entries) {
        if (!entry->removed) {
            contain("shared timer", entry->function);
        }
    }
}

} // namespace korivan
