/// Takes the place of the store's kit where there is none: the player is a guest whom this device remembers.
#pragma once

#include "game/login/channel/IChannelSdk.hpp"

namespace korivan {

/// No store vouches for its session, so only a web API that asks none, such as the stand-in's, accepts it.
/// The guest's identity is kept in the device's store and its keyring, and comes back from either.
class LocalChannelSdk : public Object, public IChannelSdk {
public:
    void subscribe(Callback<const NativeStatus&> onStatus) override { onStatus_ = std::move(onStatus); }
    void initialize(const std::string& appId, const std::string& appKey, bool isOnlineGame,
                    bool isLandscape) override;
    void login(int mode) override;
    void openUserCenter() override;
    void exit(int mode) override;

private:
    void reportLogin(const std::string& guest);
    void report(NativeStatus status);

    Callback<const NativeStatus&> onStatus_;
};

} // namespace korivan
