/*
 * Keeps a list of listeners for each event name and walks it when the event is raised. Adding and
 * removing both go through `removeWhere`, which also sweeps out listeners whose receivers have
 * gone, and through `Table::edit`, which copies a list that a raise is still walking. Listeners
 * may therefore register and remove others in the middle of a raise. `raise` resets the flow and
 * delivers to this object alone, while an event that travels needs `beginFlow` once and then
 * `deliver` for each object.
 */
#include "base/EventDispatcher.hpp"

#include "base/failures.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace korivan {

struct EventDispatcher::Table {
    struct Registration {
        const std::type_info* payloadType;
        AnyCallback listener;
    };
    using List = std::vector<Registration>;

    /// A raise shares the list it walks; whoever changes a shared list gets a copy of it.
    std::map<std::string, std::shared_ptr<List>, std::less<>> lists;

    // Returns a shared pointer, not a reference, because holding it is what makes `edit` leave the
    // list alone.
    std::shared_ptr<List> find(std::string_view name) const {
        const auto found = lists.find(name);
        return found != lists.end() ? found->second : nullptr;
    }

    List& edit(std::string_view name) {
        auto& list = lists[std::string(name)];
        if (!list) {
            list = std::make_shared<List>();
        } else if (list.use_count() > 1) {
            // A count of 1 means that only the map holds the list, and it is changed in place.
            // During a raise the count is at least 2, so the map gets a copy and the raise keeps
            // the old list.
            list = std::make_shared<List>(*list);
        }
        return *list;
    }

    // A snapshot, since removing listeners can run destructors and `listenersChanged`, which may
    // change the map.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        all.reserve(lists.size());
        for (const auto& entry : lists) {
            all.push_back(entry.first);
        }
        return all;
    }
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::EventDispatcher(const EventDispatcher& other) : Object(other) {}
EventDispatcher::~EventDispatcher() = default;

EventDispatcher& EventDispatcher::operator=(const EventDispatcher& /*other*/) {
    return *this;
}

/// Removes the doomed listeners of a name, and with them those whose receivers have gone.
template <class Predicate>
void EventDispatcher::removeWhere(std::string_view name, Predicate doomed) {
    const auto goes = [&](const Table::Registration& entry) {
        return !entry.listener || doomed(entry.listener);
    };
    // With nothing to remove, no list is created or copied and `listenersChanged` is not called.
    // `list` ends with this `if`, so it does not count as a second holder in the `edit` below.
    if (const auto list = table_ ? table_->find(name) : nullptr; !list || std::ranges::none_of(*list, goes)) {
        return;
    }
    // Letting a receiver go may run its destructor, so that waits until the list is whole again.
    std::vector<AnyCallback> removed;
    std::erase_if(table_->edit(name), [&](const Table::Registration& entry) {
        if (!goes(entry)) {
            return false;
        }
        removed.push_back(entry.listener);
        return true;
    });
    // Called once however many listeners went, and before `removed` lets go of their receivers.
    listenersChanged(name);
}

ListenerHandle EventDispatcher::add(std::string_view name, const std::type_info& payloadType,
                                    const AnyCallback& listener, bool owning) {
    if (!table_) {
        table_ = std::make_unique<Table>();
    }
    // The predicate dooms nobody, so this sweeps out only the listeners whose receivers have gone.
    removeWhere(name, [](const AnyCallback& /*listener*/) { return false; });
    Table::List& list = table_->edit(name);
    // An empty callback or a duplicate is not stored, yet the handle is returned all the same.
    if (listener && std::ranges::find(list, listener, &Table::Registration::listener) == list.end()) {
        list.push_back({&payloadType, listener});
        if (owning) {
            // Only the stored copy is retained, so the returned handle gains no hold on the
            // receiver.
            list.back().listener.retain();
        }
        listenersChanged(name);
    }
    return listener;
}

void EventDispatcher::remove(std::string_view name, const AnyCallback& listener) {
    removeWhere(name, [&](const AnyCallback& other) { return other == listener; });
}

void EventDispatcher::removeEventListeners(const Object* receiver) {
    if (!table_ || receiver == nullptr) {
        return;
    }
    // A receiver that is let go may have held the last reference to this dispatcher, which must
    // last until the loop ends.
    const detail::RefCore keepSelf(this);
    for (const std::string& name : table_->names()) {
        removeWhere(name, [&](const AnyCallback& listener) { return listener.receiver() == receiver; });
    }
}

void EventDispatcher::removeAllEventListeners() {
    if (!table_) {
        return;
    }
    const detail::RefCore keepSelf(this);
    for (const std::string& name : table_->names()) {
        removeWhere(name, [](const AnyCallback& /*listener*/) { return true; });
    }
}

bool EventDispatcher::hasEventListener(std::string_view name) const {
    const auto list = table_ ? table_->find(name) : nullptr;
    // A listener whose receiver has gone may still be in the list until the next sweep, but does
    // not count.
    return list && std::ranges::any_of(*list, [](const auto& entry) { return bool(entry.listener); });
}

void EventDispatcher::beginFlow(std::string_view name, const EventFlow& flow) {
    flow.type_ = name;
    flow.target_ = this;
    // Clearing both marks lets a flow that was stopped once be used for another raise.
    flow.stopped_ = false;
    flow.stoppedAtOnce_ = false;
}

void EventDispatcher::raise(std::string_view name, const std::type_info& payloadType, const void* payload,
                            const EventFlow& flow) {
    beginFlow(name, flow);
    deliver(name, payloadType, payload, flow);
}

void EventDispatcher::deliver(std::string_view name, const std::type_info& payloadType, const void* payload,
                              const EventFlow& flow) {
    // Holding the list fixes who is called: if the first of three listeners removes the third, the
    // third still runs in this raise, provided its receiver lives. One added now waits for the
    // next raise.
    const auto list = table_ ? table_->find(name) : nullptr;
    if (!list) {
        return;
    }
    const detail::RefCore keepSelf(this);
    flow.currentTarget_ = this;
    void* const arguments[] = {const_cast<void*>(payload), const_cast<EventFlow*>(&flow)};
    for (const Table::Registration& entry : *list) {
        // `stopPropagation` does not end this loop: it sets only `stopped_`, so the remaining
        // listeners of this object still run.
        if (flow.stoppedAtOnce_) {
            break;
        }
        // Two widgets may use one text for different payloads; a listener only gets the one it declared.
        if (*entry.payloadType == payloadType) {
            contain(name, [&] { entry.listener.invoke(arguments); });
        }
    }
}

} // namespace korivan
