/// Notes the names of the events that a test watches, in the order in which they are raised.
#pragma once

#include "base/EventDispatcher.hpp"

#include <string>
#include <utility>
#include <vector>

namespace korivan::test {

class EventLog {
public:
    template <class... Payloads>
    void watch(EventDispatcher& source, Event<Payloads>... events) {
        (source.addWeakEventListener(
             events, names_, [names = names_.get(), name = events.name] { names->list.emplace_back(name); }),
         ...);
    }

    /// What has been raised since the last call.
    std::vector<std::string> take() { return std::exchange(names_->list, {}); }

private:
    struct Names : Object {
        std::vector<std::string> list;
    };

    Ref<Names> names_ = make<Names>();
};

} // namespace korivan::test
