#include "game/login/channel/LocalChannelSdk.hpp"

#include "game/login/channel/LumManager.hpp"
#include "platform/Loop.hpp"
#include "platform/Random.hpp"
#include "platform/RecordStore.hpp"
#include "ui/messages/Message.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr const char* kRecord = "localChannel";
constexpr const char* kUserField = "uin";
constexpr const char* kSession = "guest";
constexpr int kLowestUserId = 100'000'000;
constexpr int kHighestUserId = 999'999'999;

/// Drawn at the first login.
std::string guestId() {
    RecordStore& store = Instances::require<RecordStore>();
    StoredRecord record = store.read(kRecord);
    if (const auto* const known = std::get_if<std::string>(&record[kUserField]); known && !known->empty()) {
        return *known;
    }
    std::string drawn = std::to_string(Random::getInstance().between(kLowestUserId, kHighestUserId));
    store.write(kRecord, {{kUserField, drawn}});
    return drawn;
}

} // namespace

void LocalChannelSdk::initialize(const std::string& /*appId*/, const std::string& /*appKey*/,
                                 bool /*isOnlineGame*/, bool /*isLandscape*/) {
    report({LumManager::kInitStatus, ""});
}

void LocalChannelSdk::login(int /*mode*/) {
    report({LumManager::kLoginStatus,
            fmt::format("login*{}*{}*{}", SdkLoginResult::kSuccess, guestId(), kSession)});
}

void LocalChannelSdk::openUserCenter() {
    Message::show(fmt::format("当前是本机的游客账号：{}", guestId()));
    report({LumManager::kCenterStatus, ""});
}

void LocalChannelSdk::exit(int /*mode*/) {
    report({LumManager::kExitStatus, ""});
}

void LocalChannelSdk::report(NativeStatus status) {
    Loop::getInstance().delay(0, {this, [this, status = std::move(status)] { onStatus_(status); }});
}

} // namespace korivan
