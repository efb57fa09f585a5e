/// An object that raises typed events to the listeners registered on it.
#pragma once

#include "base/Callback.hpp"
#include "base/Event.hpp"

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace korivan {

/// What hears an event: a function of `(payload, flow)`, `(payload)` or `()`.
template <class Payload>
using Listener = Callback<const Payload&, const EventFlow&>;

/// Identifies a registration, to remove a lambda by.
using ListenerHandle = AnyCallback;

/// A raise calls the listeners that were registered when it began, in the order of registration, and a
/// failure in one does not reach the others. Registering a listener twice changes nothing.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    /// A copy starts without listeners, and assignment leaves the listeners where they are.
    EventDispatcher(const EventDispatcher& other);
    EventDispatcher& operator=(const EventDispatcher& other);
    ~EventDispatcher() override;

    /// `function` is a method of `receiver`, or a lambda that may use it.
    template <class Payload, class Receiver, class Function>
    ListenerHandle addEventListener(Event<Payload> event, const Receiver& receiver, Function function) {
        return add(event.name, typeid(Payload*), Listener<Payload>(receiver, std::move(function)), owning_);
    }
    template <class Payload>
    ListenerHandle addEventListener(Event<Payload> event,
                                    const std::type_identity_t<Listener<Payload>>& listener) {
        return add(event.name, typeid(Payload*), listener, owning_);
    }
    /// Never keeps the receiver alive, not even on the bus.
    template <class Payload, class Receiver, class Function>
    ListenerHandle addWeakEventListener(Event<Payload> event, const Receiver& receiver, Function function) {
        return add(event.name, typeid(Payload*), Listener<Payload>(receiver, std::move(function)), false);
    }

    template <class Payload, class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    void removeEventListener(Event<Payload> event, const Receiver& receiver, Method method) {
        remove(event.name, Listener<Payload>(receiver, method));
    }
    template <class Payload>
    void removeEventListener(Event<Payload> event, const ListenerHandle& handle) {
        remove(event.name, handle);
    }
    /// Removes everything that `receiver` listens to here.
    void removeEventListeners(const Object* receiver);
    void removeAllEventListeners();

    template <class Payload>
    bool hasEventListener(Event<Payload> event) const {
        return hasEventListener(event.name);
    }
    bool hasEventListener(std::string_view name) const;

    template <class Payload>
    void dispatchEvent(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
        if constexpr (std::is_base_of_v<EventFlow, Payload>) {
            const Payload own = payload;
            raise(event.name, typeid(Payload*), &own, own);
        } else {
            raise(event.name, typeid(Payload*), &payload, EventFlow());
        }
    }
    void dispatchEvent(Event<> event) { dispatchEvent(event, NoPayload{}); }

    /// For events that travel: `beginFlow` on the target, then `deliver` on each object on the way.
    void beginFlow(std::string_view name, const EventFlow& flow);
    template <class Payload>
    void deliver(Event<Payload> event, const std::type_identity_t<Payload>& payload, const EventFlow& flow) {
        deliver(event.name, typeid(Payload*), &payload, flow);
    }

protected:
    /// From now on a plain registration keeps its receiver alive. Only the application's bus does this.
    void ownReceivers() { owning_ = true; }

    /// Called after a listener for `name` has been added or removed.
    virtual void listenersChanged(std::string_view /*name*/) {}

private:
    struct Table;

    ListenerHandle add(std::string_view name, const std::type_info& payloadType, const AnyCallback& listener,
                       bool owning);
    void remove(std::string_view name, const AnyCallback& listener);
    void raise(std::string_view name, const std::type_info& payloadType, const void* payload,
               const EventFlow& flow);
    void deliver(std::string_view name, const std::type_info& payloadType, const void* payload,
                 const EventFlow& flow);
    template <class Predicate>
    void removeWhere(std::string_view name, Predicate doomed);

    std::unique_ptr<Table> table_;
    bool owning_ = false;
};

} // namespace korivan
