/// What hears a reply: a method or lambda that takes `const SCMDx&`, `const SCMDx*` or nothing.
#pragma once

#include "base/Callback.hpp"
#include "net/Record.hpp"

namespace korivan {
namespace wire {

// Declared only to name the parameter of a handler.
template <class Result, class Owner, class Parameter>
std::type_identity<Parameter> parameterOf(Result (Owner::*)(Parameter));
template <class Result, class Owner, class Parameter>
std::type_identity<Parameter> parameterOf(Result (Owner::*)(Parameter) const);
template <class Result, class Owner>
std::type_identity<void> parameterOf(Result (Owner::*)());
template <class Result, class Owner>
std::type_identity<void> parameterOf(Result (Owner::*)() const);
template <class Lambda>
auto parameterOf(const Lambda&) -> decltype(parameterOf(&Lambda::operator()));

/// Any other parameter is incomplete here and fails the build.
template <class Parameter>
struct Delivery;

template <>
struct Delivery<void> {
    using Handler = Callback<>;
    static const RecordLayout* layout() { return nullptr; }
    static void deliver(const AnyCallback& handler, const void* /*record*/) { handler.invoke(nullptr); }
};

template <class T>
struct Delivery<const T&> {
    using Handler = Callback<const T&>;
    static const RecordLayout* layout() { return &layoutOf<T>(); }
    static void deliver(const AnyCallback& handler, const void* record) {
        if (record != nullptr) {
            void* const arguments[] = {const_cast<void*>(record)};
            handler.invoke(arguments);
        }
    }
};

template <class T>
struct Delivery<const T*> {
    using Handler = Callback<const T*>;
    static const RecordLayout* layout() { return &layoutOf<T>(); }
    static void deliver(const AnyCallback& handler, const void* record) {
        const T* typed = static_cast<const T*>(record);
        void* const arguments[] = {&typed};
        handler.invoke(arguments);
    }
};

} // namespace wire

/// A reply may come without a record. A handler that takes a reference is then skipped, and one that
/// takes a pointer gets null.
class ReplyListener {
public:
    template <class Receiver, class Function>
    ReplyListener(const Receiver& receiver, Function function) {
        using Delivery = wire::Delivery<typename decltype(wire::parameterOf(function))::type>;
        handler = typename Delivery::Handler(receiver, std::move(function));
        layout = Delivery::layout();
        deliver_ = &Delivery::deliver;
    }

    void operator()(const void* record) const { deliver_(handler, record); }

    AnyCallback handler;
    /// The record that the handler takes, or null.
    const RecordLayout* layout = nullptr;

private:
    void (*deliver_)(const AnyCallback& handler, const void* record) = nullptr;
};

} // namespace korivan
