/// A function tied to the object it works on, so that it can be recognised again and never outlives it.
#pragma once

#include "base/Ref.hpp"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace korivan {

/// A `Callback` with its argument types forgotten: what lists of listeners store and compare.
class AnyCallback {
public:
    AnyCallback();
    AnyCallback(const AnyCallback& other);
    AnyCallback(AnyCallback&& other) noexcept;
    AnyCallback& operator=(AnyCallback other) noexcept;
    ~AnyCallback();

    /// False when empty, or when the receiver has gone.
    explicit operator bool() const;
    /// The same method of the same receiver, or copies of one lambda's callback.
    bool operator==(const AnyCallback& other) const;
    const Object* receiver() const { return receiver_.object(); }

    /// From now on this copy keeps its receiver alive.
    void retain() { held_ = detail::RefCore(receiver()); }

    /// Calls the function with the addresses of its arguments, whose types the caller vouches for.
    void invoke(void* const* arguments) const;

protected:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Thunk = void (*)(void* target, const MethodBytes& method, void* const* arguments);

    void bindMethod(const Object* receiver, const void* target, const void* method, Thunk thunk);
    void bindClosure(const Object* receiver, void* closure, void (*destroy)(void*), Thunk thunk);

private:
    detail::WeakCore receiver_;
    detail::RefCore held_;
    std::shared_ptr<void> closure_;
    void* target_ = nullptr;
    Thunk thunk_ = nullptr;
    MethodBytes method_{};
    bool tied_ = false;
};

namespace detail {

template <class T>
T* pointerTo(T* pointer) {
    return pointer;
}
template <class T>
T* pointerTo(const Ref<T>& ref) {
    return ref.get();
}

/// `&Base::f` as a method of `Receiver`, so that one method has one identity however it is named.
template <class Receiver, class Signature, class Owner>
Signature Receiver::* methodOf(Signature Owner::* method) {
    return method;
}

template <class Function>
void destroyClosure(void* closure) {
    delete static_cast<Function*>(closure);
}

template <class T>
std::remove_reference_t<T>& argument(void* address) {
    return *static_cast<std::remove_reference_t<T>*>(address);
}

/// Calls a function that takes all of the arguments, only the first, or none.
template <class Indexes, class... Args>
struct Caller;

template <>
struct Caller<std::index_sequence<>> {
    template <class Function>
    static void call(Function& function, void* const* /*arguments*/) {
        function();
    }
    template <class Receiver, class Method>
    static void call(Receiver* receiver, Method method, void* const* /*arguments*/) {
        (receiver->*method)();
    }
};

template <std::size_t... I, class First, class... Rest>
struct Caller<std::index_sequence<0, I...>, First, Rest...> {
    template <class Function>
    static void call(Function& function, [[maybe_unused]] void* const* a) {
        if constexpr (requires { function(argument<First>(a[0]), argument<Rest>(a[I])...); }) {
            function(argument<First>(a[0]), argument<Rest>(a[I])...);
        } else if constexpr (requires { function(); }) {
            function();
        } else {
            function(argument<First>(a[0]));
        }
    }
    template <class Receiver, class Method>
    static void call(Receiver* receiver, Method method, [[maybe_unused]] void* const* a) {
        if constexpr (requires { (receiver->*method)(argument<First>(a[0]), argument<Rest>(a[I])...); }) {
            (receiver->*method)(argument<First>(a[0]), argument<Rest>(a[I])...);
        } else if constexpr (requires { (receiver->*method)(); }) {
            (receiver->*method)();
        } else {
            (receiver->*method)(argument<First>(a[0]));
        }
    }
};

} // namespace detail

/// Written `{this, &Window::refresh}` or `{this, [this] { ... }}`. The function takes all of `Args`, only
/// the first, or none.
///
/// A callback does not own its receiver: once that has gone, calling does nothing, as does calling an empty
/// one. A lambda has no name to be recognised by, so keep its callback to remove it later.
template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `receiver` is a pointer or a `Ref`.
    template <class Receiver, class Function>
    Callback(const Receiver& receiver, Function function) {
        auto* const target = detail::pointerTo(receiver);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            using Target = std::remove_pointer_t<decltype(target)>;
            auto method = detail::methodOf<std::remove_const_t<Target>>(function);
            static_assert(sizeof method == sizeof(MethodBytes));
            bindMethod(detail::objectOf(target), target, &method, &callMethod<Target, decltype(method)>);
        } else if (target != nullptr) {
            bindFunction(detail::objectOf(target), std::move(function));
        }
    }

    /// A function that needs no receiver, because it captures only values.
    template <class Function>
    static Callback untied(Function function) {
        Callback callback;
        callback.bindFunction(nullptr, std::move(function));
        return callback;
    }

    /// A copy that keeps the receiver alive, for the application's own timers and queues.
    Callback retained() const {
        Callback copy = *this;
        copy.retain();
        return copy;
    }

    void operator()(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        invoke(arguments);
    }

private:
    using Caller = detail::Caller<std::index_sequence_for<Args...>, Args...>;

    template <class Function>
    void bindFunction(const Object* receiver, Function function) {
        bindClosure(receiver, new Function(std::move(function)), &detail::destroyClosure<Function>,
                    &callClosure<Function>);
    }

    template <class Target, class Method>
    static void callMethod(void* target, const MethodBytes& bytes, void* const* arguments) {
        Method method;
        std::memcpy(&method, &bytes, sizeof method);
        Caller::call(static_cast<Target*>(target), method, arguments);
    }

    template <class Function>
    static void callClosure(void* closure, const MethodBytes& /*bytes*/, void* const* arguments) {
        Caller::call(*static_cast<Function*>(closure), arguments);
    }
};

} // namespace korivan
