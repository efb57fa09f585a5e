/// The adapter of the store channel "lumora".
#pragma once

#include "game/login/channel/IBasePlatform.hpp"
#include "game/login/channel/IChannelSdk.hpp"

namespace korivan {

class LumManager : public IBasePlatform {
public:
    // The codes of the kit's status events.
    static constexpr const char* kInitStatus = "LumoraInit";
    static constexpr const char* kLoginStatus = "LumoraLogin";
    static constexpr const char* kExitStatus = "LumoraExit";
    static constexpr const char* kCenterStatus = "LumoraCenter";

    explicit LumManager(Ref<IChannelSdk> sdk) : sdk_(std::move(sdk)) {}

    void sdkInitialize(Callback<> onReady) override;
    /// Ignored while a login is in progress, and for good once one has succeeded.
    void sdkLogin(Callback<const SdkLoginResult&> onResult) override;
    void sdkCenter(Callback<> /*onDone*/) override { sdk_->openUserCenter(); }
    void sdkExit(Callback<> /*onDone*/) override {}
    void sdkSwitchAccount(Callback<> /*onDone*/) override { sdk_->exit(0); }
    void sdkReboot(Callback<> /*onDone*/) override {}
    std::string userId() const override { return userId_; }
    std::string session() const override { return sessionId_; }

private:
    void statusHandler(const NativeStatus& status);
    void onLoginStatus(const std::string& level);

    Ref<IChannelSdk> sdk_;
    Callback<> onReady_;
    Callback<const SdkLoginResult&> onResult_;
    std::string userId_;
    std::string sessionId_;
    bool isLoggingIn_ = false;
};

} // namespace korivan
