/// The registry that owns a client's single instances and services, and `Single`, the way to reach them.
#pragma once

#include "base/Ref.hpp"

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace korivan {

/// The application owns one; a test makes a fresh one. It is the current registry of its thread from its
/// construction on, and lets its objects go newest first.
class Instances {
public:
    /// Makes a registry the current one for a while: for running two clients on one thread.
    class Scope {
    public:
        explicit Scope(Instances& instances);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Instances& instances_;
    };

    Instances();
    Instances(const Instances&) = delete;
    Instances& operator=(const Instances&) = delete;
    ~Instances();

    /// Throws when there is none.
    static Instances& current();
    static bool hasCurrent();

    /// Supplies the implementation of an interface, replacing any earlier one.
    template <class Interface>
    static void provide(const std::type_identity_t<Ref<Interface>>& implementation) {
        current().store(slotOf<Interface>(), implementation.get(), detail::objectOf(implementation.get()));
    }

    /// What was provided for an interface, or null.
    template <class Interface>
    static Interface* service() {
        return static_cast<Interface*>(find(slotOf<Interface>()));
    }

    /// What was provided for an interface; throws when nothing was.
    template <class Interface>
    static Interface& require() {
        Interface* const found = service<Interface>();
        if (found == nullptr) {
            throwMissing(typeid(Interface));
        }
        return *found;
    }

    /// The instance of a class, created on first use and stored before its `init` runs.
    template <class T>
    static T& instance() {
        if (T* const found = service<T>()) {
            return *found;
        }
        return create<T>();
    }

private:
    struct Slot {
        void* pointer = nullptr;
        detail::RefCore owner;
        bool constructing = false;
    };

    /// Refuses to construct an instance that is already being constructed.
    class Construction {
    public:
        Construction(std::size_t slot, const std::type_info& type);
        Construction(const Construction&) = delete;
        Construction& operator=(const Construction&) = delete;
        ~Construction();

    private:
        std::size_t slot_;
    };

    template <class T>
    static T& create() {
        const Construction construction(slotOf<T>(), typeid(T));
        const Ref<T> object = detail::construct<T>();
        current().store(slotOf<T>(), object.get(), object.get());
        detail::Lifecycle::init(*object);
        return *object;
    }

    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }

    static std::size_t nextSlot();
    static void* find(std::size_t slot);
    [[noreturn]] static void throwMissing(const std::type_info& type);
    Slot& slotAt(std::size_t slot);
    void store(std::size_t slot, void* pointer, const Object* owner);

    std::vector<Slot> slots_;
    std::vector<std::size_t> creationOrder_;
};

/// Gives a class its `getInstance()`: `class BagManager : public Object, public Single<BagManager>`.
///
/// The class needs a public default constructor. Whatever may lead back to the instance itself, such as
/// reaching another controller, belongs in `init()`.
template <class T>
class Single {
public:
    static T& getInstance() { return Instances::instance<T>(); }
    /// The instance if it has been created, else null.
    static T* existing() { return Instances::service<T>(); }
};

} // namespace korivan
