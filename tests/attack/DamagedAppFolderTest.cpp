// Files of the app folder and of the cache, damaged under a running game: a copy in the cache that cannot be
// read is dropped and fetched again; a file of the app folder that cannot be read is named with its path, and
// the player is offered to quit, rather than being sent to check a network that is not at fault.
#include "common/Amf3Writer.hpp"
#include "core/ConfigManager.hpp"
#include "formats/Zlib.hpp"
#include "game/login/view/CreateRole.hpp"
#include "game/map/SceneManager.hpp"
#include "game/session/GameManager.hpp"
#include "harness/InWorld.hpp"
#include "harness/paths.hpp"
#include "harness/startUp.hpp"
#include "platform/AppFolder.hpp"
#include "platform/Loop.hpp"
#include "resources/CacheStore.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/ResLoading.hpp"
#include "ui/windows/damagedAppFile.hpp"

#include <filesystem>

namespace korivan::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRidge = 102;
constexpr const char* kRidgeMap = "assets/mapAssets/scene/102/map.xx";
constexpr const char* kVillagePicture = "assets/mapAssets/scene/101/frontBG0.jpg";
constexpr const char* kSkills = "assets/config/data_skill.xml";

std::string damageOf(const std::string& path) {
    return "游戏文件缺失或已损坏：\n" + appFolderPathOf(path);
}

class DamagedFile : public BeforeWorld {
protected:
    Bytes cached(const std::string& path) const {
        const auto record = store.records.find(path);
        if (record == store.records.end() || !record->second.contains("byte")) {
            return {};
        }
        const auto* bytes = std::get_if<Bytes>(&record->second.at("byte"));
        return bytes != nullptr ? *bytes : Bytes();
    }

    /// Starts the program again on the damaged store, and plays into the world.
    void playAgain() {
        restart();
        server.clear();
        enterWorld();
    }

    static Bytes sound(const std::string& path) { return Instances::require<AppFolder>().read(path).value(); }
};

TEST_F(DamagedFile, AMapOfNoSizeIsNamedRatherThanShownAsABlackWorld) {
    enterWorld();
    Amf3Value::Members members{{"id", "102"}, {"width", -3000}, {"height", 700}};
    http.reply(kRidgeMap, zlib::compress(writeAmf3(Amf3Value::object("vo.SceneInfoVo", std::move(members)))));
    server.push(12005, SCMD12005{kRidge, 5, 22, "落霞岭", kRidge});
    advance(3000);
    EXPECT_TRUE(screen.shows(damageOf(kRidgeMap)));
    EXPECT_FALSE(screen.shows("请刷新后重试"));
    screen.shot("damaged-map");
    player.tapText("退出游戏");
    EXPECT_TRUE(Loop::getInstance().isQuitting());
    server.expectNone(12002);
}

TEST_F(DamagedFile, ABackgroundCutShortInTheCacheIsDroppedAndFetchedAgain) {
    enterWorld();
    const Bytes whole = cached(kVillagePicture);
    ASSERT_EQ(whole, sound(kVillagePicture));
    store.records[kVillagePicture]["byte"] = Bytes(whole.begin(), whole.begin() + std::ssize(whole) / 3);

    playAgain();
    EXPECT_FALSE(screen.has<Alert>());
    EXPECT_FALSE(ResLoading::getInstance().isOnStage());
    EXPECT_EQ(cached(kVillagePicture), whole) << "the damaged copy is kept";
}

TEST_F(DamagedFile, ADataFileGarbledInTheCacheIsFetchedAgainWithoutAWord) {
    enterWorld();
    ASSERT_EQ(cached(kSkills), sound(kSkills));
    store.records[kSkills]["byte"] = toBytes("<skills><skill id=");

    playAgain();
    EXPECT_FALSE(screen.has<Alert>());
    EXPECT_TRUE(GameManager::getInstance().isLoadComplete);
    EXPECT_EQ(cached(kSkills), sound(kSkills));
    EXPECT_TRUE(takeFailures().empty());
}

TEST_F(DamagedFile, ADataFileCutShortInTheAppFolderIsNamedBeforeARoleIsMadeOrEntered) {
    const TempFolder folder;
    const fs::path copy = folder.path() / "app";
    fs::copy(Instances::require<AppFolder>().root(), copy,
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const Bytes whole = sound(kSkills);
    // The copy is a link to the build's own file, which must stay whole.
    fs::remove(copy / kSkills);
    folder.write(fs::path("app") / kSkills, asText(whole).substr(0, whole.size() * 2 / 5));
    for (const bool hasRole : {true, false}) {
        Instances::provide<AppFolder>(make<AppFolder>(copy));
        const int attempts = network.attempts();
        logInOnTheWeb(*this);
        ConfigManager::getInstance().parameters.set("r", hasRole ? 1 : 0);
        startAfterLogin(*this);
        advance(3000);
        EXPECT_TRUE(screen.shows(damageOf(kSkills))) << hasRole << "\n" << screen.outline();
        EXPECT_FALSE(screen.has<CreateRole>());
        EXPECT_EQ(network.attempts(), attempts) << "the server is asked to enter";
        if (hasRole) {
            screen.shot("damaged-data-file");
        }
        player.tapText("退出游戏");
        EXPECT_TRUE(Loop::getInstance().isQuitting());
        restart();
    }
}

} // namespace
} // namespace korivan::test
