/// Shared repeating timers: all functions of one delay tick together, in the order they were added.
#pragma once

#include "base/Callback.hpp"
#include "base/Instances.hpp"

#include <map>
#include <memory>
#include <vector>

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
        bool removed = false;
    };
    struct Group {
        Ref<Timer> timer;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    void tick(int delay);

    std::map<int, Group> groups_;
};

} // namespace korivan
