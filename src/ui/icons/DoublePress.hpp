/// Tells the second of two quick presses in a grid of icons, with which a player takes an item out.
#pragma once

#include <cstdint>
#include <optional>

namespace korivan {

class DoublePress {
public:
    /// The longest wait between the two presses.
    static constexpr std::int64_t kWithinMs = 500;

    enum class Press : std::int8_t {
        kFirst,
        /// The second, in time.
        kDouble,
        /// The second, too late; the next press is a first again.
        kLate,
    };

    /// What this press is, by the clock.
    Press press();
    /// The next press is a first.
    void reset() { first_.reset(); }

private:
    std::optional<std::int64_t> first_;
};

} // namespace korivan
