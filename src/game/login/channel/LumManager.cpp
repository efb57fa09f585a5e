/*
 * Translates between the callbacks of `IBasePlatform` and the status events of the kit. A request
 * returns at once; its result reaches `statusHandler`, which sorts by code and passes over codes
 * other than those for readiness and login.
 */
#include "game/login/channel/LumManager.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/ConfigManager.hpp"

namespace korivan {
namespace {

/// The fields of a login status, between its asterisks.
enum LoginField : std::uint8_t { kOperation, kResult, kUserId, kSession, kFieldCount };

} // namespace

void LumManager::sdkInitialize(Callback<> onReady) {
    onReady_ = std::move(onReady);
    const ConfigManager& config = ConfigManager::getInstance();
    // Subscribing comes first, so that a kit that reports at once is heard too.
    sdk_->subscribe({this, &LumManager::statusHandler});
    sdk_->initialize(config.appId, config.appKey, /*isOnlineGame=*/true, /*isLandscape=*/true);
}

void LumManager::sdkLogin(Callback<const SdkLoginResult&> onResult) {
    if (isLoggingIn_) {
        return;
    }
    isLoggingIn_ = true;
    onResult_ = std::move(onResult);
    sdk_->login(0);
}

void LumManager::statusHandler(const NativeStatus& status) {
    if (status.code == kInitStatus) {
        onReady_();
    } else if (status.code == kLoginStatus) {
        onLoginStatus(status.level);
    }
}

void LumManager::onLoginStatus(const std::string& level) {
    std::vector<std::string> fields = text::split(level, "*");
    // `login*1*123456789*guest` gives result 1, the user id and the session. A shorter status is
    // padded with empty texts, so each index below exists.
    fields.resize(kFieldCount);
    if (fields[kOperation] != "login") {
        return;
    }
    // The callback may start another login, which replaces it.
    const auto onResult = onResult_;
    const int result = number::parseInt(fields[kResult]);
    if (result != SdkLoginResult::kSuccess) {
        // Lowered before the callback runs, or a new `sdkLogin` from inside it would be ignored.
        isLoggingIn_ = false;
        onResult({.result = result});
        return;
    }
    // Stored before the callback, whose receiver may ask for `userId()` and `session()` at once.
    userId_ = fields[kUserId];
    sessionId_ = fields[kSession];
    onResult({.result = result, .userId = userId_, .session = sessionId_});
}

} // namespace korivan
