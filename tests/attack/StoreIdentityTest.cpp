// The device's store damaged after a played run: the guest comes back from the keyring and finds their role;
// without a keyring the player hears that the guest is lost before a new one is made; and a store that cannot
// be opened at all is said once.
#include "game/login/LoginFixture.hpp"
#include "game/login/channel/PlatformManager.hpp"
#include "game/login/view/CreateRole.hpp"
#include "harness/paths.hpp"
#include "harness/startUp.hpp"
#include "platform/device/devices.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace korivan::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLost = "无法找回原来的游客账号";
/// Where the store keeps the guest.
constexpr const char* kGuestRecord = "localChannel";
constexpr const char* kGuestField = "uin";
/// The button of the server on which the guest's role is.
constexpr const char* kOwnServer = "n_3";

enum class Damage {
    Truncated,
    Garbled,
    Replaced,
    Emptied,
    GuestAsNumber,
    /// The same digits, held as a whole number rather than a real.
    GuestAsInteger,
    GuestAsBytes,
    /// The guest's row alone is gone; what the runs wrote besides stays.
    GuestDeleted,
};

/// Runs one statement on the store's file, as another program could.
void runOnFile(const fs::path& file, const std::string& statement) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

class StoreIdentity : public LoginFixture {
protected:
    StoreIdentity() { useStore(); }

    void useStore() { Instances::provide<RecordStore>(device::openStore(file_)); }

    /// A guest logs in, creates a role and plays into the world.
    std::string playARun() {
        start("lumora");
        player.tap("__enterBtn");
        EXPECT_TRUE(advanceUntil([this] { return screen.has<CreateRole>(); }));
        player.tap("__role22").fill("__nameInput", "慕容雪").tap("__intobtn");
        finishLoading(*this);
        finishEntering(*this);
        return PlatformManager::userId();
    }

    /// Ends the run, and spoils the store's file while the program is not running.
    void damageBetweenRuns(Damage damage, const std::string& guest = {}) {
        restart();
        const auto size = fs::file_size(file_);
        ASSERT_GT(size, 4096U) << "the store is not on its file";
        switch (damage) {
        case Damage::Truncated: fs::resize_file(file_, size / 2); break;
        case Damage::Garbled: {
            std::fstream stream(file_, std::ios::in | std::ios::out | std::ios::binary);
            stream.write(std::string(512, '\x5A').data(), 512);
            break;
        }
        case Damage::Replaced:
            fs::remove(file_);
            device::openStore(file_)->write("other", {{"kept", true}});
            break;
        case Damage::Emptied: fs::resize_file(file_, 0); break;
        case Damage::GuestAsNumber:
            device::openStore(file_)->write(kGuestRecord, {{kGuestField, std::stod(guest)}});
            break;
        case Damage::GuestAsInteger:
            runOnFile(file_, fmt::format("UPDATE fields SET value = {} WHERE record = '{}' AND name = '{}'",
                                         guest, kGuestRecord, kGuestField));
            break;
        case Damage::GuestAsBytes:
            device::openStore(file_)->write(kGuestRecord, {{kGuestField, Bytes(guest.begin(), guest.end())}});
            break;
        case Damage::GuestDeleted: device::openStore(file_)->remove(kGuestRecord); break;
        }
        useStore();
    }

    const TempFolder folder_;
    const fs::path file_ = folder_.path() / "store.sqlite";
};

TEST_F(StoreIdentity, TheGuestComesBackFromTheKeyringAndFindsTheirRole) {
    const std::string guest = playARun();
    for (const Damage damage :
         {Damage::Truncated, Damage::Garbled, Damage::Replaced, Damage::Emptied, Damage::GuestAsBytes}) {
        damageBetweenRuns(damage, guest);
        start("lumora");
        EXPECT_FALSE(screen.shows(kLost));
        EXPECT_EQ(PlatformManager::userId(), guest) << static_cast<int>(damage);
        ASSERT_TRUE(screen.has(kOwnServer))
            << "the role is out of reach after damage " << static_cast<int>(damage);
        // The role itself is entered, and the run fills the store again.
        player.tap("__enterBtn");
        finishLoading(*this);
        finishEntering(*this);
        EXPECT_FALSE(screen.has<CreateRole>());
    }
}

TEST_F(StoreIdentity, WithoutAKeyringTheLossIsToldBeforeANewGuestIsMade) {
    keyring.hasKeyring = false;
    const std::string guest = playARun();
    damageBetweenRuns(Damage::Truncated);
    start("lumora");
    ASSERT_TRUE(screen.shows(kLost));
    EXPECT_TRUE(PlatformManager::userId().empty()) << "a guest was made before the player was told";
    screen.shot("store-guest-lost");
    player.tapText("确定");
    settle();
    EXPECT_FALSE(PlatformManager::userId().empty());
    EXPECT_NE(PlatformManager::userId(), guest);
    EXPECT_FALSE(screen.has(kOwnServer));
}

TEST_F(StoreIdentity, WithoutAKeyringAStoreCutToNothingOrHoldingTheGuestAsBytesOrNotAtAllIsToldAsLost) {
    keyring.hasKeyring = false;
    const std::string guest = playARun();
    for (const Damage damage : {Damage::GuestDeleted, Damage::Emptied, Damage::GuestAsBytes}) {
        damageBetweenRuns(damage, guest);
        start("lumora");
        ASSERT_TRUE(screen.shows(kLost)) << static_cast<int>(damage);
        EXPECT_TRUE(PlatformManager::userId().empty());
        player.tapText("确定");
        settle();
        EXPECT_NE(PlatformManager::userId(), guest);
    }
}

TEST_F(StoreIdentity, WithoutAKeyringAGuestStoredAsANumberComesBackAndFindsTheirRole) {
    keyring.hasKeyring = false;
    const std::string guest = playARun();
    for (const Damage damage : {Damage::GuestAsNumber, Damage::GuestAsInteger}) {
        damageBetweenRuns(damage, guest);
        start("lumora");
        EXPECT_FALSE(screen.shows(kLost)) << static_cast<int>(damage);
        EXPECT_EQ(PlatformManager::userId(), guest) << static_cast<int>(damage);
        EXPECT_TRUE(screen.has(kOwnServer)) << static_cast<int>(damage);
        EXPECT_EQ(device::openStore(file_)->read(kGuestRecord).at(kGuestField), StoredValue(guest));
    }
}

TEST_F(StoreIdentity, WithoutAKeyringAStoreThatCannotBeOpenedSaysTheGuestIsNotKept) {
    keyring.hasKeyring = false;
    fs::create_directory(folder_.path() / "folder");
    Instances::provide<RecordStore>(device::openStore(folder_.path() / "folder"));
    start("lumora");
    EXPECT_TRUE(screen.showsExactly("无法打开本地数据文件：\n" + (folder_.path() / "folder").string() +
                                    "\n本次的设置与游客账号不会保留"));
}

TEST_F(StoreIdentity, AStoreThatCannotBeOpenedIsSaidOnce) {
    fs::create_directory(folder_.path() / "folder");
    Instances::provide<RecordStore>(device::openStore(folder_.path() / "folder"));
    start("lumora");
    // The keyring keeps the guest, so only the settings are lost.
    EXPECT_TRUE(screen.showsExactly("无法打开本地数据文件：\n" + (folder_.path() / "folder").string() +
                                    "\n本次的设置不会保留"));
    screen.shot("store-unusable");
    player.tapText("确定");
    player.tap("__enterBtn");
    ASSERT_TRUE(advanceUntil([this] { return screen.has<CreateRole>(); }));
    player.tap("__role22").fill("__nameInput", "慕容雪").tap("__intobtn");
    finishLoading(*this);
    finishEntering(*this);
    advance(3000);
    EXPECT_FALSE(screen.shows("无法保存本地数据"));
    EXPECT_FALSE(screen.has<Alert>());
}

} // namespace
} // namespace korivan::test
