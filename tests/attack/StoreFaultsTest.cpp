// The device's store refusing every write, its file damaged, and the resource cache in it garbled: the player
// is told where it matters, goes on into the world, and a damaged cache is fetched and kept anew.
#include "core/LocalDB.hpp"
#include "game/items/GoodsListManage.hpp"
#include "harness/InWorld.hpp"
#include "harness/ground.hpp"
#include "harness/paths.hpp"
#include "harness/startUp.hpp"
#include "platform/device/devices.hpp"
#include "resources/CacheStore.hpp"

namespace korivan::test {
namespace {

constexpr int kPotion = 23006;
constexpr int kLastFunnelStep = 7;

class StoreFault : public BeforeWorld {
protected:
    /// Continues the start from the web login into the world, and asks the role to walk.
    void goOnIntoTheWorld() {
        reachTheFirstScene();
        expectToWalk();
    }

    void reachTheFirstScene() {
        finishLoading(*this);
        answerLineList();
        answerLogin();
        answerSceneEntry();
        EXPECT_TRUE(GoodsListManage::getInstance().getBasicGood(kPotion));
    }

    void expectToWalk() {
        server.clear();
        const std::optional<Point> ground = openGround(screen);
        ASSERT_TRUE(ground) << screen.outline();
        player.tap(*ground);
        advance(2000);
        EXPECT_GT(server.count(12001), 0) << "the role does not walk";
        server.clear();
    }

    /// The cached files: each record that the cache's index names, with its bytes.
    std::map<std::string, Bytes> cachedFiles() const {
        std::map<std::string, Bytes> files;
        for (const auto& [field, value] : store.records.at(CacheStore::LOCAL_CACHE)) {
            if (field.starts_with("cache/") && store.records.contains(field.substr(6))) {
                const StoredRecord& record = store.records.at(field.substr(6));
                if (const auto found = record.find("byte"); found != record.end()) {
                    files.emplace(field.substr(6), std::get<Bytes>(found->second));
                }
            }
        }
        return files;
    }
};

TEST_F(StoreFault, AStoreThatKeepsNothingIsToldAndThePlayerGoesOn) {
    store.isFull = true;
    logInOnTheWeb(*this, {.host = ScriptedServer::kHost, .port = ScriptedServer::kPort});
    startAfterLogin(*this);
    reachTheFirstScene();
    EXPECT_TRUE(screen.shows("无法保存本地数据，本次的设置不会保留"));
    screen.shot("store-refused");
    expectToWalk();
    EXPECT_TRUE(store.records.empty());
}

TEST_F(StoreFault, ADamagedStoreFileIsMadeAnewAndKeepsWhatComesAfter) {
    const TempFolder folder;
    const std::filesystem::path file = folder.write("store.sqlite", std::string(8192, '\x5A'));
    Instances::provide<RecordStore>(device::openStore(file));
    logInOnTheWeb(*this, {.host = ScriptedServer::kHost, .port = ScriptedServer::kPort});
    startAfterLogin(*this);
    reachTheFirstScene();
    EXPECT_FALSE(screen.shows("无法保存本地数据"));
    expectToWalk();

    restart();
    Instances::provide<RecordStore>(device::openStore(file));
    LocalDB::init();
    EXPECT_EQ(LocalDB::readStep(), kLastFunnelStep);
}

TEST_F(StoreFault, AGarbledCacheIsFetchedAndKeptAnew) {
    enterWorld();
    const std::map<std::string, Bytes> sound = cachedFiles();
    ASSERT_FALSE(sound.empty());
    // Cut short, of another kind, or gone, in turn.
    int turn = 0;
    for (const auto& [name, bytes] : sound) {
        StoredRecord& record = store.records[name];
        switch (turn++ % 3) {
        case 0:
            record["byte"] =
                Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
            break;
        case 1: record["byte"] = std::string("text"); break;
        default: record.erase("byte");
        }
    }

    restart();
    server.clear();
    logInOnTheWeb(*this, {.host = ScriptedServer::kHost, .port = ScriptedServer::kPort});
    startAfterLogin(*this);
    goOnIntoTheWorld();
    const std::map<std::string, Bytes> after = cachedFiles();
    for (const auto& [name, bytes] : sound) {
        EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " is not kept whole again";
    }
    EXPECT_TRUE(takeFailures().empty());
}

} // namespace
} // namespace korivan::test
