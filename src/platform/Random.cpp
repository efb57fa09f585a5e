/*
 * Draws come from a 64-bit Mersenne Twister unless results were queued; `below` and `between` go
 * through `next`, so queued results steer them too.
 */
#include "platform/Random.hpp"

#include <random>

namespace korivan {

struct Random::Engine : std::mt19937_64 {};

Random::Random() : engine_(std::make_unique<Engine>()) {
    seed(std::random_device()());
}

Random::~Random() = default;

double Random::next() {
    if (queued_.empty()) {
        return static_cast<double>((*engine_)() >> 11) * 0x1p-53; // As many bits as a double holds.
    }
    const double result = queued_.front();
    queued_.pop_front();
    return result;
}

int Random::below(int count) {
    return count > 0 ? between(0, count - 1) : 0;
}

int Random::between(int low, int high) {
    if (high < low) {
        return low;
    }
    // Counted in doubles, so that the widest range of ints does not overflow. From 3 to 5 there
    // are 3 choices, and a draw of 0.5 gives 3 + 1 = 4.
    const double choices = static_cast<double>(high) - low + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(next() * choices));
}

void Random::seed(std::uint64_t value) {
    engine_->seed(value);
}

void Random::queue(std::initializer_list<double> results) {
    queued_.insert(queued_.end(), results);
}

} // namespace korivan
