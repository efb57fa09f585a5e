#include "harness/startUp.hpp"

#include "app/Main.hpp"
#include "core/ConfigManager.hpp"
#include "core/LocalDB.hpp"
#include "display/Stage.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/session/GameManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/ResLoading.hpp"

namespace korivan::test {
namespace {

constexpr int kLastFunnelStep = 7;

} // namespace

void logInOnTheWeb(HeadlessClient& client, const LoginGrant& login) {
    client.run([&] {
        LocalDB::init();
        LocalDB::writeStep(kLastFunnelStep);
        LocalDB::save();

        ConfigManager& config = ConfigManager::getInstance();
        config.parameters = Json::object({{"accid", login.accountId},
                                          {"accname", login.accountName},
                                          {"tstamp", kStartTime / 1000},
                                          {"ticket", login.ticket},
                                          {"sn", 1},
                                          {"r", 1}});
        config.ip = login.host;
        config.port = login.port;
        config.phpUrl = "web.test";
        config.sn = 1;
    });
}

void startAfterLogin(HeadlessClient& client) {
    client.run([] { Stage::getInstance().add<Main>(Main::Opening::LoggedIn); });
    client.settle();
}

void finishLoading(HeadlessClient& client) {
    if (!client.advanceUntil([] { return GameManager::getInstance().isLoadComplete; })) {
        client.screen.fail("the start-up load does not end");
    }
}

void finishEntering(HeadlessClient& client) {
    const auto isOnScreen = [] {
        return GameManager::getInstance().isInWorld() && !ResLoading::getInstance().isOnStage();
    };
    if (!client.advanceUntil(isOnScreen)) {
        client.screen.fail("the first scene does not come");
    }
    // The intro story would cover a new role's screen for 14 seconds. A test of it shows the layer again.
    client.run([] { LayerManager::plotLayer()->setVisible(false); });
    // So would the daily hub, which a role of level 2 or more finds open at its entry. A test of it opens it.
    client.run([] {
        if (DailyTaskController* daily = DailyTaskController::existing()) {
            daily->hideDailyTaskView();
        }
    });
}

} // namespace korivan::test
