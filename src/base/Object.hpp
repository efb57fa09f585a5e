/// The base of everything that is shared: a counted object that `Ref` keeps alive and `Weak` watches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace korivan {

class Object;

namespace detail {

/// What weak references share. It outlives its object, which empties it on the way out.
struct WeakCell {
    const Object* object = nullptr;
    std::uint32_t users = 0;
};

class RefCore;
class WeakCore;
struct Lifecycle;

} // namespace detail

/// Make one with `make<T>(...)`. The count starts at one, so a constructor may hand out `this`.
class Object {
public:
    Object();
    /// A copy is a new object: it shares neither the count nor the weak references.
    Object(const Object& other);
    Object& operator=(const Object& /*other*/) { return *this; }
    virtual ~Object();

protected:
    /// Runs right after construction, when virtual calls reach the most derived class.
    virtual void init() {}

private:
    friend class detail::RefCore;
    friend class detail::WeakCore;
    friend struct detail::Lifecycle;
    friend class Census;

    void destroy() const;

    mutable std::uint32_t count_ = 1;
    mutable detail::WeakCell* weakCell_ = nullptr;
    Object* olderLive_ = nullptr;
    Object* newerLive_ = nullptr;
};

/// The objects alive on this thread, for leak checks. Objects never move between threads.
class Census {
public:
    static std::size_t liveCount();
    /// The class names of the `count` newest live objects, each with its number, as "Sprite x3".
    static std::vector<std::string> describeNewest(std::size_t count);
};

/// A class's name as it is written in the source, without the project's namespace.
std::string className(const std::type_info& type);

namespace detail {

struct Lifecycle {
    static void init(Object& object) { object.init(); }
};

} // namespace detail

} // namespace korivan
