/// Counted and weak references to `Object`s, and `make`, which creates them.
///
/// Both can be declared, copied and destroyed with only a forward declaration of their class, and both can
/// point at an interface that an `Object` implements.
#pragma once

#include "base/Object.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace korivan {

namespace detail {

[[noreturn]] void throwEmptyRef(const std::type_info& pointerType);

/// The counted object behind a pointer to it or to one of its interfaces.
template <class T>
const Object* objectOf(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else {
        return dynamic_cast<const Object*>(pointer);
    }
}

/// One share in an object's count.
class RefCore {
public:
    struct Adopt {};

    RefCore() = default;
    explicit RefCore(const Object* object) : object_(object) {
        if (object_ != nullptr) {
            ++object_->count_;
        }
    }
    RefCore(const Object* object, Adopt /*tag*/) : object_(object) {}
    RefCore(const RefCore& other) : RefCore(other.object_) {}
    RefCore(RefCore&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    RefCore& operator=(RefCore other) noexcept {
        swap(other);
        return *this;
    }
    ~RefCore() {
        if (object_ != nullptr && --object_->count_ == 0) {
            object_->destroy();
        }
    }

    void swap(RefCore& other) noexcept { std::swap(object_, other.object_); }
    const Object* object() const { return object_; }

private:
    const Object* object_ = nullptr;
};

/// One share in an object's weak cell.
class WeakCore {
public:
    WeakCore() = default;
    explicit WeakCore(const Object* object);
    WeakCore(const WeakCore& other) : cell_(other.cell_) {
        if (cell_ != nullptr) {
            ++cell_->users;
        }
    }
    WeakCore(WeakCore&& other) noexcept : cell_(other.cell_) { other.cell_ = nullptr; }
    WeakCore& operator=(WeakCore other) noexcept {
        std::swap(cell_, other.cell_);
        return *this;
    }
    ~WeakCore();

    const Object* object() const { return cell_ != nullptr ? cell_->object : nullptr; }

private:
    WeakCell* cell_ = nullptr;
};

} // namespace detail

/// Keeps an object alive. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* pointer) : pointer_(pointer), core_(detail::objectOf(pointer)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : pointer_(other.pointer_), core_(other.core_) {}
    Ref(T* pointer, detail::RefCore core) : pointer_(pointer), core_(static_cast<detail::RefCore&&>(core)) {}

    Ref(const Ref& other) = default;
    Ref(Ref&& other) noexcept : pointer_(other.pointer_) {
        other.pointer_ = nullptr;
        core_.swap(other.core_);
    }
    /// The old object is let go last, so its destructor finds this reference already changed.
    Ref& operator=(Ref other) noexcept {
        pointer_ = other.pointer_;
        core_.swap(other.core_);
        return *this;
    }
    ~Ref() = default;

    T* get() const { return pointer_; }
    T* operator->() const {
        if (pointer_ == nullptr) {
            detail::throwEmptyRef(typeid(T*));
        }
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer_ != nullptr; }
    void reset() { *this = nullptr; }

    /// The same object as a `U`, or an empty reference when it is not one.
    template <class U>
    Ref<U> as() const {
        U* const cast = dynamic_cast<U*>(pointer_);
        return cast != nullptr ? Ref<U>(cast, core_) : Ref<U>();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return core_.object() == other.core_.object();
    }
    bool operator==(const T* other) const { return pointer_ == other; }
    bool operator==(std::nullptr_t) const { return pointer_ == nullptr; }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;

    T* pointer_ = nullptr;
    detail::RefCore core_;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Watches an object without keeping it alive: for back pointers and for whatever may go first.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Weak(U* pointer) : pointer_(pointer), core_(detail::objectOf(pointer)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Weak(const Ref<U>& ref) : pointer_(ref.pointer_), core_(ref.core_.object()) {}

    /// The object, or null when it has gone. Use `lock` to keep it across a call that may drop it.
    T* get() const { return core_.object() != nullptr ? pointer_ : nullptr; }
    Ref<T> lock() const { return Ref<T>(get(), detail::RefCore(core_.object())); }
    /// Keeps the object alive for the whole expression; throws when it has gone.
    Ref<T> operator->() const { return lock(); }
    explicit operator bool() const { return core_.object() != nullptr; }
    void reset() { *this = nullptr; }

    bool operator==(const T* other) const { return get() == other; }

private:
    T* pointer_ = nullptr;
    detail::WeakCore core_;
};

template <class T>
Weak(T*) -> Weak<T>;

namespace detail {

/// Constructs an object without running its `init`.
template <class T, class... Args>
Ref<T> construct(Args&&... args) {
    T* const object = new T(static_cast<Args&&>(args)...);
    return Ref<T>(object, RefCore(object, RefCore::Adopt{}));
}

} // namespace detail

/// Constructs an object, then runs its `init`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object = detail::construct<T>(static_cast<Args&&>(args)...);
    detail::Lifecycle::init(*object);
    return object;
}

} // namespace korivan
