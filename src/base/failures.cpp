/*
 * Formats a failure as its place and its message; looking up the sink gives null rather than
 * throwing, so reporting also works without a current registry.
 */
#include "base/failures.hpp"

#include "base/Instances.hpp"

#include <fmt/format.h>

#include <cstdio>

namespace korivan {

void reportFailure(std::string_view where, const std::exception& failure) {
    const std::string description = fmt::format("{}: {}", where, failure.what());
    if (auto* sink = Instances::service<FailureSink>()) {
        sink->failed(description);
    } else {
        std::fputs(fmt::format("korivan: {}\n", description).c_str(), stderr);
    }
}

} // namespace korivan
