/// The way to the store channel of the installation, and the web requests of the channel login.
#pragma once

#include "game/login/channel/IBasePlatform.hpp"

namespace korivan {

class HttpTransfer;
struct HttpHandlers;

class PlatformManager {
public:
    /// What the settings window offers.
    static constexpr bool HAS_USERCENTER = true;
    static constexpr bool HAS_SWITCHACCOUNT = false;

    PlatformManager() = delete;

    /// The channel code. It is empty where players log in with a name and a password.
    static const std::string& LOGIN_PLATFORM();
    static bool hasChannel() { return !LOGIN_PLATFORM().empty(); }

    /// Creates the adapter. Until then the calls below do nothing and the texts are empty.
    static void initialize(const Callback<>& onReady);
    static void login(const Callback<const SdkLoginResult&>& onResult = {});
    static void center(const Callback<>& onDone = {});
    static void switchAccount(const Callback<>& onDone = {});
    static std::string userId();
    static std::string session();

    /// The two steps of the web login, for the user who is logged in to the store.
    static Ref<HttpTransfer> intoServerHandler(const HttpHandlers& handlers);
    static void loginHandler(int serverNumber, const HttpHandlers& handlers);
};

} // namespace korivan
