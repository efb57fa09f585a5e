/*
 * Puts a client in a state where many activities run at once, and then clears away what that
 * opens. The first function pushes one record per message number through the role, with dates
 * counted from the login time and countdowns as fixed numbers, and ends with an event raised
 * inside the client. The second takes turns between closing what is open and letting the client's
 * clock run.
 */
#include "harness/everyActivity.hpp"

#include "core/GameDispatcher.hpp"
#include "game/autofight/events.hpp"
#include "game/battlefield/records.hpp"
#include "game/crossserver/leagueRecords.hpp"
#include "game/daily/records.hpp"
#include "game/dungeons/records.hpp"
#include "game/festivals/records.hpp"
#include "game/leisure/records.hpp"
#include "game/marriage/records.hpp"
#include "game/practice/records.hpp"
#include "game/quests/records.hpp"
#include "game/quiz/records.hpp"
#include "game/session/MainController.hpp"
#include "game/wars/godEvilRecords.hpp"
#include "game/wars/guildWarRecords.hpp"
#include "game/wars/siegeRecords.hpp"
#include "harness/HeadlessClient.hpp"
#include "standin/Role.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/PopUpManager.hpp"

namespace korivan::test {

void announceEveryActivity(standin::Role& role) {
    const int now = MainController::getInstance().loginTime();
    // Begins an hour before the login time, so the activity is already under way, and ends whole
    // days after it: with `days` 3 the end is `now` + 259,200 seconds.
    const auto running = [now](int type, int days) {
        return SCMD30087Node{.a_type = type,
                             .b_activityState = 1,
                             .c_beginTime = now - 3600,
                             .d_endTime = now + days * 86'400};
    };
    role.push(30087, SCMD30087{.a_activityList = {running(SCMD30087Node::kKaiFu, 1),
                                                  running(SCMD30087Node::kRechargeBless, 3),
                                                  running(SCMD30087Node::kLabourDay, 1)}});
    role.push(30702, SCMD30702{.a_result = 1, .b_time = 3600});
    role.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 600});
    role.push(23001, SCMD23001{.a_lastTime = 455, .b_state = 0});
    role.push(39101, SCMD39101{.a_remainTime = 900});
    role.push(47001, SCMD47001{.a_time = 1200, .b_type = 1});
    role.push(39029, SCMD39029{.less = 700});
    role.push(45014, SCMD45014{.a_result = 1, .b_round = 1, .c_time = 800});
    role.push(37002, SCMD37002{.a_type = 2, .b_time = 300});
    role.push(30300, SCMD30300{.a_result = 3, .b_country = 1, .c_time = 1500});
    role.push(13061, SCMD13061{.a_startTime = now - 60, .b_overTime = now + 3600, .c_lessTime = 3540});
    role.push(
        48014,
        SCMD48014{
            .a_state = 1, .b_time = 900, .c_str = "甲与乙的婚宴开始了！", .d_careerM = 1, .e_careerW = 2});
    role.push(33006, SCMD33006{.a_experiment = {{.a_id = 1,
                                                 .b_missionName = "跑商",
                                                 .c_missionType = findExperimentMsg::kTradeRun,
                                                 .e_num = 2,
                                                 .g_experiment = 5000}}});
    role.push(22018, SCMD22018{.a_curOrder = 1, .b_timeToGet = 600, .c_preOrder = 1, .d_preLingli = 300});
    // No record is pushed for this one: the event goes straight to the dispatcher that
    // `getInstance` yields where this function is called.
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_HANGTIME_ICON, true);
}

void closeWhatOpensByItself(HeadlessClient& client) {
    // All ten rounds run even when nothing is open, which lets 10 × 1500 = 15,000 ms pass for
    // windows that come late.
    constexpr int kRounds = 10;
    constexpr int kTurnMs = 1500;
    for (int round = 0; round < kRounds; ++round) {
        // In the client's own world, which need not be the test's first client.
        client.run([&client] {
            // Searched afresh in each round, since a window may have opened during the last turn.
            for (const Ref<PopContainer>& window : client.screen.findAll<PopContainer>()) {
                window->setIsPop(false);
            }
            // The layer can be absent, and then there is nothing to remove.
            if (const Ref<Sprite> popUps = PopUpManager::layer()) {
                popUps->removeChildren();
            }
        });
        client.advance(kTurnMs);
    }
}

} // namespace korivan::test
