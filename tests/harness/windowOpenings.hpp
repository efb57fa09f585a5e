/// The windows of the world as features open them, for tests that go through all of them.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace korivan::test {

struct WindowOpening {
    const char* name;
    std::function<void()> open;
    /// The folder of the feature that owns the window, as in `src/game/`.
    const char* feature = "";
    /// The name of what shows the window, when it is not a standard one.
    const char* shownAs = nullptr;

    /// The feature and the window, for the name of a test.
    std::string label() const;
};

inline void PrintTo(const WindowOpening& opening, std::ostream* out) {
    *out << opening.label();
}

/// Opening one of these closes the others. The first, "none", opens nothing.
const std::vector<WindowOpening>& everyWindowOpening();

/// Those of the features that came later, which open without a word from the server.
const std::vector<WindowOpening>& windowsOfTheLaterFeatures();

/// Windows that open only once the server has answered what their opening asks, or that are not standard
/// windows and are known by `shownAs`.
const std::vector<WindowOpening>& windowsOpenedWithTheServer();

} // namespace korivan::test
