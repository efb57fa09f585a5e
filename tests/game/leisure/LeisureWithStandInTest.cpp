#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/CountdownProgressBar.hpp"
#include "game/actors/HotSpringLotus.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/dialog/events.hpp"
#include "game/leisure/DoubleCultivationController.hpp"
#include "game/leisure/events.hpp"
#include "game/leisure/records.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SceneController.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/hudCover.hpp"
#include "net/send.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/transformation.hpp"
#include "standin/world/World.hpp"
#include "standin/world/Zone.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/openInTurn.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>

namespace korivan::test {
namespace {

constexpr int kSpring = 525;

class LeisureWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        standIn.settings.leisure = true;
        standIn.settings.clockShift = clockShift();
        standIn.advanceTo(kStartTime);
        place(role, 300, {16, 37});
        enterWorld();
    }
    /// Five past one in the afternoon: the spring's first half hour of the day runs.
    virtual std::int64_t clockShift() { return *standin::clockShiftTo("13:05", kStartTime); }
    static void place(standin::Role& someone, int scene, TilePoint tile) {
        someone.record.j_level = 35;
        someone.record.a_mapId = scene;
        someone.record.b_x = tile.x;
        someone.record.c_y = tile.y;
    }
    static int sceneOf(HeadlessClient& client) {
        return client.run([] { return SceneManager::getInstance().currentId; });
    }
    static TilePoint tileOf(HeadlessClient& client) {
        return client.run(
            [] { return SceneManager::getInstance().roleTilePos().value_or(TilePoint{-1, -1}); });
    }
    /// Takes a caravan of that colour, 1 white to 4 purple, from 跑商商人 to 城主 and back, and hands it in.
    void finishARun(int colour) {
        startARun(colour);
        bringTheCaravanBack();
    }
    /// Takes a caravan of that colour, 1 white to 4 purple, at 跑商商人.
    void startARun(int colour) {
        talkAboutTheRun(20127);
        player.tap("runTradeView/caravan" + std::to_string(colour));
        player.tap("runTradeView/startButton").tapText("是");
        settle();
    }
    /// Takes the caravan on to 城主 and back to 跑商商人, and hands the run in.
    void bringTheCaravanBack() {
        comeBackToTheMerchant();
        player.within("dialogView").tapText("完成任务");
        settle();
    }
    /// Takes the caravan on to 城主 and back to 跑商商人, whose dialog then offers the hand-in.
    void comeBackToTheMerchant() {
        advance(4000);
        talkAboutTheRun(20201);
        player.tap("runTradeView/startButton");
        settle();
        advance(4000);
        talkAboutTheRun(20127);
    }
    void talkAboutTheRun(int npc) {
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, npc);
        settle();
        player.within("dialogView").tapText("开天城跑商");
        settle();
    }
    /// Brings 赵灵儿 in beside the arrival and sits down together with her from the invitation window.
    HeadlessClient& sitDownWithHer(standin::Role& other) {
        place(other, 300, {14, 31});
        HeadlessClient& her = addPlayer(other);
        advance(2000);
        bus().dispatchEvent(EventName::START_DOUBLE_CULTIVATION);
        settle();
        player.within("inviteCultivationView/partners").tapText("赵灵儿");
        player.tap("inviteCultivationView/inviteButton");
        EXPECT_TRUE(advanceUntil(
            [&] { return ownRole().cultivationState() == PlayerBaseVo::kDoubleCultivation; }, 20'000));
        return her;
    }
    /// Taps the ground of that tile and waits until the role stands there.
    void walkTo(HeadlessClient& client, TilePoint tile) {
        const Point at = client.run([tile] {
            return SceneController::getInstance().SceneView().localToGlobal(TileUtil::centreOf(tile));
        });
        client.player.tap(at);
        ASSERT_TRUE(advanceUntil([&] { return tileOf(client) == tile; }, 20'000))
            << tile.x << "," << tile.y << " from " << tileOf(client).x << "," << tileOf(client).y;
        advance(500);
    }
};

TEST_F(LeisureWithStandIn, TwoBathersHugAndOneGathersALotus) {
    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    place(other, 300, {10, 37});
    HeadlessClient& her = addPlayer(other);
    advance(2000);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        ASSERT_TRUE(client->screen.has("hotSpringIcon"));
        ASSERT_TRUE(client->screen.has("hotspringEnterPage"));
        client->player.tap("hotspringEnterPage/enterButton");
    }
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kSpring && sceneOf(her) == kSpring; }));
    advance(2000);
    screen.shot("leisure-standin-spring");
    // She came in beside him, off his tile: she goes into the water by way of the bank, where her screen of
    // 800 x 480 shows the ground clear of the activity icons.
    walkTo(her, {28, 28});
    walkTo(her, {29, 26});
    walkTo(her, {30, 25});
    walkTo(her, {31, 20});
    walkTo(*this, {32, 20});
    ASSERT_TRUE(screen.has("hotSpringActions"));
    EXPECT_EQ(ownRole().HotspringStat(), 4);
    screen.shot("leisure-standin-swimming");
    const int mySpirit = standin::spiritOf(role);
    const int herSpirit = standin::spiritOf(other);
    player.tap("hotSpringActions/massageButton");
    advance(500);
    EXPECT_TRUE(screen.shows("您寂寞难耐,偷偷的把"));
    EXPECT_TRUE(her.screen.shows("偷偷的把"));
    her.screen.shot("leisure-standin-hugged");
    // Both of the two gain by the hug, beside what the water pays every ten seconds (70 at level 35).
    EXPECT_GE(standin::spiritOf(role) - mySpirit, 25 * 35);
    EXPECT_GE(standin::spiritOf(other) - herSpirit, 25 * 35);

    walkTo(*this, {33, 13});
    const auto lotuses = screen.findAll<HotSpringLotus>();
    ASSERT_FALSE(lotuses.empty());
    const auto near = std::ranges::find_if(lotuses, [](const auto& lotus) { return lotus->xx == 32; });
    ASSERT_NE(near, lotuses.end());
    player.tap(*near);
    advance(300);
    EXPECT_TRUE(screen.shows("成功,开始采集"));
    EXPECT_TRUE(screen.shows("正在采集"));
    screen.shot("leisure-standin-gathering");
    const int copper = role.record.z3a_lockCopper;
    // The lotus lies near the top of the map, where a bar over the head would sit under the HUD's icons.
    advance(2500);
    // Its label and the empty part of the bar leave much of its box clear; under the icons it shows 0.12.
    EXPECT_GT(screen.shownShare(screen.get<CountdownProgressBar>()), 0.3);
    advance(3000);
    EXPECT_EQ(screen.findAll<HotSpringLotus>().size(), lotuses.size() - 1);
    EXPECT_EQ(role.record.z3a_lockCopper, copper + 500);

    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 20129);
    settle();
    player.within("dialogView").tapText("离开温泉");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == 300; }));
    EXPECT_EQ(ownRole().HotspringStat(), 0);
    EXPECT_FALSE(screen.has("hotSpringActions"));
}

// Three hugs spend the hug, each after the cool-down that the three actions share; each pays both of the two.
// Nobody sits down together in the spring, where the invitation walked the inviter over and said nothing.
TEST_F(LeisureWithStandIn, TwoBathersSpendTheirHugsAndNobodySitsDownInTheSpring) {
    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    place(other, 300, {10, 37});
    HeadlessClient& her = addPlayer(other);
    advance(2000);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        ASSERT_TRUE(client->screen.has("hotspringEnterPage"));
        client->player.tap("hotspringEnterPage/enterButton");
    }
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kSpring && sceneOf(her) == kSpring; }));
    advance(2000);
    const int otherId = other.id();
    run([otherId] { send(13042, CCMD13042{.a_id = otherId}); });
    advance(500);
    EXPECT_TRUE(screen.shows("温泉内无法双修"));
    EXPECT_FALSE(her.screen.shows("您自动同意邀请"));

    walkTo(her, {28, 28});
    walkTo(her, {29, 26});
    walkTo(her, {30, 25});
    walkTo(her, {31, 20});
    walkTo(*this, {32, 20});
    ASSERT_TRUE(screen.has("hotSpringActions/massageButton"));
    EXPECT_TRUE(screen.within("hotSpringActions/rubbingButton").shows("3次"));
    const int mySpirit = standin::spiritOf(role);
    const int herSpirit = standin::spiritOf(other);
    for (int hug = 1; hug <= 3; ++hug) {
        SCOPED_TRACE(hug);
        player.tap("hotSpringActions/massageButton");
        advance(500);
        EXPECT_TRUE(screen.shows("您寂寞难耐,偷偷的把"));
        EXPECT_TRUE(her.screen.shows("偷偷的把您拥入怀中"));
        if (hug < 3) {
            EXPECT_TRUE(
                screen.within("hotSpringActions/massageButton").shows(std::to_string(3 - hug) + "次"));
            // The cool-down holds the other two as well: a kiss now sends nothing.
            player.tap("hotSpringActions/rubbingButton");
            advance(500);
            EXPECT_TRUE(screen.within("hotSpringActions/rubbingButton").shows("3次"));
            advance(15'000);
        }
    }
    EXPECT_FALSE(screen.has("hotSpringActions/massageButton"));
    EXPECT_TRUE(screen.has("hotSpringActions/rubbingButton"));
    EXPECT_GE(standin::spiritOf(role) - mySpirit, 3 * 25 * 35);
    EXPECT_GE(standin::spiritOf(other) - herSpirit, 3 * 25 * 35);
    screen.shot("leisure-standin-hugs-spent");

    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 20129);
    settle();
    player.within("dialogView").tapText("离开温泉");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == 300; }));
}

// Bathers who come in one after another are spread over the bank, each two tiles or more from the others
// and from 马招弟, where all of them landed on one tile with their names drawn over each other.
TEST_F(LeisureWithStandIn, BathersComingInTogetherStandApartOnTheBank) {
    standin::Role& second = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    standin::Role& third = addRole({.name = "林月如", .career = 2, .sex = 2});
    place(second, 300, {10, 37});
    place(third, 300, {11, 37});
    HeadlessClient& her = addPlayer(second);
    HeadlessClient& them = addPlayer(third);
    advance(2000);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her, &them}) {
        ASSERT_TRUE(client->screen.has("hotspringEnterPage"));
        client->player.tap("hotspringEnterPage/enterButton");
    }
    ASSERT_TRUE(advanceUntil(
        [&] { return sceneOf(*this) == kSpring && sceneOf(her) == kSpring && sceneOf(them) == kSpring; }));
    advance(2000);
    const std::array<TilePoint, 3> tiles{tileOf(*this), tileOf(her), tileOf(them)};
    constexpr TilePoint kKeeper{26, 32};
    for (std::size_t one = 0; one < tiles.size(); ++one) {
        EXPECT_GE(standin::tilesBetween(tiles.at(one), kKeeper), 2);
        for (std::size_t other = one + 1; other < tiles.size(); ++other) {
            EXPECT_GE(standin::tilesBetween(tiles.at(one), tiles.at(other)), 2)
                << tiles.at(one).x << "," << tiles.at(one).y << " and " << tiles.at(other).x << ","
                << tiles.at(other).y;
        }
    }
    // 马招弟's name over her head runs across no bather, where the first to come in stood a few rows above
    // her with her name printed over his legs.
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her, &them}) {
        Ref<NPC> keeper;
        for (const Ref<NPC>& npc : client->screen.findAll<NPC>()) {
            keeper = npc->npcVo && npc->npcVo->typeId == 20129 ? npc : keeper;
        }
        ASSERT_TRUE(keeper) << "马招弟 is not in sight";
        const Rect name = keeper->nameLabel()->stageBounds();
        for (const Ref<korivan::Player>& bather : client->screen.findAll<korivan::Player>()) {
            for (const Ref<Sprite>& part : {bather->bodyLayer, bather->nameLayer}) {
                const Rect box = part->stageBounds();
                EXPECT_FALSE(name.intersects(box)) << fmt::format(
                    "马招弟's name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) runs across a bather at ({:.0f}, {:.0f}) "
                    "to ({:.0f}, {:.0f})",
                    name.x, name.y, name.right(), name.bottom(), box.x, box.y, box.right(), box.bottom());
            }
        }
    }
    // Everyone still comes in on the bank, and sees the others where they stand.
    EXPECT_EQ(role.record.zs_isInHotSpring, 1);
    EXPECT_EQ(run([] { return SceneController::getInstance().GetPlayerDic().size(); }), 3U);
    screen.shot("leisure-standin-three-arrive");
}

// Five bathers come into the spring one after another: each is set down where, on the screen of 800 x 480,
// the others see his figure and his name clear of the HUD, where the arrival high on the bank put them, and
// the role itself, under 在线礼 and the strip's icons at the top.
TEST_F(LeisureWithStandIn, BathersComingInOneAfterAnotherStandClearOfTheHud) {
    std::vector<HeadlessClient*> clients{this};
    for (const char* name : {"赵灵儿", "林月如", "阿奴", "苏媚"}) {
        standin::Role& other = addRole({.name = name, .career = 3, .sex = 2});
        place(other, 300, {10, 37});
        clients.push_back(&addPlayer(other));
    }
    advance(2000);
    for (HeadlessClient* client : clients) {
        ASSERT_TRUE(client->screen.has("hotspringEnterPage"));
        client->player.tap("hotspringEnterPage/enterButton");
        ASSERT_TRUE(advanceUntil([&] { return sceneOf(*client) == kSpring; }));
        advance(1500);
    }
    advance(2000);
    for (HeadlessClient* client : clients) {
        for (const Ref<korivan::Player>& bather : client->screen.findAll<korivan::Player>()) {
            for (const Ref<Sprite>& part : {bather->bodyLayer, bather->nameLayer}) {
                for (const Covering& covering : hudPartsOver(client->screen, part)) {
                    ADD_FAILURE() << bather->playerVo->name() << ": " << describe(covering);
                }
            }
            const Rect name = bather->nameLayer->stageBounds();
            EXPECT_EQ(bather->nameLayer->alpha(), 1)
                << fmt::format("{}'s name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) fades under the HUD",
                               bather->playerVo->name(), name.x, name.y, name.right(), name.bottom());
        }
    }
    for (std::size_t each = 0; each < clients.size(); ++each) {
        clients[each]->screen.shot(fmt::format("leisure-standin-six-arrive-{}", each + 1));
    }
}

// An event's invitation that came by itself goes when the role leaves for another scene, and those that wait
// behind it are not shown there; where the 温泉 page stood on over 古战场. The strip's icon still leads to
// it.
TEST_F(LeisureWithStandIn, TheInvitationsGoWhenTheRoleLeavesForAnotherScene) {
    advance(2000);
    ASSERT_TRUE(screen.has("hotspringEnterPage"));
    const auto waiting = run([] {
        const auto window = make<PopContainer>();
        window->setName("anotherInvitation");
        window->setSize(300, 200);
        openInTurn(window, "another");
        return window;
    });
    ASSERT_FALSE(screen.has("anotherInvitation")) << "it waits its turn";

    constexpr int kVillage = 101;
    ASSERT_TRUE(standin::moveToScene(role, kVillage));
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kVillage; }));
    advance(3000);
    EXPECT_FALSE(screen.has("hotspringEnterPage"));
    EXPECT_FALSE(screen.has("anotherInvitation"));
    player.tap("hotSpringIcon");
    settle();
    EXPECT_TRUE(screen.has("hotspringEnterPage"));
    player.tap("hotspringEnterPage/enterButton");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kSpring; }));
    advance(3000);
    EXPECT_FALSE(screen.has("anotherInvitation"));
}

// The spring keeps the hours that its page tells: 13:00, 18:00 and 23:00, half an hour each. Before its hour
// 马招弟 lets nobody in; at the hour the icon and the page come by themselves, and bathing pays every ten
// seconds.
class TenSecondsBeforeTheSpring : public LeisureWithStandIn {
    std::int64_t clockShift() override { return *standin::clockShiftTo("13:00", kStartTime) - 10'000; }
};

TEST_F(TenSecondsBeforeTheSpring, ItOpensAtItsHourAndPaysItsBathersAsTheyBathe) {
    role.record.k_exp = 0;
    role.record.l_exp_lim = 2'000'000'000;
    standin::sendRecord(role);
    advance(2000);
    EXPECT_FALSE(screen.has("hotSpringIcon"));
    EXPECT_FALSE(screen.has("hotspringEnterPage"));
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 20128);
    settle();
    player.within("dialogView").tapText("进入温泉");
    advance(300);
    EXPECT_TRUE(screen.shows("不是温泉时间，不能进入温泉"));
    EXPECT_EQ(sceneOf(*this), 300);

    ASSERT_TRUE(advanceUntil([&] { return screen.has("hotspringEnterPage"); }, 12'000));
    ASSERT_TRUE(screen.has("hotSpringIcon"));
    advance(1100);
    EXPECT_TRUE(screen.within("hotSpringIcon").shows("29:5"));
    player.tap("hotspringEnterPage/enterButton");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kSpring; }));
    advance(2000);
    walkTo(*this, {32, 20});
    const int spirit = standin::spiritOf(role);
    const int experience = role.record.k_exp;
    advance(10'000);
    EXPECT_EQ(standin::spiritOf(role) - spirit, 2 * 35);
    EXPECT_EQ(role.record.k_exp - experience, 5 * 35);
    EXPECT_EQ(run([] { return RoleManager::getInstance().roleInfo->exp(); }), role.record.k_exp);
}

// The double rewards of trade runs keep the server's periods: the one that ends goes for everyone and is not
// told again at a later login, and the next is told to those in the game as it begins.
class TenSecondsBeforeTheDoubleRewardsEnd : public LeisureWithStandIn {
    std::int64_t clockShift() override { return *standin::clockShiftTo("13:20", kStartTime) - 10'000; }
};

TEST_F(TenSecondsBeforeTheDoubleRewardsEnd, TheNextPeriodIsToldAsItBeginsAndNoneBetween) {
    advance(2000);
    ASSERT_TRUE(screen.has("runTradeIcon"));
    EXPECT_TRUE(screen.within("runTradeIcon").shows("00:0"));
    advance(10'000);
    EXPECT_FALSE(screen.has("runTradeIcon"));
    // Logged in between two periods, a player hears of none.
    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    place(other, 300, {10, 37});
    HeadlessClient& her = addPlayer(other);
    advance(3000);
    EXPECT_FALSE(her.screen.has("runTradeIcon")) << "a period over was told at a login";
    EXPECT_FALSE(her.screen.shows("双倍跑商已经开启，请前往跑商吧！"));
    // At twenty to two the next begins, for both.
    advance(20 * 60'000 - 30'000);
    EXPECT_FALSE(screen.has("runTradeIcon"));
    ASSERT_TRUE(advanceUntil([&] { return screen.has("runTradeIcon"); }, 40'000))
        << "the next period was not told";
    advance(1500);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        ASSERT_TRUE(client->screen.has("runTradeIcon")) << "the next period was not told";
        EXPECT_TRUE(client->screen.within("runTradeIcon").shows("20:00") ||
                    client->screen.within("runTradeIcon").shows("19:5"))
            << "the whole period is told";
        EXPECT_TRUE(client->screen.shows("双倍跑商已经开启，请前往跑商吧！"));
    }
}

// At the end of the half hour the icon goes, and every bather is set down at the city's door.
class HalfAMinuteBeforeTheSpringCloses : public LeisureWithStandIn {
    std::int64_t clockShift() override { return *standin::clockShiftTo("13:29", kStartTime) + 30'000; }
};

TEST_F(HalfAMinuteBeforeTheSpringCloses, ItsBathersAreSetDownInTheCity) {
    advance(2000);
    ASSERT_TRUE(screen.has("hotspringEnterPage"));
    player.tap("hotspringEnterPage/enterButton");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kSpring; }));
    advance(2000);
    walkTo(*this, {32, 20});
    ASSERT_TRUE(screen.has("hotSpringActions"));
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == 300; }, 30'000));
    advance(2000);
    EXPECT_EQ(tileOf(*this), (TilePoint{16, 37}));
    EXPECT_EQ(ownRole().HotspringStat(), 0);
    EXPECT_EQ(role.record.zs_isInHotSpring, 0);
    EXPECT_FALSE(screen.has("hotSpringActions"));
    EXPECT_FALSE(screen.has("hotSpringIcon"));
    screen.shot("leisure-standin-spring-over");
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 20128);
    settle();
    player.within("dialogView").tapText("进入温泉");
    advance(300);
    EXPECT_TRUE(screen.shows("不是温泉时间，不能进入温泉"));
}

// A bather who logs out comes back at the city's door, where the spring may have closed meanwhile.
TEST_F(LeisureWithStandIn, ABatherWhoLogsOutComesBackInTheCity) {
    advance(2000);
    ASSERT_TRUE(screen.has("hotspringEnterPage"));
    player.tap("hotspringEnterPage/enterButton");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kSpring; }));
    advance(2000);
    walkTo(*this, {32, 20});
    ASSERT_EQ(role.record.zs_isInHotSpring, 4);

    HeadlessClient& again = addPlayer(role);
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(again) == 300; }));
    EXPECT_EQ(role.record.zs_isInHotSpring, 0);
    EXPECT_EQ(again.run([] { return ownRole().HotspringStat(); }), 0);
    EXPECT_EQ(tileOf(again), (TilePoint{16, 37}));
}

// The question before the entry says that the spring takes a transformation away: the one changed by a
// change card is himself again in the spring, for those who see him as well.
TEST_F(LeisureWithStandIn, AChangedPlayerWhoEntersTheSpringIsHimselfAgain) {
    standin::Role& other = addRole({.name = "林月如"});
    place(other, 300, {10, 37});
    addPlayer(other);
    advance(2000);
    ASSERT_EQ(standin::transformByCard(other, role.name()), 1) << "changed by her card";
    advance(300);
    ASSERT_NE(role.record.zz2_deform, 0);
    ASSERT_EQ(ownRole().deform(), role.record.zz2_deform);
    player.tap("hotspringEnterPage/enterButton");
    EXPECT_TRUE(screen.shows("幻化状态下进入温泉会取消幻化状态，确定要进入吗？"));
    player.tapText("确定");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kSpring; }));
    EXPECT_EQ(role.record.zz2_deform, 0);
    EXPECT_EQ(ownRole().deform(), 0);
}

TEST_F(LeisureWithStandIn, ABatherTakenElsewhereByAnotherRoadLeavesTheSpring) {
    advance(2000);
    ASSERT_TRUE(screen.has("hotspringEnterPage"));
    player.tap("hotspringEnterPage/enterButton");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kSpring; }));
    advance(2000);
    walkTo(*this, {32, 20});
    ASSERT_TRUE(screen.has("hotSpringActions"));

    // The first story chapter's 开始挑战, straight from the water.
    constexpr int kFirstChapter = 1101;
    run([] { send(12005, CCMD12005{kFirstChapter}); });
    // The chapter is an instance of its own, with an id of its own.
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) != kSpring; }));
    advance(1000);
    EXPECT_EQ(ownRole().HotspringStat(), 0);
    EXPECT_FALSE(screen.has("hotSpringActions"));
    EXPECT_EQ(role.record.zs_isInHotSpring, 0);
}

// Another road can bring a role back into the spring without bathing, as the battlefield returns a role to
// the scene it left: 马招弟's 离开温泉 still takes it to the city's door.
TEST_F(LeisureWithStandIn, ARoleBroughtBackIntoTheSpringByAnotherRoadCanStillLeaveIt) {
    ASSERT_TRUE(standin::moveToScene(role, kSpring));
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kSpring; }));
    ASSERT_EQ(role.record.zs_isInHotSpring, 0);
    advance(1000);

    constexpr int kLeaveTheSpring = 12057;
    run([] { send(kLeaveTheSpring); });
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == 300; }));
    EXPECT_EQ(tileOf(*this), (TilePoint{16, 37}));
}

TEST_F(LeisureWithStandIn, ATradeRunFromTheMerchant) {
    standin::giveItems(role, 28408);
    advance(600);
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 20127);
    settle();
    player.within("dialogView").tapText("开天城跑商");
    settle();
    ASSERT_TRUE(screen.has("runTradeView"));
    EXPECT_TRUE(screen.within("runTradeView").shows("0/3 次"));
    player.tap("runTradeView/caravan3");
    player.tap("runTradeView/startButton").tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("您选择了蓝色商车"));
    EXPECT_EQ(standin::countItems(role, 28408), 0);
    screen.shot("leisure-standin-trade");

    advance(4000);
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 20201);
    settle();
    player.within("dialogView").tapText("开天城跑商");
    settle();
    ASSERT_TRUE(screen.has("runTradeView"));
    EXPECT_TRUE(screen.within("runTradeView").shows("1/3 次"));
    EXPECT_TRUE(screen.within("runTradeView").shows("您现在运送的是：蓝色商车"));
    screen.shot("leisure-standin-trade-continue");
    player.tap("runTradeView/startButton");
    settle();
    EXPECT_FALSE(screen.has("runTradeView"));
}

// The caravan window shows each colour's reward for the role's level band; a finished run pays that, twice
// over while the double rewards that the role was told of at entry last.
TEST_F(LeisureWithStandIn, AFinishedRunPaysTheRewardOfTheLevelBandAndTheCaravansColour) {
    constexpr int kGreenToken = 28407;
    role.record.j_level = 45;
    role.record.k_exp = 0;
    role.record.l_exp_lim = 2'000'000'000;
    standin::sendRecord(role);
    standin::giveItems(role, kGreenToken);
    advance(600);
    const int spiritBefore = standin::spiritOf(role);
    startARun(2);
    ASSERT_TRUE(screen.shows("您选择了绿色商车"));
    comeBackToTheMerchant();
    // The hand-in names what it pays, beside the quest's copper.
    for (const char* const line : {"经验：646870", "灵力：328774", "铜钱：5000"}) {
        EXPECT_TRUE(screen.within("dialogView").shows(line)) << line;
    }
    screen.shot("leisure-standin-trade-hand-in");
    player.within("dialogView").tapText("完成任务");
    settle();
    EXPECT_FALSE(standin::hasReceivedQuest(role, 81000));
    // Band 40, green: 323435 experience and 164387 spirit power, doubled.
    EXPECT_EQ(role.record.k_exp, 2 * 323435);
    EXPECT_EQ(standin::spiritOf(role) - spiritBefore, 2 * 164387);
    EXPECT_EQ(role.level(), 45);
}

// From 60 on a run is a part of a level, even a green one paid twice over: the levels there take far more
// than the hundred for each level that the opening story's levels take.
TEST_F(LeisureWithStandIn, AGreenRunAtSixtyPaysAPartOfALevel) {
    while (role.level() < 60) {
        standin::growOneLevel(role.record);
    }
    role.record.k_exp = 0;
    standin::sendRecord(role);
    standin::giveItems(role, 28407);
    advance(600);
    finishARun(2);
    // Band 60, green: 648993 experience, doubled.
    EXPECT_EQ(role.level(), 60);
    EXPECT_EQ(role.record.k_exp, 2 * 648993);
    EXPECT_GT(role.record.l_exp_lim, 3 * 648993) << "a single green run pays less than a third of the level";
    EXPECT_LT(role.record.l_exp_lim, 5 * 648993) << "and more than a fifth";
    EXPECT_EQ(run([] { return RoleManager::getInstance().roleInfo->exp(); }), 2 * 648993);
}

// A run that takes a role past the highest level fills its bar, and no more.
TEST_F(LeisureWithStandIn, ARunAtTheTopOfTheLevelsFillsTheBarAndNoMore) {
    while (role.level() < 99) {
        standin::growOneLevel(role.record);
    }
    role.record.k_exp = role.record.l_exp_lim - 1000;
    standin::sendRecord(role);
    standin::giveItems(role, 28406);
    advance(600);
    finishARun(1);
    advance(500);
    EXPECT_EQ(role.level(), 99);
    EXPECT_EQ(role.record.k_exp, role.record.l_exp_lim);
    EXPECT_EQ(run([] { return RoleManager::getInstance().roleInfo->exp(); }), role.record.l_exp_lim);
}

// The rules send the player to the mall or the trial dungeon for a token.
TEST_F(LeisureWithStandIn, TheTokensAreSoldInTheMallAndTheTrialsGuardDropsThem) {
    constexpr int kWhiteToken = 28406;
    const auto& guard = standIn.state<standin::World>().plan.monsters.at(90102);
    EXPECT_TRUE(std::ranges::any_of(guard.drops, [](const standin::DropChance& drop) {
        return drop.goodsId == kWhiteToken && drop.percent == 100;
    }));

    role.record.z1_jin = 100;
    standin::sendHealthAndMoney(role);
    advance(600);
    player.tap("UI_people");
    advance(400);
    player.tap("__btn_9_mall");
    settle();
    for (int page = 1; page < 6 && !screen.has("mallWindow/good28406"); ++page) {
        player.tap("mallWindow/btn_pageNext");
        settle();
    }
    ASSERT_TRUE(screen.has("mallWindow/good28406"));
    screen.shot("mall-tokens");
    player.within("mallWindow/good28406").tap("buy");
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::countItems(role, kWhiteToken), 1);
    PopManage::getInstance().removeAllContainer();
    advance(5000);

    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 20127);
    settle();
    player.within("dialogView").tapText("开天城跑商");
    settle();
    player.tap("runTradeView/caravan1");
    player.tap("runTradeView/startButton").tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("您选择了白色商车"));
    EXPECT_EQ(standin::countItems(role, kWhiteToken), 0);
}

TEST_F(LeisureWithStandIn, TwoPlayersSitDownTogetherAndOneStops) {
    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    place(other, 300, {14, 31});
    for (standin::Role* sitter : {&role, &other}) {
        // Grown up properly, so that the experience of sitting together does not raise a level at once.
        sitter->record.j_level = 1;
        while (sitter->record.j_level < 35) {
            standin::growOneLevel(sitter->record);
        }
    }
    HeadlessClient& her = addPlayer(other);
    advance(2000);
    bus().dispatchEvent(EventName::START_DOUBLE_CULTIVATION);
    settle();
    ASSERT_TRUE(screen.has("inviteCultivationView"));
    player.within("inviteCultivationView/partners").tapText("赵灵儿");
    player.tap("inviteCultivationView/inviteButton");
    settle();
    EXPECT_TRUE(screen.shows("邀请成功"));
    EXPECT_TRUE(her.screen.shows("您自动同意邀请，请在原地等待TA的到来"));
    ASSERT_TRUE(advanceUntil([&] { return ownRole().cultivationState() == PlayerBaseVo::kDoubleCultivation; },
                             20'000));
    EXPECT_EQ(her.run([] { return ownRole().cultivationState(); }), PlayerBaseVo::kDoubleCultivation);
    EXPECT_TRUE(her.screen.shows("开始双修"));
    // He sits down beside her, on the side he came from, and each screen shows them so, where both sat on her
    // tile: one hid the other, or the two took turns on top with their names drawn over each other.
    EXPECT_EQ(tileOf(*this), (TilePoint{15, 31}));
    EXPECT_EQ(tileOf(her), (TilePoint{14, 31}));
    const auto seenAt = [](HeadlessClient& client, int id) {
        return client.run([id] {
            const Ref<korivan::Player> seen = Scene::getInstance().getPlayerById(id);
            return seen ? TileUtil::tileOf({seen->x(), seen->y()}) : TilePoint{-1, -1};
        });
    };
    EXPECT_EQ(seenAt(*this, other.id()), (TilePoint{14, 31})) << "she, on his screen";
    EXPECT_EQ(seenAt(her, role.id()), (TilePoint{15, 31})) << "he, on hers";
    screen.shot("leisure-standin-cultivation");

    // One who comes by afterwards sees them sitting together too.
    standin::Role& passerBy = addRole({.name = "林月如", .career = 1, .sex = 2});
    place(passerBy, 300, {16, 33});
    HeadlessClient& third = addPlayer(passerBy);
    advance(2000);
    for (const standin::Role* sitter : {&role, &other}) {
        const int pose = third.run([id = sitter->id()] {
            const Ref<korivan::Player> seen = Scene::getInstance().getPlayerById(id);
            return seen ? seen->pose() : -1;
        });
        EXPECT_EQ(pose, PoseState::DOUBLE_CULTIVATION) << sitter->name();
    }
    // The sitting pose cannot be toggled meanwhile.
    bus().dispatchEvent(EventName::ROLE_ACTION_SIT_DOWN, 1);
    settle();
    EXPECT_TRUE(screen.shows("双修状态不能打坐"));
    EXPECT_EQ(ownRole().cultivationState(), PlayerBaseVo::kDoubleCultivation);

    // Sitting together pays both, by their levels, and stops paying when it ends.
    const auto spiritOf = [](const standin::Role& sitter) { return std::stoi(sitter.record.z5_lingli); };
    const auto gains = [&](const standin::Role& sitter) {
        return std::tuple(spiritOf(sitter), sitter.record.zh_xiuwei, sitter.record.j_level,
                          sitter.record.k_exp);
    };
    const auto mine = gains(role);
    const auto hers = gains(other);
    advance(10'000);
    EXPECT_EQ(spiritOf(role), std::get<0>(mine) + 5 * role.record.j_level);
    EXPECT_EQ(role.record.zh_xiuwei, std::get<1>(mine) + 2);
    EXPECT_NE(gains(role), mine);
    EXPECT_EQ(spiritOf(other), std::get<0>(hers) + 5 * other.record.j_level);
    EXPECT_EQ(her.run([] { return RoleManager::getInstance().roleInfo->lingli(); }), spiritOf(other))
        << "her client hears it";

    advance(500);
    // A spot of open ground near the pair, where no icon of the HUD stands over it.
    Scene& view = SceneController::getInstance().SceneView();
    const std::optional<Point> ground = [&]() -> std::optional<Point> {
        for (const TilePoint tile : {TilePoint{17, 27}, TilePoint{14, 35}, TilePoint{10, 31},
                                     TilePoint{18, 33}, TilePoint{14, 37}}) {
            const Point there = view.localToGlobal(TileUtil::centreOf(tile));
            const Ref<InteractiveObject> hit = Stage::getInstance().targetAt(there);
            if (hit && (hit.get() == &view || view.contains(hit))) {
                return there;
            }
        }
        return std::nullopt;
    }();
    ASSERT_TRUE(ground);
    player.tap(*ground).tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("取消双修成功"));
    EXPECT_NE(her.run([] { return ownRole().cultivationState(); }), PlayerBaseVo::kDoubleCultivation);
    const auto afterwards = gains(other);
    advance(20'000);
    EXPECT_EQ(gains(other), afterwards) << "sitting alone pays nothing of it";

    // Each sits on alone and gets up at the first tap on the ground, the windows over it closed first. His
    // tile lies clear of the HUD's lower icons, among them the 双修 icon that still shows while he sits.
    if (screen.has("inviteCultivationView")) {
        player.tap("inviteCultivationView/closeBtn");
    }
    if (her.screen.has("hotspringEnterPage")) {
        her.player.tap("hotspringEnterPage/closeBtn");
    }
    for (const auto& [sitter, goal] : {std::pair{static_cast<HeadlessClient*>(this), TilePoint{12, 34}},
                                       std::pair{&her, TilePoint{16, 34}}}) {
        const Point there = sitter->run([goal] {
            return SceneController::getInstance().SceneView().localToGlobal(TileUtil::centreOf(goal));
        });
        sitter->player.tap(there);
        EXPECT_TRUE(advanceUntil([&] { return tileOf(*sitter) == goal; }, 20'000))
            << (sitter == &her ? "she" : "he");
        EXPECT_EQ(sitter->run([] { return ownRole().cultivationState(); }), PlayerBaseVo::kNotCultivating)
            << "the icons of one who sits alone go as " << (sitter == &her ? "she" : "he") << " stands";
    }
}

// Nobody on a mount sits down together: the rider who invites is told so, and so is one who invites a rider,
// where the rider sat down on his horse.
TEST_F(LeisureWithStandIn, ARiderNeitherInvitesNorIsInvitedToSitTogether) {
    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    place(other, 300, {14, 31});
    HeadlessClient& her = addPlayer(other);
    advance(2000);
    const int otherId = other.id();
    for (const auto& [rider, refusal] :
         {std::pair{&role, "有坐骑不能双修邀请"}, std::pair{&other, "对方有坐骑不能接受双修邀请"}}) {
        SCOPED_TRACE(refusal);
        role.record.za1_horseId = 0;
        other.record.za1_horseId = 0;
        rider->record.za1_horseId = 7001;
        run([otherId] { send(13042, CCMD13042{.a_id = otherId}); });
        advance(3000);
        EXPECT_TRUE(screen.shows(refusal));
        EXPECT_FALSE(her.screen.shows("您自动同意邀请"));
        EXPECT_NE(ownRole().cultivationState(), PlayerBaseVo::kDoubleCultivation);
        advance(3000);
    }
}

// One who stops sitting together sits on alone; logging out and in again brings him back on his feet, on his
// screen and on hers, and his first tap walks, where he came back seated beside her and a walk only stood him
// up.
TEST_F(LeisureWithStandIn, OneWhoSatTogetherAndLogsInAgainComesBackStanding) {
    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    HeadlessClient& her = sitDownWithHer(other);
    ASSERT_EQ(ownRole().cultivationState(), PlayerBaseVo::kDoubleCultivation);
    run([] { DoubleCultivationController::getInstance().cancelCultivation(); });
    advance(2000);
    ASSERT_EQ(role.record.zn1_state, PlayerBaseVo::kStateSitting) << "he sits on alone";

    HeadlessClient& again = addPlayer(role);
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(again) == 300; }));
    advance(2000);
    const auto poseOf = [id = role.id()](HeadlessClient& client) {
        return client.run([id] {
            const Ref<korivan::Player> seen = Scene::getInstance().getPlayerById(id);
            return seen ? seen->pose() : -1;
        });
    };
    EXPECT_NE(poseOf(again), PoseState::SIT) << "on his own screen";
    EXPECT_NE(poseOf(her), PoseState::SIT) << "on hers";
    EXPECT_FALSE(again.run([] { return ownRole().isSit(); }));
    EXPECT_EQ(again.run([] { return ownRole().cultivationState(); }), PlayerBaseVo::kNotCultivating);
    if (again.screen.has("hotspringEnterPage")) {
        again.player.tap("hotspringEnterPage/closeBtn");
    }
    walkTo(again, {12, 34});
}

TEST_F(LeisureWithStandIn, APartnerWhomAnotherRoadTakesAwayEndsTheSittingForBoth) {
    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    HeadlessClient& her = sitDownWithHer(other);
    ASSERT_EQ(ownRole().cultivationState(), PlayerBaseVo::kDoubleCultivation);

    // A teleport, as the map's walk to a place beyond a portal does, rather than the ground's stop prompt.
    standin::moveToScene(other, 214);
    advance(1000);
    EXPECT_NE(ownRole().cultivationState(), PlayerBaseVo::kDoubleCultivation) << "the one left sits alone";
    EXPECT_NE(her.run([] { return ownRole().cultivationState(); }), PlayerBaseVo::kDoubleCultivation);
    standin::moveToScene(other, 300, TilePoint{14, 31});
    advance(1000);
    const std::string spirit = role.record.z5_lingli;
    advance(20'000);
    EXPECT_EQ(role.record.z5_lingli, spirit) << "back in the scene, she no longer sits with him";
}

} // namespace
} // namespace korivan::test
