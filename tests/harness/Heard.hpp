/// Keeps the payloads of one event, for a test to look at afterwards.
#pragma once

#include "base/EventDispatcher.hpp"

#include <utility>
#include <vector>

namespace korivan::test {

/// `Heard lines(GameDispatcher::getInstance(), EventName::MESSAGE);` listens for as long as it lives.
template <class Payload>
class Heard {
public:
    Heard(EventDispatcher& source, Event<Payload> event) {
        source.addWeakEventListener(event, ear_, [this](const Payload& payload) { all.push_back(payload); });
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    /// Oldest first.
    std::vector<Payload> all;

    int count() const { return static_cast<int>(all.size()); }
    /// Throws when nothing was heard.
    const Payload& last() const { return all.at(all.size() - 1); }
    /// What was heard since the last `take`.
    std::vector<Payload> take() { return std::exchange(all, {}); }

private:
    Ref<Object> ear_ = make<Object>();
};

} // namespace korivan::test
