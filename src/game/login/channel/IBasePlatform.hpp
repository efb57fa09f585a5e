/// What the client asks of the adapter of a store channel.
#pragma once

#include "base/Callback.hpp"

#include <string>

namespace korivan {

struct SdkLoginResult {
    static constexpr int kSuccess = 1;

    int result = 0;
    std::string userId{};
    std::string session{};
};

/// Any callback may be empty.
class IBasePlatform : public Object {
public:
    virtual void sdkInitialize(Callback<> onReady) = 0;
    virtual void sdkLogin(Callback<const SdkLoginResult&> onResult) = 0;
    virtual void sdkCenter(Callback<> onDone) = 0;
    virtual void sdkExit(Callback<> onDone) = 0;
    virtual void sdkSwitchAccount(Callback<> onDone) = 0;
    virtual void sdkReboot(Callback<> onDone) = 0;
    /// Both are empty until a login has succeeded.
    virtual std::string userId() const = 0;
    virtual std::string session() const = 0;
};

} // namespace korivan
