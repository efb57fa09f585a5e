/// The native kit of the store through which the game is distributed, and which owns the player's account.
#pragma once

#include "base/Callback.hpp"

#include <string>

namespace korivan {

/// What a native service reports.
struct NativeStatus {
    std::string code;
    std::string level;
};

/// A store's build supplies its own with `Instances::provide`. Results come later, as status events.
class IChannelSdk {
public:
    virtual ~IChannelSdk() = default;

    virtual void subscribe(Callback<const NativeStatus&> onStatus) = 0;
    virtual void initialize(const std::string& appId, const std::string& appKey, bool isOnlineGame,
                            bool isLandscape) = 0;
    virtual void login(int mode) = 0;
    virtual void openUserCenter() = 0;
    virtual void exit(int mode) = 0;
};

} // namespace korivan
