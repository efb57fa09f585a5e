/*
 * Feeds the mount controller with server messages and client events and checks what it keeps in
 * HorseManager, says on screen and sends back. The list message 16013 is the base of it: it tells
 * which mount is out, and the experience timer, the charm notices and the pages all depend on
 * that. Tests that count requests clear the server's log first, so that earlier traffic is not
 * mistaken for an answer.
 */
#include "game/mounts/HorseController.hpp"
#include "core/GameDispatcher.hpp"
#include "game/crossserver/events.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/view/HorseCatchSoulPanel.hpp"
#include "game/mounts/view/HorseCatchSoulView.hpp"
#include "game/mounts/view/HorseView.hpp"
#include "harness/InWorld.hpp"
#include "ui/events.hpp"

namespace korivan::test {
namespace {

constexpr int kMountId = 9001;

// State 1 means that the mount is out to fight, 0 that it rests.
SCMDNewHorseNodeList mount(int ladder, int state, int id = kMountId) {
    return {.a_id = id,
            .c_typeId = 16000,
            .d_horseName = "枣红马",
            .e1_horseLv = 12,
            .f04_lader = ladder,
            .f16_state = state};
}

class HorseControllerTest : public InWorld {
protected:
    void raise(const Event<>& event) { GameDispatcher::getInstance().dispatchEvent(event); }
    template <class Payload>
    void raise(const Event<Payload>& event, const Payload& payload) {
        GameDispatcher::getInstance().dispatchEvent(event, payload);
    }
    // Replaces the whole mount list, as the server's answer does, and gives the client time to
    // take it in.
    void haveMounts(std::vector<SCMDNewHorseNodeList> list) {
        server.push(16013, SCMD16013{std::move(list)});
        advance(100);
    }
};

TEST_F(HorseControllerTest, TheModelOrdersTheListAndFollowsTheFightingMount) {
    // Two mounts claim to be out, IDs 2 and 4. They are listed behind the resting ones, and the
    // later of them, ID 4, becomes the fighting mount.
    haveMounts({mount(5, 0, 1), mount(1, 1, 2), mount(3, 0, 3), mount(2, 1, 4)});
    std::vector<int> order;
    for (const Ref<HorseDataVO>& horse : HorseManager::getInstance().horseArr()) {
        order.push_back(horse->ladder);
    }
    EXPECT_EQ(order, (std::vector<int>{5, 3, 1, 2}));
    EXPECT_EQ(HorseManager::getInstance().fightHorseVO()->id, 4);

    // A message about a single mount updates the one with its ID in the list. As ID 4 now rests,
    // there is no fighting mount left, and ID 2 does not take its place.
    server.push(16012, mount(7, 0, 4));
    advance(100);
    EXPECT_FALSE(HorseManager::getInstance().hasFightHorse());
    EXPECT_EQ(HorseManager::getInstance().getHorseById(4)->ladder, 7);
    EXPECT_EQ(HorseManager::getInstance().findHorseById(99), nullptr);
}

TEST_F(HorseControllerTest, TheFightingMountGainsExperienceEveryFiveMinutes) {
    // The timer runs without a mount too, but then has nobody to ask for.
    advance(5 * 60 * 1000);
    server.expectNone(16014);
    haveMounts({mount(1, 1)});
    advance(5 * 60 * 1000);
    EXPECT_EQ(server.expect<CCMD16014>().a_horseId, kMountId);
}

TEST_F(HorseControllerTest, NoticesOfTheMountSystem) {
    struct Lines : Object {
        std::vector<std::string> texts;
    };
    // The listener belongs to this object and reaches it by a bare pointer, so it must be removed
    // before the reference goes out of scope.
    const Ref<Lines> heard = make<Lines>();
    GameDispatcher::getInstance().addEventListener(
        EventName::MESSAGE, heard,
        [heard = heard.get()](const MessageLine& line) { heard->texts.push_back(line.content); });
    // A loss of 0 and an empty notice are both passed over in silence; only the loss of 30 makes a
    // line in the message list.
    server.push(16036, SCMD16036{0});
    server.push(16036, SCMD16036{-30});
    server.push(16041, SCMD16041{""});
    server.push(16041, SCMD16041{"坐骑系统维护中"});
    advance(100);
    EXPECT_EQ(heard->texts, (std::vector<std::string>{"<font color='#00FF00'>减少坐骑经验：-30</font>"}));
    GameDispatcher::getInstance().removeEventListeners(heard.get());
    EXPECT_TRUE(screen.shows("坐骑系统维护中"));
}

TEST_F(HorseControllerTest, ShortagesNameTheCharmOfTheLadderAndAskForGold) {
    // The ladder decides the charm that the notice names: 封灵神符 at ladder 4, while MountWindowTest
    // gets 封印符 at ladder 1.
    haveMounts({mount(4, 1)});
    server.push(16022, SCMD16022{4});
    advance(100);
    EXPECT_TRUE(screen.shows("您身上的封灵神符不足本次驯练"));
    server.push(16020, SCMD16020{9});
    advance(100);
    EXPECT_TRUE(screen.shows("您身上的元宝不足以支付自动购买的费用。"));
    EXPECT_TRUE(screen.shows("提示信息"));
}

TEST_F(HorseControllerTest, AFailedCatchEndsAutomaticCatchingAndAStraySoulReplyDoesNothing) {
    raise(EventName::OPEN_HORSE_SOUL);
    const auto& panel = HorseController::getInstance().horseCatchSoulPanel();
    ASSERT_TRUE(panel);
    panel->setAutoCatchSoul(true);
    // Result 3 is the lack of copper. Automatic catching must stop on it, or it would go on asking
    // for a catch that cannot be paid for.
    server.push(16026, SCMD16026{.a_result = 3});
    advance(100);
    EXPECT_FALSE(panel->page()->autoCatchSoul());
    EXPECT_TRUE(screen.shows("您的铜币不足"));

    // Forgets the requests made so far, so that the check below sees only what the stray reply
    // sets off.
    server.clear();
    server.push(16027, SCMD16027{.a_result = 1});
    advance(100);
    server.expectNone(16023);
}

TEST_F(HorseControllerTest, ACatchNamesTheSoulAndTheFormationItOpened) {
    server.push(16026, SCMD16026{.a_result = 1, .b1_skill = 2001, .b3_aNum = 3});
    advance(100);
    EXPECT_TRUE(screen.shows("获得灵压南明，并激活了失却"));
    // The catch changes both the souls and the formations, so both are asked for again.
    server.expect(16023);
    server.expect(16024);
}

TEST_F(HorseControllerTest, ANewLookSwapsTheBuffAndRefreshesTheMountItemOnce) {
    haveMounts({mount(2, 1)});
    server.clear();
    // Two equal replies in a row must lead to a single refresh of the mount item. It is delayed,
    // hence none at first and exactly one after 4.5 seconds.
    server.push(16039, SCMD16039{1, 16013});
    server.push(16039, SCMD16039{1, 16013});
    advance(100);
    EXPECT_TRUE(screen.shows("改变坐骑外形成功"));
    server.expect(16013);
    server.expectNone(15000);
    advance(4500);
    EXPECT_EQ(server.count(15000), 1);
}

/// The fight-value guide's 进化 and 驯练 open their pages at once, before the first list has told which mount
/// is out; they were refused with "当前没有出战坐骑" while one was.
TEST_F(HorseControllerTest, APageThatNeedsTheFightingMountWaitsForTheFirstList) {
    // The wish for the page is remembered while the window asks for the list; the list's arrival
    // then opens the page, which in turn asks about the fighting mount.
    HorseController::getInstance().showHorseViewAt(HorseView::kEvolve);
    advance(100);
    ASSERT_TRUE(screen.has("horseWindow"));
    EXPECT_FALSE(screen.shows("当前没有出战坐骑"));
    server.expect(16013);
    haveMounts({mount(2, 1)});
    EXPECT_TRUE(screen.has("horseEvolvePage"));
    EXPECT_EQ(server.expect<CCMD16019>().a_horseId, kMountId);

    // Once the list is known, a page is refused at once when no mount is out.
    raise(EventName::SHOW_UI_HORSE, MountWindowOpening{.gotoOpen = true});
    haveMounts({mount(2, 0)});
    HorseController::getInstance().showHorseViewAt(HorseView::kTrain);
    advance(100);
    EXPECT_TRUE(screen.shows("当前没有出战坐骑"));
    EXPECT_FALSE(screen.has("horseTrainPage"));
}

TEST_F(HorseControllerTest, EnteringACrossServerLeagueClosesTheMountWindow) {
    raise(EventName::SHOW_UI_HORSE, MountWindowOpening{});
    advance(100);
    ASSERT_TRUE(screen.has("horseWindow"));
    // No time passes before the check, so the window must close while the event is being
    // dispatched.
    raise(GymkEvent::ENTER_SERGYMK, 0);
    EXPECT_FALSE(screen.has("horseWindow"));
}

} // namespace
} // namespace korivan::test
