/*
 * Puts a GameLoader on the stage with a page address and the page's own account name, then checks
 * which of the two sources fills ConfigManager's parameters and when Main appears. open() ends
 * with settle(), so the assertions after it see the state once pending work has run. The later
 * tests use r=0 to bring up role creation, which holds Main back until an event on the dispatcher
 * releases it.
 */
#include "app/GameLoader.hpp"
#include "app/Main.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/login/events.hpp"
#include "game/login/view/CreateRole.hpp"
#include "harness/ClientTest.hpp"
#include "harness/Heard.hpp"

namespace korivan::test {
namespace {

class GameLoaderTest : public ClientTest {
protected:
    void open(const char* address) {
        Stage::getInstance().add<GameLoader>(address, Json::object({{"accname", "page"}}));
        settle();
    }
};

TEST_F(GameLoaderTest, ItsAddressDecidesWhereTheParametersComeFrom) {
    // The file address yields "test" although both its query and the page name an account. Over
    // http, x=true makes the query win, and without it the page's "page" stays.
    const std::pair<const char*, const char*> cases[] = {
        {"file:///game?accname=query&x=true", "test"},
        {"http://web.test/game?accname=query&x=true", "query"},
        {"http://web.test/game?accname=query", "page"}};
    for (const auto& [address, account] : cases) {
        restart();
        open(address);
        EXPECT_EQ(ConfigManager::getInstance().parameters["accname"].toString(), account);
        EXPECT_EQ(ConfigManager::getInstance().sCount, 5000);
        EXPECT_TRUE(screen.has<Main>());
    }
    EXPECT_EQ(http.requests().back().url, "assets/config/config.xml?v=a1.0.04270025");
}

TEST_F(GameLoaderTest, TheModuleStaysHiddenBehindRoleCreation) {
    open("http://web.test/game?r=0&x=true");
    EXPECT_FALSE(screen.has<Main>());
    GameDispatcher::getInstance().dispatchEvent(EventName::REMVOE_CRE);
    EXPECT_TRUE(screen.has<Main>());
    EXPECT_FALSE(screen.has<CreateRole>());
}

TEST_F(GameLoaderTest, ARoleCreatedEarlyIsAnnouncedWhenTheModuleComes) {
    Heard created(GameDispatcher::getInstance(), EventName::CREATE_SUC);
    // With config.xml held back Main cannot come yet, so the creation event has to be kept and
    // dispatched once after the release, neither lost nor doubled.
    http.hold("config.xml");
    open("http://web.test/game?r=0&x=true");
    ConfigManager::getInstance().roleId = 9;
    screen.get<CreateRole>()->bubbleEvent(EventName::CREATE_SUC);
    EXPECT_EQ(created.count(), 0);

    http.release("config.xml");
    settle();
    EXPECT_EQ(created.count(), 1);
    EXPECT_TRUE(screen.has<Main>());
}

} // namespace
} // namespace korivan::test
