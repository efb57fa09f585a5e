/// Keeps a failure inside the one handler that raised it.
#pragma once

#include "base/Object.hpp"

#include <exception>
#include <string>
#include <string_view>

namespace korivan {

/// Hears contained failures. Without one in the registry they go to the standard error stream.
class FailureSink : public Object {
public:
    virtual void failed(const std::string& description) = 0;
};

void reportFailure(std::string_view where, const std::exception& failure);

/// Runs `work`. If it throws, the failure is reported under `where` and the result is false.
template <class Work>
bool contain(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        reportFailure(where, failure);
        return false;
    }
}

template <class Work>
bool contain(Work&& work) {
    return contain("handler", work);
}

} // namespace korivan
