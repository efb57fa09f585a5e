/// An event's name together with the type of what it carries.
#pragma once

#include <string_view>

namespace korivan {

class EventDispatcher;

/// The payload of an event that carries nothing.
struct NoPayload {};

/// Declared once, as a constant. The text is not copied, so it must be a literal.
template <class Payload = NoPayload>
struct Event {
    std::string_view name;
};

template <>
struct Event<void> : Event<NoPayload> {
    constexpr Event(std::string_view text) : Event<NoPayload>{text} {}
};

/// Where one raise of an event is, and whether it goes on.
///
/// A listener gets it as a second argument if it asks for one. A payload that derives from it, as pointer
/// and key events do, is its own flow.
class EventFlow {
public:
    std::string_view type() const { return type_; }
    /// The object the event was raised on.
    EventDispatcher* target() const { return target_; }
    /// The object whose listener is running: an ancestor of the target while the event bubbles.
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// The target as a `T`, or null when it is not one.
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget_);
    }

    /// The event goes to no further object.
    void stopPropagation() const { stopped_ = true; }
    /// The event goes to no further listener.
    void stopImmediatePropagation() const { stopped_ = stoppedAtOnce_ = true; }
    bool isStopped() const { return stopped_; }

private:
    friend class EventDispatcher;

    mutable std::string_view type_;
    mutable EventDispatcher* target_ = nullptr;
    mutable EventDispatcher* currentTarget_ = nullptr;
    mutable bool stopped_ = false;
    mutable bool stoppedAtOnce_ = false;
};

} // namespace korivan
