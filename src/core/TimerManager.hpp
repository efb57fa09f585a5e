/// Shared repeating timers: all functions of one delay tick together, in the order they were added.
#pragma once

#include "base/Callback.hpp"
#include "base/Instances.hpp"

#include <list>
#include <map>
#include <memory>
#include <unordered_map>

namespace korivan {

class Timer;

/// `add(1000, {this, &Window::tick})`. To remove a lambda, keep its `Callback`.
class TimerManager : public Object, public Single<TimerManager> {
public:
    ~TimerManager() override;

    /// Keeps the receiver alive until the function is removed. A function that is registered already,
    /// with whatever delay, stays as it is. Joining a running timer may bring the first call early.
    void add(int delay, const Callback<>& function);
    /// The function is not called again, not even later in the tick that is under way.
    void remove(const Callback<>& function);
    bool has(const Callback<>& function) const;

private:
    struct Entry {
        Callback<> function;
        int delay = 0;
        bool removed = false;
    };
    using Entries = std::list<std::shared_ptr<Entry>>;
    /// Every animated clip of a crowd comes and goes here, so a function is found by its receiver.
    using Index = std::unordered_multimap<const Object*, Entries::iterator>;

    struct Group {
        Ref<Timer> timer;
        Entries entries;
    };

    Index::const_iterator find(const Callback<>& function) const;
    void tick(int delay);

    std::map<int, Group> groups_;
    Index index_;
};

} // namespace korivan
