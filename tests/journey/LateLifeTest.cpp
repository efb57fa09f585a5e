// The later years of a life, by taps alone: presents and fame, the city's pastimes, love, duels, wars and a
// trip to another server. Each chapter begins with a role that has grown up in the stand-in; during play the
// stand-in's state is read to judge, and never changed.
#include "game/actors/HotSpringLotus.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/dating/view/FlowerEffect.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/TileUtil.hpp"
#include "game/marriage/MarryShow.hpp"
#include "game/marriage/view/MarryMsg.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SceneController.hpp"
#include "game/sync/SyncFixture.hpp"
#include "game/teams/view/TeamNotification.hpp"
#include "journey/JourneyFixture.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/friends.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/teams.hpp"
#include "standin/world/World.hpp"
#include "ui/LayerManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace korivan::test {
namespace {

constexpr const char* kHero = "云无涯";
constexpr int kCity = 300;
constexpr int kVillage = 101;
constexpr int kRidge = 102;
constexpr int kHeadEscort = 20202;
constexpr int kEscortToTheRidge = 61014;
constexpr int kSpring = 525;
constexpr int kMatchmakersGarden = 214;
constexpr int kHall = 215;
constexpr int kLeagueRest = 760;
constexpr int kLeagueField = 750;
constexpr int kWarMap = 520;
constexpr int kSpringKeeper = 20129;
constexpr int kTowerKeeper = 21100;
constexpr int kLeagueOfficer = 21300;
constexpr int kWarEnvoy = 21400;
constexpr int kBattleGod = 21200;
constexpr int kDatingQuest = 20230;
constexpr int kMatchmaker = 21030;
constexpr int kCarriesWhiteFlag = 8;
/// 茎荒魔兽, the first of the war map's three bosses.
constexpr int kFirstBoss = 52001;

/// A chapter of the later life, shot as `late-<chapter>-NN-<stage>`.
class LateLife : public JourneyFixture {
protected:
    explicit LateLife(const std::string& chapter)
        : JourneyFixture(kHero, "late-" + chapter), partnerShots_("late-" + chapter + "-partner") {}

    void comeIn() {
        enterWorld();
        advance(2000);
    }

    void shotOf(HeadlessClient& client, std::string_view stage) {
        client.screen.shot(fmt::format("{}-{:02}-{}", partnerShots_, ++partnerShotCount_, stage));
    }

    static int sceneOf(HeadlessClient& client) {
        return client.run([] { return baseSceneId(SceneManager::getInstance().currentId); });
    }

    static TilePoint tileOf(HeadlessClient& client) {
        return client.run(
            [] { return SceneManager::getInstance().roleTilePos().value_or(TilePoint{-1, -1}); });
    }

    /// Taps the ground of that tile and waits until the role stands there.
    void walkTo(HeadlessClient& client, TilePoint tile) {
        const Point at = client.run([tile] {
            return SceneController::getInstance().SceneView().localToGlobal(TileUtil::centreOf(tile));
        });
        client.player.tap(at);
        await(fmt::format("the walk to ({}, {})", tile.x, tile.y), [&] { return tileOf(client) == tile; });
        advance(500);
    }

    static bool inReach(HeadlessClient& client, int type) {
        const Ref<NPC> npc = [&] {
            for (const Ref<NPC>& each : client.screen.findAll<NPC>()) {
                if (each->npcVo && each->npcVo->typeId == type) {
                    return each;
                }
            }
            return Ref<NPC>();
        }();
        return npc && client.player.canReach(npc);
    }

    /// Where the sample world stands the NPC of that type in the scene.
    TilePoint npcTile(int scene, int type) {
        for (const NPCNode& npc : role.server.state<standin::World>().plan.scenes.at(scene).npcs) {
            if (npc.b_typeId == type) {
                return {npc.d_x, npc.e_y};
            }
        }
        ADD_FAILURE() << "no NPC " << type << " in scene " << scene;
        return {};
    }

    static Ref<NPC> npcOfType(HeadlessClient& client, int type) {
        for (const Ref<NPC>& npc : client.screen.findAll<NPC>()) {
            if (npc->npcVo && npc->npcVo->typeId == type) {
                return npc;
            }
        }
        return nullptr;
    }

    /// Taps the NPC and picks one of its answers. Where the NPC is out of sight or under the HUD, the role
    /// first sets out by the map for `near`, or for the tile below the NPC.
    void talkTo(HeadlessClient& client, int type, const std::string& answer,
                std::optional<TilePoint> near = {}) {
        const auto inReach = [&] {
            const Ref<NPC> npc = npcOfType(client, type);
            return npc && client.player.canReach(npc);
        };
        if (!inReach()) {
            if (const Ref<NPC> npc = npcOfType(client, type); npc && !near) {
                near = tileUnder(npc) + TilePoint{0, 2};
            }
            if (!near) {
                client.screen.fail(fmt::format("NPC {} is nowhere in sight", type));
            }
            setOutFor(*near);
        }
        await(fmt::format("NPC {} within reach", type), inReach);
        client.player.tap(npcOfType(client, type));
        await(fmt::format("the talk with NPC {}", type), [&] { return client.screen.has("dialogView"); });
        advance(kGlanceMs);
        client.player.within("dialogView").tapText(answer);
        advance(kGlanceMs);
    }
    void talkTo(int type, const std::string& answer, std::optional<TilePoint> near = {}) {
        talkTo(*this, type, answer, near);
    }

    /// Taps the newest notice of that kind over the HUD.
    static void tapNotice(HeadlessClient& client, std::string_view name) {
        const Ref<DisplayObject> notice = client.run([name]() -> Ref<DisplayObject> {
            const Ref<Sprite> layer = LayerManager::msgLayer();
            for (int i = layer->numChildren() - 1; i >= 0; --i) {
                if (const Ref<DisplayObject> icon = layer->getChildAt(i); icon->name() == name) {
                    return icon;
                }
            }
            return nullptr;
        });
        if (!notice) {
            client.screen.fail(std::string(name) + " is not shown");
        }
        client.player.tap(notice);
        client.advance(300);
    }

    /// Closes a window that an event of its own hours opened.
    void closeIfShown(HeadlessClient& client, const std::string& window, const std::string& close) {
        if (client.screen.has(window)) {
            client.player.tap(window + "/" + close);
            advance(kGlanceMs);
        }
    }

private:
    std::string partnerShots_;
    int partnerShotCount_ = 0;
};

// --- A present, a ranking and an achievement
// -------------------------------------------------------------------

class Fame : public LateLife {
protected:
    Fame() : LateLife("fame") {}

    void drawATimedPresent() {
        await("the first present", [&] { return screen.within("presentsIcon").shows("可领取"); });
        shot("present-ready");
        player.tap("presentsIcon");
        advance(kGlanceMs);
        shot("present-window");
        player.tap("presentsView/drawBtn");
        awaitText("恭喜您获得2个大蓝药包");
        shot("present-drawn");
    }

    void likeAPlayerInTheRankings() {
        player.tap("RankBtn");
        advance(kGlanceMs);
        await("the rankings", [&] { return screen.within("rankView/rankList").shows("剑无痕"); });
        shot("rankings");
        player.within("rankView/rankList").tapText("慕容紫嫣");
        advance(kGlanceMs);
        EXPECT_TRUE(screen.within("individualView").shows("慕容紫嫣"));
        player.tap("individualView/lovedButton");
        awaitText("评价成功");
        EXPECT_EQ(screen.textOf("individualView/lovedCount"), "1");
        shot("rankings-liked");
        player.tap("rankView/btnMyRank");
        awaitText("恭喜！您排在第");
        shot("rankings-own-place");
        player.tap("rankView/closeBtn");
        advance(kGlanceMs);
    }

    void claimAnAchievementsTreasure() {
        player.tap("AchievementBtn");
        advance(kGlanceMs);
        await("the achievements", [&] { return screen.has("achievementWindow"); });
        shot("achievements");
        player.within("achievementWindow").tapText("成就奖励");
        advance(kGlanceMs);
        player.within("treasure711").tapText("领取奖励");
        await("the treasure", [&] { return screen.within("treasure711").shows("已领取"); });
        EXPECT_EQ(standin::countItems(hero(), 30002), 1);
        shot("achievement-claimed");
        player.tap("achievementWindow/closeBtn");
        advance(kGlanceMs);
    }
};

TEST_F(Fame, AVeteranDrawsAPresentLikesAPlayerInTheRankingsAndClaimsAnAchievement) {
    growUp(role, 35, {16, 33});
    comeIn();
    drawATimedPresent();
    likeAPlayerInTheRankings();
    claimAnAchievementsTreasure();
}

// --- The hot spring and the demon tower
// ------------------------------------------------------------------------

class Pastimes : public LateLife {
protected:
    Pastimes() : LateLife("pastimes") {
        standIn.settings.leisure = true;
        // The spring's first half hour of the day.
        standIn.settings.clockShift = *standin::clockShiftTo("13:05", kStartTime);
        standIn.advanceTo(kStartTime);
    }

    void bathe() {
        await("the hot spring's invitation", [&] { return screen.has("hotspringEnterPage"); });
        shot("spring-invitation");
        player.tap("hotspringEnterPage/enterButton");
        await("the hot spring", [&] { return sceneOf(*this) == kSpring; });
        awaitScene();
        shot("spring");
        walkTo(*this, {33, 13});
        EXPECT_EQ(ownRole().HotspringStat(), 4) << "in the public pool";
        shot("spring-pool");
    }

    void gatherALotus() {
        const auto lotuses = screen.findAll<HotSpringLotus>();
        const auto near = std::ranges::find_if(lotuses, [](const auto& lotus) { return lotus->xx == 32; });
        ASSERT_NE(near, lotuses.end());
        const int copper = hero().record.z3a_lockCopper;
        player.tap(*near);
        awaitText("正在采集");
        shot("spring-gathering");
        await("the lotus", [&] { return hero().record.z3a_lockCopper == copper + 500; });
        advance(kGlanceMs);
        EXPECT_EQ(screen.findAll<HotSpringLotus>().size(), lotuses.size() - 1);
        shot("spring-gathered");
        talkTo(kSpringKeeper, "离开温泉", TilePoint{26, 29});
        await("the city", [&] { return sceneOf(*this) == kCity; });
        awaitScene();
    }

    void defendTheTower() {
        talkTo(kTowerKeeper, "单人诛魔阵");
        await("the tower's page", [&] { return screen.has("demonTowerSelectPage"); });
        shot("tower-page");
        EXPECT_FALSE(screen.has("demonTowerSelectPage/claimBlock")) << "a role never ranked has no reward";
        player.tap("demonTowerSelectPage/oneBoBtn");
        await("the tower", [&] { return screen.has("demonTowerPanel"); });
        awaitScene();
        shot("tower");
        if (screen.has("demonTowerCountdown")) {
            player.tap("demonTowerCountdown/ok");
        }
        player.tap("demonTowerPanel/tab1").tap("demonTowerPanel/guards/item2/use");
        awaitText("召唤1级术者成功");
        EXPECT_EQ(screen.textOf("demonTowerPanel/guards/mana"), "250");
        shot("tower-guard");
        player.tap("ExitDemonTower").tapText("是");
        await("the city", [&] { return sceneOf(*this) == kCity; });
        awaitScene();
        EXPECT_FALSE(screen.has("demonTowerPanel"));
    }
};

TEST_F(Pastimes, AVeteranGathersALotusInTheHotSpringAndDefendsTheDemonTower) {
    growUp(role, 40, {16, 37});
    comeIn();
    bathe();
    gatherALotus();
    defendTheTower();
}

// --- A date
// ----------------------------------------------------------------------------------------------------

class Courtship : public LateLife {
protected:
    Courtship() : LateLife("date") {}

    void inviteHer(HeadlessClient& her) {
        player.tapText("详情").tapText("仙侣情缘");
        advance(kGlanceMs);
        shot("quest");
        player.tapLink("13");
        advance(kGlanceMs);
        player.tap("taskView/closeBtn");
        await("the candidates", [&] { return screen.within("loveHaveDateView").shows("赵灵儿"); });
        shot("candidates");
        player.tap("loveHaveDateView/date1");
        awaitText("您的邀请已发出，请在此等待对方的回应！");

        await("her notice", [&] {
            return her.run([] {
                return static_cast<bool>(LayerManager::msgLayer()->getChildByName("loveRelationNotice"));
            });
        });
        tapNotice(her, "loveRelationNotice");
        shotOf(her, "invited");
        her.player.tap("loveInvitedView/love_i_like_btn");
    }

    void meetAtTheMatchmakers(HeadlessClient& her) {
        await("her answer",
              [&] { return static_cast<bool>(LayerManager::msgLayer()->getChildByName("loveSweetNotice")); });
        tapNotice(*this, "loveSweetNotice");
        ASSERT_TRUE(screen.within("loveAcceptView").shows("赵灵儿"));
        shot("accepted");
        player.tapLink("matchmaker");
        await("the matchmaker's garden",
              [&] { return sceneOf(*this) == kMatchmakersGarden && sceneOf(her) == kMatchmakersGarden; });
        awaitText("我是红娘夏苏湘");
        shot("matchmaker");
        // The date has begun: the matchmaker takes the quest back.
        player.within("dialogView").tapText("仙侣情缘");
        advance(kGlanceMs);
        player.within("dialogView").tapText("完成任务");
        advance(kGlanceMs);
        player.tapLink("gift1").tap("loveAcceptView/love_send_btn");
        awaitText("赠送礼物成功！");
        EXPECT_TRUE(screen.shows("鲜花绽放倒计时："));
        shot("gift");
    }

    void seeTheFlowersAndJudge(HeadlessClient& her) {
        await("the flower rain", [] { return FlowerEffect::getInstance().spawning(); });
        advance(1000);
        shot("flower-rain");
        shotOf(her, "flower-rain");
        await("the verdict's question", [&] {
            return static_cast<bool>(LayerManager::msgLayer()->getChildByName("loveRelationNotice")) ||
                   screen.has("loveEvaluateView");
        });
        if (!screen.has("loveEvaluateView")) {
            tapNotice(*this, "loveRelationNotice");
        }
        shot("verdict");
        player.tap("loveEvaluateView/verdict1").tap("loveEvaluateView/love_confirm_btn");
        advance(kGlanceMs);
        await("her verdict window", [&] { return her.screen.has("loveBeEvaluatedView"); });
        shotOf(her, "judged");
        her.player.tap("loveBeEvaluatedView/love_ensure_btn");
        advance(kGlanceMs);
    }
};

TEST_F(Courtship, TwoPlayersMeetAtTheMatchmakersUnderAFlowerRainAndJudgeTheDate) {
    growUp(role, 30, {16, 33});
    role.record.z3_tong = 100'000;
    ASSERT_EQ(standin::acceptQuest(role, kDatingQuest), kQuestSuccess);
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    growUp(bride, 30, {17, 33});
    comeIn();
    HeadlessClient& her = bringIn(bride);
    inviteHer(her);
    meetAtTheMatchmakers(her);
    // She came in by the road he took: she stands beside him, not on his tile under his figure and name, and
    // neither name runs into the other.
    EXPECT_FALSE(tileOf(*this) == tileOf(her));
    const auto namesMeet = [](HeadlessClient& client) {
        return client.run([] {
            std::vector<Rect> names;
            names.push_back(Scene::getInstance().role()->nameLayer->stageBounds());
            for (const auto& [id, other] : Scene::getInstance().PlayerDic()) {
                if (other != Scene::getInstance().role()) {
                    names.push_back(other->nameLayer->stageBounds());
                }
            }
            return names.size() == 2 && names[0].intersects(names[1]);
        });
    };
    EXPECT_FALSE(namesMeet(*this)) << "on his screen";
    EXPECT_FALSE(namesMeet(her)) << "on hers";
    seeTheFlowersAndJudge(her);
}

// --- An escort
// ------------------------------------------------------------------------------------------------

class Escort : public LateLife {
protected:
    Escort() : LateLife("escort") {}

    static bool seesACartOver(HeadlessClient& client, int playerId) {
        const Ref<korivan::Player> other = client.run([playerId]() -> Ref<korivan::Player> {
            Scene* const scene = Scene::existing();
            return scene != nullptr ? scene->getPlayerById(playerId) : nullptr;
        });
        return other && client.screen.within(other.as<DisplayObject>()).has("carried");
    }
};

// Whoever sees the escort sees the cart, both a player who stands by as it is taken and one who comes into
// the scene later; the cart goes when it is handed in.
TEST_F(Escort, TheCartIsSeenByThoseBesideAndThoseWhoComeLaterUntilItIsHandedIn) {
    growUp(role, 50, {11, 32});
    role.record.a_mapId = kVillage;
    role.record.z3_tong = 100'000;
    standin::Role& bystander = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    growUp(bystander, 40, {12, 32});
    bystander.record.a_mapId = kVillage;
    standin::Role& latecomer = addRole({.name = "白鹿仙", .career = 2, .sex = 1});
    growUp(latecomer, 40, {13, 32});
    latecomer.record.a_mapId = kVillage;
    comeIn();
    HeadlessClient& beside = bringIn(bystander);

    talkTo(kHeadEscort, "落霞岭运镖");
    player.within("dialogView").tapText("接受任务");
    advance(kGlanceMs);
    awaitText("运镖提示");
    player.tapText("确定");
    await("the cart", [&] { return standin::hasReceivedQuest(role, kEscortToTheRidge); });
    await("the cart seen beside", [&] { return seesACartOver(beside, role.id()); });
    shotOf(beside, "cart-beside");
    HeadlessClient& later = bringIn(latecomer);
    await("the cart seen by one who came later", [&] { return seesACartOver(later, role.id()); });
    shotOf(later, "cart-later");

    player.tapText("前往交镖处");
    await("the ridge's hand-in", [&] { return screen.has("dialogView") && sceneOf(*this) == kRidge; });
    player.within("dialogView").tapText("落霞岭运镖");
    advance(kGlanceMs);
    player.within("dialogView").tapText("完成任务");
    advance(kGlanceMs);
    EXPECT_FALSE(standin::hasReceivedQuest(role, kEscortToTheRidge));
    shot("handed-in");
}

// --- A wedding
// ------------------------------------------------------------------------------------------------

class Wedding : public LateLife {
protected:
    Wedding() : LateLife("wedding") {}

    /// The groom on `him` asks the bride on `her` into his team, and she says yes.
    void formATeamOfTwo(HeadlessClient& him, standin::Role& groom, HeadlessClient& her,
                        const std::string& brideName) {
        const Ref<korivan::Player> bride = figureOf(him, brideName);
        ASSERT_TRUE(bride);
        him.player.tap(bodyOf(bride));
        advance(kGlanceMs);
        him.player.tap(him.screen.get<PhaseView>()->getChildAt(0)).tapText("组队邀请");
        advance(kGlanceMs);
        await("her team notice", [&] { return her.screen.has<TeamNotification>(); });
        // The notice slides into its row first.
        advance(3000);
        her.player.tap(her.screen.get<TeamNotification>());
        her.advance(kGlanceMs);
        EXPECT_TRUE(her.screen.shows("邀请您加入TA的队伍，是否加入？"));
        shotOf(her, "team-invitation");
        her.player.tapText("是");
        await("the team of two", [&] { return standin::teammatesOf(groom).size() == 1; });
        advance(kGlanceMs);
    }
    void formATeamOfTwo(HeadlessClient& her) {
        formATeamOfTwo(*this, hero(), her, "赵灵儿");
        shot("team");
    }

    /// The groom proposes at the matchmaker's, she accepts, and he books the banquet in `slot`.
    void propose(HeadlessClient& him, standin::Role& groom, HeadlessClient& her, const std::string& brideName,
                 const std::string& slot) {
        // Friends as close as a proposal asks, as 999 roses make them.
        standin::Role* const bride = standIn.findRole(brideName);
        ASSERT_NE(bride, nullptr);
        standin::befriend(groom.server, groom.id(), bride->id());
        standin::setIntimacy(groom.server, groom.id(), bride->id(), 9000);
        // He sets out by the map for the tile below the matchmaker, wherever the city has him, walks up to
        // him and taps him again where another stood in the way.
        const TilePoint matchmakerAt = npcTile(kCity, kMatchmaker);
        if (!inReach(him, kMatchmaker)) {
            setOutFor(him, matchmakerAt + TilePoint{0, 2});
            await("the matchmaker within reach", [&] { return inReach(him, kMatchmaker); });
        }
        for (int tries = 0; tries < 3 && !him.screen.has("dialogView"); ++tries) {
            const Ref<NPC> matchmaker = npcOfType(him, kMatchmaker);
            ASSERT_TRUE(matchmaker && him.player.canReach(matchmaker));
            him.player.tap(matchmaker);
            him.advance(3000);
        }
        await("the matchmaker's talk", [&] { return him.screen.has("dialogView"); });
        const TilePoint at = tileOf(him);
        EXPECT_LE(std::max(std::abs(at.x - matchmakerAt.x), std::abs(at.y - matchmakerAt.y) / 2), 3)
            << "he talks to the matchmaker beside him, from (" << at.x << ", " << at.y << ")";
        him.player.within("dialogView").tapText("我要提亲");
        await("提亲成功！", [&] { return !him.screen.findByText("提亲成功！").empty(); });
        await("her proposal notice", [&] { return her.screen.has<MarryMsg>(); });
        advance(3000);
        her.player.tap(her.screen.get<MarryMsg>());
        shotOf(her, "proposal");
        her.player.tapText("愿意");
        await("the marriage", [&] { return groom.record.zd_peiou == brideName; });
        await("the banquet's slots", [&] { return him.screen.has("orderMarryView"); });
        him.player.tap("orderMarryView/marryKind2");
        him.player.within("orderMarryView/marrySlots").tapText(slot);
        him.player.tap("orderMarryView/orderMarryButton").tapText("确定");
        await("预定成功", [&] { return !him.screen.findByText("预定成功").empty(); });
    }
    void propose(HeadlessClient& her) {
        propose(*this, hero(), her, "赵灵儿", "18:00-18:30   可预约");
        shot("booked");
    }

    void holdTheBanquet(HeadlessClient& her) {
        await("the banquet", [&] { return screen.has("marryButton") && her.screen.has("marryButton"); });
        // The banquet's icon has just come onto the strip, and the icons beside it have moved along for it:
        // the couple tap it once they have seen it there.
        advance(1100);
        // Its notice calls the two in as it opens.
        for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
            client->advance(kGlanceMs);
            client->player.tap("enterMarryView/enterMarryButton");
        }
        await("the hall", [&] { return sceneOf(*this) == kHall && sceneOf(her) == kHall; });
        awaitScene();
        shot("hall");
        player.tap("marryHallIcon").tapLink("1");
        advance(kGlanceMs);
        player.tapText("开始拜堂");
        // While she has not answered yet, he is told to wait for her.
        advance(kGlanceMs);
        EXPECT_TRUE(screen.shows("对方还没准备好拜堂！请稍等！"));
        EXPECT_FALSE(MarryShow::getInstance().marrying);
        shot("waiting-for-her");
        her.player.tapText("开始拜堂");
        await("the ceremony", [] { return MarryShow::getInstance().marrying; });
        advance(15'000);
        shot("ceremony");
        await("the certificate",
              [&] { return screen.has("marryBookView") && her.screen.has("marryBookView"); });
        advance(2100);
        shot("certificate");
        shotOf(her, "certificate");
    }
};

// The groom sets out from the city's arrival, where she stands beside him.
TEST_F(Wedding, ATeamOfTwoIsMarriedByTheMatchmakerAndHoldsItsBanquet) {
    growUp(role, 30, role.server.state<standin::World>().plan.scenes.at(kCity).arrival);
    role.record.z3_tong = 600'000;
    role.record.z1_jin = 5000;
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    growUp(bride, 30, {15, 31});
    bride.record.z1_jin = 5000;
    comeIn();
    HeadlessClient& her = bringIn(bride);
    formATeamOfTwo(her);
    propose(her);
    holdTheBanquet(her);
}

// She logs out and in again while their banquet runs and he waits in the hall: its button comes back to her,
// she goes in and the two are wed. He logs in again once it is over, and comes back in the city.
TEST_F(Wedding, ABrideWhoLogsInAgainDuringHerBanquetFindsItsButtonAndIsWed) {
    growUp(role, 30, role.server.state<standin::World>().plan.scenes.at(kCity).arrival);
    role.record.z3_tong = 600'000;
    role.record.z1_jin = 5000;
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    growUp(bride, 30, {15, 31});
    comeIn();
    HeadlessClient& her = bringIn(bride);
    formATeamOfTwo(her);
    propose(her);
    await("his banquet button", [&] { return screen.has("marryButton"); });
    advance(kGlanceMs);
    player.tap("enterMarryView/enterMarryButton");
    await("the hall", [&] { return sceneOf(*this) == kHall; });

    her.restart();
    enterWorld(her, bride);
    await("her banquet button after the login", [&] { return her.screen.has("marryButton"); });
    her.advance(kGlanceMs);
    shotOf(her, "button-after-login");
    EXPECT_TRUE(her.screen.within("enterMarryView").shows("云无涯与赵灵儿的婚宴开始了")) << "it calls her in";
    her.player.tap("enterMarryView/enterMarryButton");
    await("her in the hall", [&] { return sceneOf(her) == kHall; });
    awaitScene();
    player.tap("marryHallIcon").tapLink("1");
    advance(kGlanceMs);
    player.tapText("开始拜堂");
    advance(kGlanceMs);
    EXPECT_TRUE(screen.findByText("对方不在婚宴场景内").empty());
    her.player.tapText("开始拜堂");
    await("the ceremony", [] { return MarryShow::getInstance().marrying; });

    advance(16 * 60'000);
    restart();
    enterWorld(*this, role);
    awaitScene();
    EXPECT_EQ(sceneOf(*this), kCity);
    EXPECT_EQ(role.sceneId(), kCity);
    shot("back-in-the-city");
}

// The hall holds one banquet at a time: a second couple whose banquet falls due while the first runs is
// announced when the first is over, and then both of them go in.
TEST_F(Wedding, ASecondCoupleIsAnnouncedOnceTheFirstBanquetIsOverAndEntersItsOwn) {
    growUp(role, 30, {18, 27});
    role.record.z3_tong = 600'000;
    role.record.z1_jin = 5000;
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    growUp(bride, 30, {20, 27});
    standin::Role& secondGroom = addRole({.name = "长孙光冠", .career = 1, .sex = 1});
    growUp(secondGroom, 30, {16, 29});
    secondGroom.record.z3_tong = 600'000;
    secondGroom.record.z1_jin = 5000;
    standin::Role& secondBride = addRole({.name = "荆近香", .career = 3, .sex = 2});
    growUp(secondBride, 30, {17, 31});
    comeIn();
    HeadlessClient& her = bringIn(bride);
    HeadlessClient& him2 = bringIn(secondGroom);
    HeadlessClient& her2 = bringIn(secondBride);
    formATeamOfTwo(her);
    propose(her);
    await("the first banquet", [&] { return screen.has("marryButton") && him2.screen.has("marryButton"); });
    formATeamOfTwo(him2, secondGroom, her2, "荆近香");
    propose(him2, secondGroom, her2, "荆近香", "18:30-19:00   可预约");

    // Long past the second booking's hour, the first couple still hold the hall, and what everyone is told
    // of is their banquet.
    advance(60'000);
    const auto announced = [](HeadlessClient& client, std::string_view couple) {
        client.player.tap("marryButton");
        client.advance(kGlanceMs);
        const bool named = client.screen.within("enterMarryView").shows(couple);
        client.player.tap("marryButton");
        client.advance(kGlanceMs);
        return named;
    };
    EXPECT_TRUE(announced(him2, "云无涯与赵灵儿的婚宴开始了"));
    EXPECT_TRUE(announced(her2, "云无涯与赵灵儿的婚宴开始了"));
    shotOf(him2, "first-banquet-still-on");

    // The first banquet lasts its quarter of an hour; the second is announced as it ends, and its notice
    // calls the two in.
    advance(15 * 60'000);
    for (HeadlessClient* client : {&him2, &her2}) {
        client->advance(kGlanceMs);
        EXPECT_TRUE(client->screen.within("enterMarryView").shows("长孙光冠与荆近香的婚宴开始了"));
        shotOf(*client, "own-banquet");
        client->player.tap("enterMarryView/enterMarryButton");
    }
    await("the second couple in the hall", [&] { return sceneOf(him2) == kHall && sceneOf(her2) == kHall; });
    EXPECT_TRUE(him2.screen.findByText("很遗憾！您没有收到邀请，不能参加这场婚礼！").empty());
    shotOf(her2, "in-the-hall");
}

// --- An arena duel
// ---------------------------------------------------------------------------------------------

class Duel : public LateLife {
protected:
    Duel() : LateLife("arena") {}
};

TEST_F(Duel, TwoPlayersFightAnArenaDuelToItsResult) {
    growUp(role, 40, {16, 33});
    standin::Role& rival = addRole({.name = "林月如", .career = 2, .sex = 2});
    growUp(rival, 40, {18, 33});
    comeIn();
    HeadlessClient& her = bringIn(rival);
    her.player.tap("ArenaEntranceIcon");
    her.settle();
    her.player.tap("arenaLobby/close");

    player.tap("ArenaEntranceIcon");
    await("the lobby", [&] { return screen.has("arenaLobby"); });
    shot("lobby");
    EXPECT_EQ(screen.textOf("arenaLobby/card0/name"), "林月如");
    player.tap("arenaLobby/card0");
    await("her prompt", [&] { return her.screen.has("arenaChallengePrompt"); });
    shotOf(her, "challenged");
    her.player.tap("arenaChallengePrompt/inPerson");
    await("the duel", [&] { return screen.has("duelBar") && !screen.has("arenaInputMask"); });
    advance(5000);
    shot("duel");
    shotOf(her, "duel");
    await("the result", [&] { return screen.has("arenaResult") && her.screen.has("arenaResult"); });
    shot("result");
    player.tap("arenaResult/lobbyButton");
    her.player.tap("arenaResult/leaveButton");
    await("the way back", [&] { return sceneOf(*this) == kCity && sceneOf(her) == kCity; });
    awaitScene();
    EXPECT_TRUE(screen.within("arenaLobby/reports").shows("[林月如]"));
    shot("report");
}

// --- A guild war
// -----------------------------------------------------------------------------------------------

class GuildWar : public LateLife {
protected:
    GuildWar() : LateLife("guild-war") {
        standIn.settings.wars = true;
        // Two minutes before the evening's battle, which begins at 20:35 for every guild signed up, on an
        // evening of the god-evil event, whose icon and invitation come at 20:35 as well.
        standIn.settings.clockShift = *standin::clockShiftTo("Fri,20:33", kStartTime);
        standIn.advanceTo(kStartTime);
    }

    void leadAGuild() {
        standin::Guild& guild = standin::guildsOf(standIn).guilds[1];
        guild = {.id = 1, .name = "天道", .level = 3, .money = 200000};
        guild.members.push_back({.id = role.id(), .duty = 1});
        standin::setMembership(role, &guild, 1);
        role.record.y0_bangName = "天道";
    }

    /// A second guild, 烈焰, led by `chief`.
    void leadARival(standin::Role& chief) {
        standin::Guild& guild = standin::guildsOf(standIn).guilds[2];
        guild = {.id = 2, .name = "烈焰", .level = 3, .money = 200000};
        guild.members.push_back({.id = chief.id(), .duty = 1});
        standin::setMembership(chief, &guild, 2);
        chief.record.y0_bangName = "烈焰";
    }

    void closeTheOtherWars(HeadlessClient& client) {
        closeIfShown(client, "godEvilFightingEnterPage", "closeBtn");
        closeIfShown(client, "siegeIntroView", "closeBtn");
    }
    void closeTheOtherWars() { closeTheOtherWars(*this); }

    void signUp(HeadlessClient& client) {
        // It takes its turn after the god-evil event's and the siege's invitations, which the chief puts
        // aside.
        await("the sign-up", [&] {
            closeTheOtherWars(client);
            return client.screen.has("battlegroundSignupView");
        });
        client.advance(1500);
        client.player.tap("battlegroundSignupView/signup").tapText("是");
        await("报名成功", [&] { return client.screen.shows("报名成功"); });
        closeTheOtherWars(client);
    }
    void signUp() {
        signUp(*this);
        shot("signed-up");
    }

    void enterAndCarryAFlag() {
        awaitText("帮派之战已经开始，是否立即进入？");
        shot("started");
        player.tapText("是");
        await("the war map", [&] { return sceneOf(*this) == kWarMap; });
        awaitScene();
        closeTheOtherWars();
        shot("war-map");
        for (const int boss : {1, 2, 3}) {
            slay(boss);
        }
        await("the flags", [&] { return player.canReach("battlegroundInfoPanel/whiteFlag"); });
        advance(kGlanceMs);
        shot("flags");
        player.tap("battlegroundInfoPanel/whiteFlag");
        await("the white flag", [&] { return ownRole().isDart == kCarriesWhiteFlag; });
        shot("flag");
        player.tap("battlegroundInfoPanel/publicStronghold");
        await("the ranks", [&] { return screen.has("battlegroundRankView/leave"); });
        EXPECT_TRUE(screen.within("battlegroundRankView").shows("天道"));
        shot("won");
        player.tap("battlegroundRankView/leave");
        await("the city", [&] { return sceneOf(*this) == kCity; });
        awaitScene();
    }

    /// Walks to a boss by its button in the boss panel and fights it until it falls.
    void slay(int boss) {
        const auto standing = [&] {
            for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
                if (monster->monsterVo->typeId == kFirstBoss + boss - 1 && player.canReach(monster)) {
                    return monster;
                }
            }
            return Ref<Monster>();
        };
        player.tap(fmt::format("battlegroundBossPanel/boss{}", boss));
        // Once the walk that the panel began has ended beside him, and the screen has come to rest.
        await(fmt::format("boss {} in reach", boss),
              [&] { return standing() && !Scene::getInstance().role()->isMoving(); });
        advance(kGlanceMs);
        const Ref<Monster> monster = standing();
        // On what of it shows: a boss that stands low on the screen has its feet by the bottom bar's buttons.
        player.tap(monster);
        shot(fmt::format("boss-{}", boss));
        await(fmt::format("the fall of boss {}", boss), [&] { return monster->hp() <= 0; });
        advance(kGlanceMs);
    }

    void claimTheAward() {
        talkTo(kWarEnvoy, "领取帮战奖励");
        awaitText("获得经验: 50000, 获得灵力: 2000");
        shot("award");
    }

    void enter(HeadlessClient& client) {
        client.player.tapText("是");
        await("the war map", [&] { return sceneOf(client) == kWarMap; });
    }
};

TEST_F(GuildWar, AGuildChiefSignsUpCarriesAFlagToVictoryAndClaimsTheAward) {
    growUp(role, 40, {26, 47});
    // Hardened by the years: enough to stand against the three bosses of the war map one after another.
    role.record.e_hp = role.record.f_hp_lim = 3000;
    role.record.o0_maxAttack = 200;
    role.record.o1_minAttack = 150;
    leadAGuild();
    comeIn();
    signUp();
    enterAndCarryAFlag();
    claimTheAward();
}

// Two guilds sign up before the battle, the war opens for both at 20:35, and their chiefs meet and fight on
// 茎荒; the war's result names both guilds, and both chiefs are rewarded.
TEST_F(GuildWar, TwoGuildsSignUpMeetOnTheWarMapAtTheBattleTimeAndAreBothRewarded) {
    growUp(role, 40, {26, 47});
    role.record.e_hp = role.record.f_hp_lim = 3000;
    role.record.o0_maxAttack = 200;
    role.record.o1_minAttack = 150;
    standin::Role& rival = addRole({.name = "林月如", .career = 2, .sex = 2});
    growUp(rival, 40, {26, 49});
    rival.record.e_hp = rival.record.f_hp_lim = 3000;
    leadAGuild();
    leadARival(rival);
    comeIn();
    HeadlessClient& her = bringIn(rival);
    signUp();
    signUp(her);
    shotOf(her, "signed-up");
    EXPECT_EQ(standin::guildsOf(standIn).guilds[2].money, 100000) << "her guild paid the fee as well";
    EXPECT_FALSE(screen.shows("帮派之战已经开始，是否立即进入？")) << "before 20:35";

    talkTo(kWarEnvoy, "查看报名帮派");
    await("the list", [&] { return screen.has("battlegroundListView"); });
    EXPECT_TRUE(screen.within("battlegroundListView").shows("天道"));
    EXPECT_TRUE(screen.within("battlegroundListView").shows("烈焰"));
    shot("list");
    player.tap("battlegroundListView/closeBtn");

    await("the war for both", [&] {
        return screen.shows("帮派之战已经开始，是否立即进入？") &&
               her.screen.shows("帮派之战已经开始，是否立即进入？");
    });
    shot("started");
    enter(*this);
    enter(her);
    awaitScene();
    closeTheOtherWars();
    closeTheOtherWars(her);
    await("her on the war map",
          [&] { return run([&] { return Scene::getInstance().getPlayerById(rival.id()) != nullptr; }); });
    shot("met");
    shotOf(her, "met");

    // He strikes her: 茎荒 is a place of war.
    role.record.zb_pkMode = 2;
    run([&] { Scene::getInstance().roleAttackPlayerID(rival.id()); });
    await("his blow at her", [&] { return rival.record.e_hp < 3000; });
    shot("fight");

    for (const int boss : {1, 2, 3}) {
        slay(boss);
    }
    await("the flags", [&] { return player.canReach("battlegroundInfoPanel/whiteFlag"); });
    advance(kGlanceMs);
    player.tap("battlegroundInfoPanel/whiteFlag");
    await("the white flag", [&] { return ownRole().isDart == kCarriesWhiteFlag; });
    player.tap("battlegroundInfoPanel/publicStronghold");
    await("the ranks for both", [&] {
        return screen.has("battlegroundRankView/leave") && her.screen.has("battlegroundRankView/leave");
    });
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        EXPECT_TRUE(client->screen.within("battlegroundRankView").shows("天道"));
        EXPECT_TRUE(client->screen.within("battlegroundRankView").shows("烈焰")) << "the guild that lost too";
    }
    shot("won");
    shotOf(her, "lost");
    player.tap("battlegroundRankView/leave");
    her.player.tap("battlegroundRankView/leave");
    await("the city", [&] { return sceneOf(*this) == kCity && sceneOf(her) == kCity; });
    awaitScene();
    claimTheAward();
    talkTo(her, kWarEnvoy, "领取帮战奖励");
    await("her award", [&] { return her.screen.shows("获得经验: 50000, 获得灵力: 2000"); });
    shotOf(her, "award");
}

// --- The battlefield
// -------------------------------------------------------------------------------------------

class Battlefield : public LateLife {
protected:
    Battlefield() : LateLife("battlefield") { standIn.settings.battlefield = true; }

    void signUpAndEnter() {
        await("the battlefield's sign-up", [&] { return screen.has("sportEnterWindow"); });
        shot("sign-up");
        player.tap("sportEnterWindow/signUp");
        awaitText("战场已经开启，您是否现在进入？");
        player.tapText("进入战场");
        await("the field", [&] { return hero().sceneId() == standin::kBattlefieldScene; });
        awaitScene();
        shot("field");
    }

    /// A standing fighter of the other camp near the role, whom a finger can reach on the screen.
    Ref<korivan::Player> foeInReach() const {
        constexpr int kNear = 6;
        const TilePoint own = TileUtil::tileOf(Scene::getInstance().role()->position());
        for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
            const Ref<PlayerBaseVo> vo = actor->playerVo;
            const TilePoint at = TileUtil::tileOf(actor->position());
            const bool isNear = std::max(std::abs(at.x - own.x), std::abs(at.y - own.y)) <= kNear;
            if (vo && vo->id != ownRole().id && vo->PKgroup() != ownRole().PKgroup() && vo->hp() > 0 &&
                isNear && player.canReach(actor) && Rect(0, 0, 700, 380).contains(bodyOf(actor))) {
                return actor;
            }
        }
        return nullptr;
    }

    /// Waits for full rage, taps a fighter of the other camp in sight and presses the rage skill, which takes
    /// half its health; blows take the rest.
    void killWithRage() {
        await("the rage skill", [&] { return screen.has("sportSkillBar"); });
        advance(9000);
        await("a foe in sight", [&] { return static_cast<bool>(foeInReach()); });
        const Ref<korivan::Player> target = foeInReach();
        const int kills = ownKills();
        // Where the battle's panels leave it in sight.
        player.tap(target);
        advance(400);
        player.press("sportSkillBar/_txt").release();
        await("the rage's blow at " + target->playerVo->name(),
              [&] { return target->playerVo->hp() < target->playerVo->maxHp(); });
        if (target->playerVo->hp() > 0) {
            Scene::getInstance().roleAttackPlayerID(target->playerVo->id);
        }
        await("the kill of " + target->playerVo->name(), [&] { return ownKills() > kills; });
    }

    /// As the battlefield's own ranking counts them.
    static int ownKills() {
        for (const SportRankEntry& entry : GymkhanaManager::getInstance().rankList()) {
            if (entry.id == ownRole().id) {
                return entry.kill;
            }
        }
        return 0;
    }

    void fightToTheEnd() {
        killWithRage();
        shot("kill");
        killWithRage();
        killWithRage();
        await("the end ranking", [&] { return screen.has("sportHeroWindow"); });
        shot("ranking");
        player.tap("sportHeroWindow/leaveBattlefield");
        await("the way out", [&] { return hero().sceneId() != standin::kBattlefieldScene; });
        awaitScene();
    }

    void claimThePrize() {
        if (screen.has("sportEnterWindow")) {
            shot("sign-up-again");
            player.within("sportEnterWindow").tapText("暂不报名");
            advance(kGlanceMs);
        }
        talkTo(kBattleGod, "战场排行", npcTile(kCity, kBattleGod) + TilePoint{0, 2});
        await("the battlefield window", [&] { return screen.has("sportWindow"); });
        shot("window");
        player.tap("sportWindow/prizeGymkBtn");
        awaitText("领取成功");
        // As many packs as the prize boxes give the place: 8 for the first, 6, 4, then 3 down to 1.
        constexpr std::array kPacksByPlace{8, 6, 4, 3, 3, 3, 2, 2, 1, 1};
        const int place = GymkhanaManager::getInstance().playerRank;
        ASSERT_TRUE(place >= 1 && place <= 10) << place;
        EXPECT_EQ(standin::countItems(hero(), 31301), kPacksByPlace.at(static_cast<std::size_t>(place - 1)));
        shot("prize");
    }
};

TEST_F(Battlefield, AFighterKillsThreeWithTheRageSkillAndClaimsThePrize) {
    growUp(role, 40, {20, 39});
    role.record.z3_tong = 5000;
    comeIn();
    signUpAndEnter();
    fightToTheEnd();
    claimThePrize();
}

// --- A trip to the event server and home
// -----------------------------------------------------------------------

class League : public LateLife {
protected:
    League() : LateLife("league") {}

    void signUpAndHop() {
        // He waits down the road south, out of sight of the square.
        talkTo(kLeagueOfficer, "Korivan大会", TilePoint{18, 52});
        await("the league's window", [&] { return screen.has("serverGymkView"); });
        player.tap("serverGymkView/index1");
        player.tap("serverGymkRegist/regist");
        awaitText("目前已报名人数：8");
        shot("sign-up");
        player.tapText("确定");
        awaitText("Korivan大会即将开始，马上进入？");
        player.tapText("是");
        await("the event server", [&] { return standin::siteOf(hero()) == standin::Site::kEvent; });
        await("the rest area", [&] { return sceneOf(*this) == kLeagueRest; });
        awaitScene();
        EXPECT_TRUE(ServerGymkManager::getInstance().shielded());
        shot("rest-area");
    }

    void fightARoundAndGoHome() {
        await("the battle field", [&] { return sceneOf(*this) == kLeagueField; });
        awaitScene();
        shot("battle");
        await("the result", [&] { return screen.has("resultView"); });
        shot("result");
        player.tap("resultView/backToRest");
        awaitText("本届Korivan大会的全部场次的赛事已经结束，是否返回原服？");
        player.tapText("是");
        await("home", [&] { return standin::siteOf(hero()) == standin::Site::kHome; });
        await("the city", [&] { return sceneOf(*this) == kCity; });
        awaitScene();
        EXPECT_FALSE(ServerGymkManager::getInstance().shielded());
        shot("home");
    }
};

TEST_F(League, AChampionHopsToTheEventServerForARoundOfTheLeagueAndComesHome) {
    growUp(role, 55, {14, 35});
    comeIn();
    signUpAndHop();
    fightARoundAndGoHome();
}

// --- Two spectators of the championship
// ------------------------------------------------------------------------

class ChampionshipSpectators : public LateLife {
protected:
    ChampionshipSpectators() : LateLife("championship") {
        // Three minutes into the day's round of the last 32, whose bouts begin at 16:00, 16:05 and 16:10.
        standIn.settings.clockShift = *standin::clockShiftTo("Tue,16:03", kStartTime);
        standIn.advanceTo(kStartTime);
    }

    static std::string watchCount(HeadlessClient& client) {
        return client.screen.textOf("singleFightingView/watchCountdown");
    }

    /// From the strip's 比赛 into the rest area, which closes the window, and its notice read, to watch.
    void enterToWatch(HeadlessClient& client) {
        client.player.tap("serGymkIcon");
        advance(kGlanceMs);
        client.player.tap("serGymkSingleView/index6");
        await("the rest area", [&] { return sceneOf(client) == kChampionshipRest; });
        awaitScene();
        if (client.screen.has("registSGView")) {
            client.player.tap("registSGView/gotIt");
        }
        advance(kGlanceMs);
        EXPECT_TRUE(client.screen.within("singleFightingView").shows("观战模式"));
    }

    /// 查看面板, the eye of a match, 选择观战.
    void choose(HeadlessClient& client, const std::string& match, const std::string& firstPlayer) {
        client.player.tap("singleFightingView/watchBtn");
        advance(kGlanceMs);
        client.player.tap("serGymkSingleView/watch" + match);
        advance(kGlanceMs);
        EXPECT_EQ(client.screen.textOf("watchGameView/player1Name"), firstPlayer);
        client.player.tap("watchGameView/chooseWatch");
        advance(300);
        EXPECT_TRUE(client.screen.shows("选择观战成功，请等待比赛开始"));
        EXPECT_FALSE(client.screen.has("serGymkSingleView"));
    }

    /// In a court of its own the spectator sees the two on the duel bar, both struck, and no other
    /// spectator; afterwards it waits in the rest area for the next bout.
    void watch(HeadlessClient& client, const std::string& left, const std::string& right,
               const std::string& otherSpectator) {
        await("the court", [&] { return sceneOf(client) == kChampionshipArena; });
        advance(kGlanceMs);
        EXPECT_EQ(client.screen.textOf("duelBar/__playerNameTxt"), left);
        EXPECT_EQ(client.screen.textOf("duelBar/__challengerNameTxt"), right);
        await("both fighters struck", [&] {
            return client.screen.textOf("duelBar/_leftBloodValueTxt") != "6000/6000" &&
                   client.screen.textOf("duelBar/_rightBloodValueTxt") != "6000/6000";
        });
        EXPECT_FALSE(figureOf(client, otherSpectator)) << "each watches in a court of its own";
        shotOf(client, "bout-" + left);
        await("the rest area again", [&] { return sceneOf(client) == kChampionshipRest; });
        advance(kGlanceMs);
        EXPECT_TRUE(client.screen.within("singleFightingView").shows("观战模式"));
        EXPECT_NE(watchCount(client), kCountOver) << "counting to the next bout";
    }

    static constexpr int kChampionshipRest = 730;
    static constexpr int kChampionshipArena = 740;
    static constexpr const char* kCountOver = "离比赛开始还有：00:00:00";
};

// Two roles without a match of their own watch the last 32 from the rest area: one chooses a match before
// the second bout and is taken to it as it begins; the other chooses only once that bout has begun, is told
// how long the next one is away, and is taken to it then.
TEST_F(ChampionshipSpectators, TwoWatchTheirChosenMatchesEachAsItsBoutBegins) {
    growUp(role, 65, {14, 35});
    standin::Role& her = addRole({.name = "独孤小阳", .career = 2, .sex = 2});
    growUp(her, 65, {15, 35});
    comeIn();
    HeadlessClient& other = bringIn(her);
    enterToWatch(*this);
    enterToWatch(other);
    EXPECT_TRUE(figureOf(*this, "独孤小阳")) << "the rest area holds both";
    shot("rest-area");

    choose(*this, "300", "天罡选手11");
    EXPECT_NE(watchCount(*this), kCountOver);
    await("his court", [&] { return sceneOf(*this) == kChampionshipArena; });
    // She waited in the rest area while his bout began: her count goes on to the next one.
    advance(2000);
    EXPECT_EQ(sceneOf(other), kChampionshipRest);
    EXPECT_NE(watchCount(other), kCountOver);
    choose(other, "301", "天罡选手12");
    EXPECT_NE(watchCount(other), kCountOver) << "the chosen bout is five minutes away";
    shotOf(other, "chosen-late");

    watch(*this, "天罡选手11", "天罡选手18", "独孤小阳");
    shot("back-in-the-rest-area");
    advance(60'000);
    watch(other, "天罡选手12", "天罡选手17", kHero);
}

/// Two players who start as veterans of one level, each on a client of their own.
class Veterans : public LateLife {
protected:
    Veterans() : LateLife("veterans") {}
};

// A client may enter with the role it has just made before the stand-in's clock next moves. That role is
// grown up already, so that it finds the strip that the next one of its level finds: the demon sealing from
// 48 and the god-evil event from 37, in the event's hour.
TEST_F(Veterans, TwoOfOneLevelFindTheSameIconsOnTheStrip) {
    standIn.settings.clockShift = *standin::clockShiftTo("Fri,20:40", kStartTime);
    standIn.advanceTo(kStartTime);
    standIn.settings.veteranLevel = 65;
    standIn.settings.wars = true;
    standin::Role& first = addRole({.name = "司马万悔", .career = 1, .sex = 1});
    const std::function<void()> pump = network.onPump;
    network.onPump = [&pump, &first] {
        if (first.isOnline()) {
            pump();
        }
    };
    HeadlessClient& quick = addPlayer(first);
    network.onPump = pump;
    standin::Role& second = addRole({.name = "独孤小阳", .career = 2, .sex = 2});
    HeadlessClient& other = bringIn(second);
    advance(3000);

    for (HeadlessClient* client : {&quick, &other}) {
        EXPECT_EQ(client->run([] { return ownRole().lev(); }), 65);
        EXPECT_TRUE(client->screen.has("PkTuLong_Btn")) << "镇妖";
        EXPECT_TRUE(client->screen.has("godEvilFightingIcon")) << "诛魔";
        // The event's invitation comes with its icon.
        if (client->screen.shows("暂不进入")) {
            client->player.tapText("暂不进入");
        }
    }
    advance(kGlanceMs);
    shotOf(quick, "first");
    shotOf(other, "second");
}

} // namespace
} // namespace korivan::test
