#include "game/login/channel/LocalChannelSdk.hpp"

#include "base/number.hpp"
#include "core/LocalDB.hpp"
#include "game/login/Funnel.hpp"
#include "game/login/channel/LumManager.hpp"
#include "platform/Keyring.hpp"
#include "platform/Loop.hpp"
#include "platform/Random.hpp"
#include "platform/RecordStore.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/alertBeforeGameView.hpp"

#include <fmt/format.h>

#include <cmath>

namespace korivan {
namespace {

constexpr const char* kRecord = "localChannel";
constexpr const char* kUserField = "uin";
/// The identity is kept in the keyring too, where a damaged or replaced store cannot take it.
constexpr const char* kKeyringKey = "localChannel.uin";
constexpr const char* kSession = "guest";
constexpr int kLowestUserId = 100'000'000;
constexpr int kHighestUserId = 999'999'999;
constexpr const char* kLostText =
    "本机保存的游客账号已损坏，无法找回原来的游客账号及其角色。\n点击确定将创建新的游客账号。";

std::optional<std::string> asGuestId(std::optional<std::string> id) {
    const std::optional<double> number = id ? number::tryParse(*id) : std::nullopt;
    const bool isGuest = number && *number >= kLowestUserId && *number <= kHighestUserId &&
                         *id == std::to_string(static_cast<int>(*number));
    return isGuest ? id : std::nullopt;
}

/// What the store holds of the guest.
struct StoredGuest {
    std::optional<std::string> id;
    /// A guest was kept, but cannot be read back.
    bool isDamaged = false;
};

StoredGuest storedGuest() {
    StoredRecord record = Instances::require<RecordStore>().read(kRecord);
    const auto field = record.find(kUserField);
    if (field == record.end()) {
        return {};
    }
    if (const auto* const text = std::get_if<std::string>(&field->second)) {
        const std::optional<std::string> id = asGuestId(*text);
        return {id, !id};
    }
    // The id written as a number names the same guest.
    if (const auto* const number = std::get_if<double>(&field->second);
        number != nullptr && *number == std::floor(*number) && *number >= kLowestUserId &&
        *number <= kHighestUserId) {
        return {std::to_string(static_cast<int>(*number))};
    }
    return {.isDamaged = true};
}

/// The start-up stage that the store remembers from the earlier runs shows that an account was logged in
/// here, though the guest's own record has gone.
bool hasLoggedInHere() {
    return LocalDB::stepWhenOpened() >= static_cast<int>(Funnel::Step::Account);
}

/// The store's if it has one, else the keyring's; each then holds it. `isLost` says whether a guest that the
/// store held could be read from neither.
std::optional<std::string> rememberedGuest(bool* isLost = nullptr) {
    Keyring& keyring = Instances::require<Keyring>();
    RecordStore& store = Instances::require<RecordStore>();
    const StoredGuest stored = storedGuest();
    if (stored.id) {
        if (!std::holds_alternative<std::string>(store.read(kRecord)[kUserField])) {
            store.write(kRecord, {{kUserField, *stored.id}});
        }
        if (keyring.read(kKeyringKey) != stored.id) {
            keyring.write(kKeyringKey, *stored.id);
        }
        return stored.id;
    }
    std::optional<std::string> kept = asGuestId(keyring.read(kKeyringKey));
    if (kept) {
        store.write(kRecord, {{kUserField, *kept}});
    } else if (isLost != nullptr) {
        *isLost = stored.isDamaged || store.health() == RecordStore::Health::Rebuilt || hasLoggedInHere();
    }
    return kept;
}

std::string newGuest() {
    std::string drawn = std::to_string(Random::getInstance().between(kLowestUserId, kHighestUserId));
    Instances::require<RecordStore>().write(kRecord, {{kUserField, drawn}});
    Instances::require<Keyring>().write(kKeyringKey, drawn);
    return drawn;
}

} // namespace

void LocalChannelSdk::initialize(const std::string& /*appId*/, const std::string& /*appKey*/,
                                 bool /*isOnlineGame*/, bool /*isLandscape*/) {
    report({LumManager::kInitStatus, ""});
}

void LocalChannelSdk::login(int /*mode*/) {
    bool isLost = false;
    if (const std::optional<std::string> guest = rememberedGuest(&isLost)) {
        reportLogin(*guest);
    } else if (isLost) {
        // The guest of an earlier run is lost with the store: the player hears of it before a new one comes.
        placeBeforeGameView(
            Alert::show(kLostText, "", Alert::kNotice, {this, [this] { reportLogin(newGuest()); }}));
    } else {
        reportLogin(newGuest());
    }
}

void LocalChannelSdk::reportLogin(const std::string& guest) {
    report(
        {LumManager::kLoginStatus, fmt::format("login*{}*{}*{}", SdkLoginResult::kSuccess, guest, kSession)});
}

void LocalChannelSdk::openUserCenter() {
    const std::optional<std::string> guest = rememberedGuest();
    Message::show(fmt::format("当前是本机的游客账号：{}", guest ? *guest : newGuest()));
    report({LumManager::kCenterStatus, ""});
}

void LocalChannelSdk::exit(int /*mode*/) {
    report({LumManager::kExitStatus, ""});
}

void LocalChannelSdk::report(NativeStatus status) {
    Loop::getInstance().delay(0, {this, [this, status = std::move(status)] { onStatus_(status); }});
}

} // namespace korivan
