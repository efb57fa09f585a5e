/*
 * Connects the login board with the adapter of the store channel and sends the channel's web login
 * requests. `initialize` wraps the store's kit, or the local guest kit where none was provided, in
 * the adapter and registers that as a service. The other calls fetch it from there, so the class
 * holds no state of its own. Both login steps send the user id and session that the adapter kept
 * from the store login.
 */
#include "game/login/channel/PlatformManager.hpp"

#include "core/ConfigManager.hpp"
#include "game/login/Funnel.hpp"
#include "game/login/channel/LocalChannelSdk.hpp"
#include "game/login/channel/LumManager.hpp"
#include "game/login/loginRequests.hpp"

namespace korivan {
namespace {

IBasePlatform* adapter() {
    return Instances::service<IBasePlatform>();
}

// Channel `lumora` gives `api/lumora/login.php`.
std::string loginPath() {
    return "api/" + url::encode(PlatformManager::LOGIN_PLATFORM()) + "/login.php";
}

} // namespace

const std::string& PlatformManager::LOGIN_PLATFORM() {
    return ConfigManager::getInstance().channel;
}

void PlatformManager::initialize(const Callback<>& onReady) {
    Ref<IChannelSdk> sdk = Instances::service<IChannelSdk>();
    if (!sdk) {
        sdk = make<LocalChannelSdk>();
    }
    // The adapter is registered before it is initialized, because `onReady` may go straight on to
    // `login`, which looks it up.
    Instances::provide<IBasePlatform>(make<LumManager>(sdk));
    adapter()->sdkInitialize(onReady);
}

void PlatformManager::login(const Callback<const SdkLoginResult&>& onResult) {
    if (IBasePlatform* const platform = adapter()) {
        platform->sdkLogin(onResult);
    }
}

void PlatformManager::center(const Callback<>& onDone) {
    if (IBasePlatform* const platform = adapter()) {
        platform->sdkCenter(onDone);
    }
}

void PlatformManager::switchAccount(const Callback<>& onDone) {
    if (IBasePlatform* const platform = adapter()) {
        platform->sdkSwitchAccount(onDone);
    }
}

std::string PlatformManager::userId() {
    return adapter() != nullptr ? adapter()->userId() : std::string();
}

std::string PlatformManager::session() {
    return adapter() != nullptr ? adapter()->session() : std::string();
}

// Belongs after a successful store login; before that, both the user id and the session would be
// sent empty.
Ref<HttpTransfer> PlatformManager::intoServerHandler(const HttpHandlers& handlers) {
    Funnel::sendStep(Funnel::Step::Account, userId());
    return sendFirstLoginStep(loginPath(), {{"step", "1"}, {"uin", userId()}, {"session", session()}},
                              handlers);
}

void PlatformManager::loginHandler(int serverNumber, const HttpHandlers& handlers) {
    sendSecondLoginStep(
        loginPath(),
        {{"step", "2"}, {"sn", std::to_string(serverNumber)}, {"uin", userId()}, {"session", session()}},
        handlers);
}

} // namespace korivan
