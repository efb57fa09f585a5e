/// The one source of chance. It is for play, not for secrets.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>

#include "base/Instances.hpp"

namespace korivan {

class Random : public Object, public Single<Random> {
public:
    Random();
    ~Random() override;

    /// From 0 up to, but never, 1.
    double next();
    /// From 0 to `count` - 1; 0 if there is nothing to choose from.
    int below(int count);
    /// From `low` to `high`, both included.
    int between(int low, int high);

    /// One of the choices, of which there must be at least one.
    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices.at(static_cast<std::size_t>(below(static_cast<int>(choices.size()))));
    }

    void seed(std::uint64_t value);
    /// Fixes the results of the coming calls of `next`.
    void queue(std::initializer_list<double> results);

private:
    struct Engine;

    std::unique_ptr<Engine> engine_;
    std::deque<double> queued_;
};

} // namespace korivan
