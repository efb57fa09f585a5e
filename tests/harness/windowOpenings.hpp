/// The windows of the world as features open them, for tests that go through all of them.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

namespace korivan::test {

struct WindowOpening {
    const char* name;
    std::function<void()> open;
};

inline void PrintTo(const WindowOpening& opening, std::ostream* out) {
    *out << opening.name;
}

/// Opening one of these closes the others. The first, "none", opens nothing.
const std::vector<WindowOpening>& everyWindowOpening();

} // namespace korivan::test
