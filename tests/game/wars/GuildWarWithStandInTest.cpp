#include "core/GameDispatcher.hpp"
#include "game/actors/BattlegroundFlag.hpp"
#include "game/actors/BattlegroundFlagReceiver.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/dialog/events.hpp"
#include "game/map/MonsterVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/wars/GodEvilFightingController.hpp"
#include "game/wars/SiegeBattleController.hpp"
#include "game/wars/events.hpp"
#include "game/wars/guildWarTiles.hpp"
#include "game/wars/view/BattlegroundInfoPanel.hpp"
#include "game/wars/view/SiegeIntroView.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/everyActivity.hpp"
#include "harness/hudCover.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/world/World.hpp"
#include "standin/world/Zone.hpp"
#include "ui/StageProxy.hpp"

namespace korivan::test {
namespace {

constexpr int kEnvoy = 21400;
constexpr int kWarMap = 520;
constexpr int kCarriesWhiteFlag = 8;
constexpr int kCarriesGreenFlag = 9;

/// The server's clock a minute before the evening's battle, unless a test sets another.
class GuildWarAgainstStandIn : public WithStandIn {
protected:
    explicit GuildWarAgainstStandIn(std::string_view clock = "20:34")
        : WithStandIn(*standin::clockShiftTo(clock, kStartTime)) {
        standIn.settings.wars = true;
        role.record.j_level = 40;
        role.record.a_mapId = 300;
        role.record.b_x = 26;
        role.record.c_y = 47;
        role.record.y0_bangName = "天道";
    }
    void talkTo(int npc, std::string_view answer) {
        advance(600);
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, npc);
        settle();
        player.within("dialogView").tapText(std::string(answer));
        settle();
    }
    void leadAGuild() {
        standin::Guild& guild = standin::guildsOf(standIn).guilds[1];
        guild = {.id = 1, .name = "天道", .level = 3, .money = 200000};
        guild.members.push_back({.id = role.id(), .duty = 1});
        standin::setMembership(role, &guild, 1);
    }
    /// The god-evil event and the siege announce themselves too.
    void closeOtherEvents() {
        GodEvilFightingController::getInstance().setEnterPagePop(false);
        SiegeBattleController::getInstance().introView().setIsPop(false);
    }
};

TEST_F(GuildWarAgainstStandIn, AGuildSignsUpEntersAndWinsByCarryingAFlag) {
    leadAGuild();
    // It waits its turn behind the god-evil event's and the siege's invitations.
    ASSERT_TRUE(advanceUntil([&] {
        closeOtherEvents();
        return screen.has("battlegroundSignupView");
    })) << "39029 opens it";
    advance(1500);
    closeOtherEvents();
    EXPECT_TRUE(screen.has("battlegroundIcon"));
    screen.shot("guildwar-standin-signup");
    player.tap("battlegroundSignupView/signup");
    EXPECT_TRUE(screen.shows("是否报名参加帮派之战，报名成功后将扣除100000帮派资金。"));
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("报名成功"));
    EXPECT_FALSE(screen.has("battlegroundSignupView"));

    talkTo(kEnvoy, "查看报名帮派");
    ASSERT_TRUE(screen.has("battlegroundListView"));
    EXPECT_TRUE(screen.within("battlegroundListView").shows("天道"));
    screen.shot("guildwar-standin-list");
    player.tap("battlegroundListView/closeBtn");
    talkTo(kEnvoy, "帮派之战规则");
    ASSERT_TRUE(screen.has("battlegroundDescriptionView"));
    EXPECT_TRUE(screen.shows("2、报名需要10万帮派资金，且帮派等级须达到3级。"));
    screen.shot("guildwar-standin-rules");
    player.tap("battlegroundDescriptionView/closeBtn");

    EXPECT_FALSE(screen.shows("帮派之战已经开始，是否立即进入？")) << "the sign-up waits for 20:35";
    ASSERT_TRUE(advanceUntil([&] { return screen.shows("帮派之战已经开始，是否立即进入？"); }, 70'000))
        << "the war begins at 20:35 for the guilds signed up";
    player.tapText("是");
    ASSERT_TRUE(advanceUntil([&] { return role.sceneId() == kWarMap; }));
    ASSERT_TRUE(advanceUntil([&] { return screen.has("battlegroundBossPanel"); }));
    closeOtherEvents();
    EXPECT_TRUE(screen.has("battlegroundRecordsPanel"));

    GameDispatcher::getInstance().dispatchEvent(EventName::BATTLEGROUND_AUTO_TAKE_FLAG, 1);
    ASSERT_TRUE(advanceUntil([&] { return ownRole().isDart == kCarriesWhiteFlag; }, 60'000))
        << "the role walks to the white flag, opens it for 5 s and carries it";
    screen.shot("guildwar-standin-flag");

    GameDispatcher::getInstance().dispatchEvent(EventName::BATTLEGROUND_AUTO_TURN_IN, 2);
    ASSERT_TRUE(advanceUntil([&] { return screen.has("battlegroundRankView/leave"); }, 90'000))
        << "the flag handed in at the public stronghold wins the war";
    EXPECT_TRUE(screen.within("battlegroundRankView").shows("天道"));
    EXPECT_TRUE(screen.within("battlegroundRecordsPanel").shows("50"));
    screen.shot("guildwar-standin-ranks");
    player.tap("battlegroundRankView/leave");
    ASSERT_TRUE(advanceUntil([&] { return role.sceneId() == 300; }));
    advance(1000);
    EXPECT_FALSE(screen.has("battlegroundRankView"));
    EXPECT_FALSE(screen.has("battlegroundRecordsPanel"));
    EXPECT_EQ(ownRole().isDart, 0);

    talkTo(kEnvoy, "功勋商店");
    ASSERT_TRUE(advanceUntil([&] { return screen.has("battlegroundShopWindow"); }));
    EXPECT_TRUE(screen.within("battlegroundShopWindow").shows("350"));
    screen.shot("guildwar-standin-shop");
    player.tap("battlegroundShopWindow/closeBtn");
    const int levelBefore = role.record.j_level;
    const int experienceBefore = role.record.k_exp;
    const int spiritBefore = standin::spiritOf(role);
    talkTo(kEnvoy, "领取帮战奖励");
    EXPECT_TRUE(screen.shows("获得经验: 50000, 获得灵力: 2000"));
    EXPECT_TRUE(role.record.j_level > levelBefore || role.record.k_exp == experienceBefore + 50'000)
        << "the experience that the award names is paid";
    EXPECT_GE(RoleManager::getInstance().roleInfo->lingli(), spiritBefore + 2000)
        << "and so is the spirit power, as the player sees it";
}

// Past the bosses, the player taps the words beside the strongholds, as players do: the advanced stronghold
// is taken for the guild and the flag carried to the public stronghold is handed in, each for merit that the
// records and a notice tell. The words took no tap before: the panel under them swallowed it, and the role
// stood at its flag place with the flag. Where the role hands in at the public stronghold, the stronghold and
// its name stand clear of the HUD and of the war's panels: in the map's south-east corner, where the camera
// stopped, it lay under the potions and its name under 在线礼.
class GuildWarStrongholds : public GuildWarAgainstStandIn, public testing::WithParamInterface<WindowSize> {
protected:
    /// The role's guild signs up at the sign-up's invitation, and the role goes in when the war begins.
    void signUpAndGoIn() {
        leadAGuild();
        ASSERT_TRUE(advanceUntil([&] {
            closeOtherEvents();
            return screen.has("battlegroundSignupView");
        }));
        advance(1500);
        closeOtherEvents();
        player.tap("battlegroundSignupView/signup").tapText("是");
        ASSERT_TRUE(advanceUntil([&] { return screen.shows("帮派之战已经开始，是否立即进入？"); }, 70'000));
        player.tapText("是");
        ASSERT_TRUE(advanceUntil([&] { return screen.has("battlegroundBossPanel"); }));
        closeOtherEvents();
    }
    /// A veteran past the village's first quests, whose hints stand in the middle of the screen, under the
    /// strip of a login: the battlefield's and the leisure's icons stand on its two lines with the wars'.
    void asAVeteranUnderTheStripOfALogin() {
        for (int id = 10001; id <= 10009; ++id) {
            standin::acceptQuest(role, id);
            standin::meetQuestTargets(role, id);
            standin::handInQuest(role, id);
        }
        role.record.j_level = 45;
        standIn.settings.battlefield = true;
        standIn.settings.leisure = true;
    }
    /// The stronghold or the flag on `tile`, with its name, stands clear of the HUD and the war's panels, and
    /// the role that came up to it too, with its own.
    template <typename Site>
    void expectInSight(TilePoint tile, const std::string& when) {
        SCOPED_TRACE(when);
        Ref<Site> site;
        for (const Ref<Site>& each : screen.findAll<Site>()) {
            if (each->xx == tile.x && each->yy == tile.y) {
                site = each;
            }
        }
        ASSERT_TRUE(site) << "nothing in sight at " << tile.x << ", " << tile.y;
        const Ref<korivan::Player> own = Scene::getInstance().role();
        ASSERT_TRUE(own);
        expectClear(*site, {site, site->nameLayer});
        expectClear(*own, {own->bodyLayer, own->nameLayer});
        // Nor does the site's name lie on the role's own, as "公用据点" did on its guild line.
        if (site->nameLayer->numChildren() > 0) {
            const Rect name = site->nameLayer->stageBounds();
            const Rect mine = own->nameLayer->stageBounds();
            EXPECT_FALSE(name.intersects(mine)) << fmt::format(
                "the site's name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies on the role's at ({:.0f}, {:.0f}) to "
                "({:.0f}, {:.0f})",
                name.x, name.y, name.right(), name.bottom(), mine.x, mine.y, mine.right(), mine.bottom());
        }
    }
    /// The role has walked up to `tile`, as near as `reach`, and stands there.
    static bool standsBeside(TilePoint tile, int reach = 2) {
        const std::optional<TilePoint> at = SceneManager::getInstance().roleTilePos();
        const Ref<korivan::Player> own = Scene::getInstance().role();
        return at && own && !own->isMoving() && std::abs(at->x - tile.x) <= reach &&
               std::abs(at->y - tile.y) <= reach;
    }
    /// Takes the flag at `tile` by the info panel's `icon`, as `carried` shows, and stays by its place.
    void takeTheFlagAndStay(const std::string& icon, TilePoint tile, int carried) {
        ASSERT_NO_FATAL_FAILURE(signUpAndGoIn());
        for (const int boss : {52001, 52002, 52003}) {
            const auto found = std::ranges::find_if(standin::zoneOf(role).mobs, [&](const auto& entry) {
                return entry.second.kind->record.c_typeId == boss;
            });
            ASSERT_NE(found, standin::zoneOf(role).mobs.end());
            standin::killMonster(role, found->first);
        }
        ASSERT_TRUE(advanceUntil([&] { return player.canReach("battlegroundInfoPanel/" + icon); }));
        const std::string name = fmt::format("guildwar-standin-{}-{}", icon, GetParam().width);
        player.tap("battlegroundInfoPanel/" + icon);
        ASSERT_TRUE(advanceUntil([&] { return standsBeside(tile); }, 60'000));
        const auto standing = [&] {
            for (const Ref<BattlegroundFlag>& each : screen.findAll<BattlegroundFlag>()) {
                if (each->xx == tile.x && each->yy == tile.y) {
                    return each;
                }
            }
            return Ref<BattlegroundFlag>();
        };
        ASSERT_TRUE(advanceUntil([&] { return standing() && screen.within(standing()).shows("获取中(3)"); }))
            << "the take's bar counts down over the flag";
        screen.shot(name + "-taking");
        expectClear(*standing(), {standing(), standing()->hpLayer});
        ASSERT_TRUE(advanceUntil([&] { return ownRole().isDart == carried; }, 10'000));
        advance(2000);
        screen.shot(name + "-carried");
        const Ref<korivan::Player> own = Scene::getInstance().role();
        ASSERT_TRUE(own->stateLayer->visible() && !own->stateLayer->stageBounds().isEmpty())
            << "the flag shows over the role's head";
        expectClear(*own, {own->bodyLayer, own->nameLayer, own->stateLayer});
        // A flag stands again at the place a while later, in sight with the role, and one who carries a flag
        // cannot open it.
        ASSERT_TRUE(advanceUntil([&] { return static_cast<bool>(standing()); }, 30'000));
        advance(1500);
        expectInSight<BattlegroundFlag>(tile, "the flag that stands again");
        expectClear(*own, {own->stateLayer});
        player.tap(standing());
        ASSERT_TRUE(advanceUntil([&] { return screen.shows("您已有战旗,不能开启战旗"); }, 5000));
        screen.shot(name + "-again");
    }
    void expectClear(const LiveThing& thing, const std::vector<Ref<DisplayObject>>& parts) {
        // The shadow on the ground below its foot may reach under the chat's top.
        const double foot = thing.localToGlobal({0, 0}).y;
        for (const Ref<DisplayObject>& part : parts) {
            if (!part->visible() || part->stageBounds().isEmpty()) {
                continue;
            }
            const Rect drawn = part->stageBounds();
            EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.right() <= StageProxy::width() &&
                        drawn.bottom() <= StageProxy::height())
                << describe(*part) << " off the screen";
            for (const Covering& covering : hudPartsOver(screen, part)) {
                if (covering.area.y < foot) {
                    ADD_FAILURE() << describe(*part) << ": " << describe(covering);
                }
            }
            // A name that meets the HUD's icons or their words fades there, unread.
            if (part == thing.nameLayer) {
                EXPECT_EQ(part->alpha(), 1) << describe(*part) << " fades under the HUD";
            }
            // Nor do the war's panels draw over what it draws; the clear margins of its box may reach under
            // them.
            std::vector<Ref<DisplayObject>> panels;
            for (const char* panel : {"battlegroundRecordsPanel", "battlegroundInfoPanel"}) {
                if (const Ref<DisplayObject> over = screen.find(panel); over && over->visible()) {
                    panels.push_back(over);
                }
            }
            for (const Covering& covering : partsOver(screen, part, panels)) {
                ADD_FAILURE() << describe(*part) << " under " << describe(covering);
            }
        }
    }
};

TEST_P(GuildWarStrongholds, TheirNamesTakeTheirTapsEachCaptureEarnsMeritAndTheyStandInSight) {
    deviceWindow.resize(GetParam());
    ASSERT_NO_FATAL_FAILURE(signUpAndGoIn());
    // The role goes to the third boss, by the map's west edge, and is there as the bosses fall.
    player.tap("battlegroundBossPanel/boss3");
    ASSERT_TRUE(advanceUntil([&] { return standsBeside({6, 48}, 4); }, 60'000));
    for (const int boss : {52001, 52002, 52003}) {
        const auto found = std::ranges::find_if(standin::zoneOf(role).mobs, [&](const auto& entry) {
            return entry.second.kind->record.c_typeId == boss;
        });
        ASSERT_NE(found, standin::zoneOf(role).mobs.end());
        standin::killMonster(role, found->first);
    }
    ASSERT_TRUE(advanceUntil([&] { return player.canReach("battlegroundInfoPanel/greenFlag"); }));
    EXPECT_TRUE(screen.within("battlegroundRecordsPanel").shows("60"));
    const std::string size = std::to_string(GetParam().width);

    // From there it walks up to the public stronghold from the west.
    player.within("battlegroundInfoPanel").tapText("公共据点");
    ASSERT_TRUE(advanceUntil([&] { return standsBeside(GuildWarTiles::publicStronghold); }, 60'000));
    advance(1500);
    screen.shot("guildwar-standin-public-from-the-west-" + size);
    expectInSight<BattlegroundFlagReceiver>(GuildWarTiles::publicStronghold, "come from the west");

    player.within("battlegroundInfoPanel").tapText("高级据点");
    ASSERT_TRUE(advanceUntil([&] { return screen.shows("【天道】占领了高级据点，帮派功勋+30"); }, 60'000))
        << "the role walks to the advanced stronghold and takes it";
    EXPECT_EQ(BattlegroundInfoPanel::getInstance().holderTip(),
              "<font color='#90e645'>当前高级据点属于您所在的帮派</font>");
    EXPECT_TRUE(screen.within("battlegroundRecordsPanel").shows("90"));
    // The stronghold stands again under the guild's name, as the scene shows it at its next look.
    advance(1000);
    screen.shot("guildwar-standin-advanced-taken-" + size);
    expectInSight<BattlegroundFlagReceiver>(GuildWarTiles::emptyStronghold, "taking the advanced stronghold");

    // From there to the public stronghold, where the role stands behind its pole.
    player.within("battlegroundInfoPanel").tapText("公共据点");
    ASSERT_TRUE(advanceUntil([&] { return standsBeside(GuildWarTiles::publicStronghold); }, 60'000));
    advance(1500);
    screen.shot("guildwar-standin-public-from-the-advanced-" + size);
    expectInSight<BattlegroundFlagReceiver>(GuildWarTiles::publicStronghold,
                                            "come from the advanced stronghold");

    // The green place, by the map's north edge: the flag stands in sight while it is opened.
    player.tap("battlegroundInfoPanel/greenFlag");
    ASSERT_TRUE(advanceUntil([&] { return standsBeside(GuildWarTiles::greenFlag); }, 60'000))
        << "the role does not come up to the green flag";
    advance(1500);
    screen.shot("guildwar-standin-green-flag-" + size);
    expectInSight<BattlegroundFlag>(GuildWarTiles::greenFlag, "opening the green flag");
    ASSERT_TRUE(advanceUntil([&] { return ownRole().isDart == kCarriesGreenFlag; }, 60'000));
    // With the flag the role goes up to the other two places, by the west edge, where it cannot open
    // another: each stands in sight beside it.
    for (const auto& [name, tile] :
         {std::pair{"whiteFlag", GuildWarTiles::whiteFlag}, {"blueFlag", GuildWarTiles::blueFlag}}) {
        player.tap(fmt::format("battlegroundInfoPanel/{}", name));
        ASSERT_TRUE(advanceUntil([&] { return standsBeside(tile); }, 60'000))
            << "the role does not come to " << name;
        advance(1500);
        screen.shot(fmt::format("guildwar-standin-{}-{}", name, size));
        expectInSight<BattlegroundFlag>(tile, name);
    }
    player.within("battlegroundInfoPanel").tapText("公共据点");
    ASSERT_TRUE(advanceUntil(
        [&] { return screen.shows("【天道】" + role.name() + "上缴了绿色战旗，帮派功勋+50"); }, 60'000))
        << "the role walks to the public stronghold and hands the flag in";
    EXPECT_TRUE(screen.within("battlegroundRecordsPanel").shows("140"));
    screen.shot("guildwar-standin-flag-handed-in-" + size);
    expectInSight<BattlegroundFlagReceiver>(GuildWarTiles::publicStronghold, "handing in");
    ASSERT_TRUE(advanceUntil([&] { return screen.has("battlegroundRankView/leave"); }));
    EXPECT_TRUE(screen.within("battlegroundRankView").shows("140"));
}

// The white place, by the map's north-west corner, where the camera stops: the flag that the role opens
// stands in sight with its bar counting the five seconds, 获取中 and its seconds clear of the portrait, under
// the strip of a login. At 1280x720 the portrait cut off the bar's first word.
TEST_P(GuildWarStrongholds, TheWhiteFlagsBarStandsInSightAsTheRoleOpensIt) {
    deviceWindow.resize(GetParam());
    asAVeteranUnderTheStripOfALogin();
    ASSERT_NO_FATAL_FAILURE(signUpAndGoIn());
    advance(3000);
    closeWhatOpensByItself(*this);
    for (const int boss : {52001, 52002, 52003}) {
        const auto found = std::ranges::find_if(standin::zoneOf(role).mobs, [&](const auto& entry) {
            return entry.second.kind->record.c_typeId == boss;
        });
        ASSERT_NE(found, standin::zoneOf(role).mobs.end());
        standin::killMonster(role, found->first);
    }
    ASSERT_TRUE(advanceUntil([&] { return player.canReach("battlegroundInfoPanel/whiteFlag"); }));
    // The records folded away, as players do to see more of the field.
    player.tap("battlegroundRecordsPanel/hide");
    advance(500);
    ASSERT_TRUE(Scene::getInstance().roleMove(TileUtil::centreOf({6, 9})));
    ASSERT_TRUE(advanceUntil([] { return !Scene::getInstance().role()->isMoving(); }, 60'000));
    advance(3000);
    player.tap("battlegroundInfoPanel/whiteFlag");
    ASSERT_TRUE(advanceUntil(
        [&] { return standsBeside(GuildWarTiles::whiteFlag) && screen.shows("获取中(3)"); }, 60'000))
        << "the role does not open the white flag";
    screen.shot("guildwar-standin-white-flag-opened-" + std::to_string(GetParam().width));
    Ref<BattlegroundFlag> flag;
    for (const Ref<BattlegroundFlag>& each : screen.findAll<BattlegroundFlag>()) {
        if (each->xx == GuildWarTiles::whiteFlag.x && each->yy == GuildWarTiles::whiteFlag.y) {
            flag = each;
        }
    }
    ASSERT_TRUE(flag);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    expectClear(*flag, {flag, flag->hpLayer});
    expectClear(*own, {own->bodyLayer, own->nameLayer});
}

// The bosses in the north of the map, where the camera stops at its edge: the role that the boss panel takes
// to each and that strikes it sees it, its figure and its name, clear of the strip's icons and the HUD, and
// its own name too, under the strip of a login. 茎荒魔兽's name, raised over the role's as it stood below
// him, faded between the timers of the strip's second line, at 800x480, 1280x720 and 1920x1080.
TEST_P(GuildWarStrongholds, TheNorthernBossesStandInSightAsTheRoleFightsThem) {
    deviceWindow.resize(GetParam());
    asAVeteranUnderTheStripOfALogin();
    role.record.e_hp = role.record.f_hp_lim = 30'000;
    ASSERT_NO_FATAL_FAILURE(signUpAndGoIn());
    advance(3000);
    closeWhatOpensByItself(*this);
    for (const int boss : {1, 2}) {
        SCOPED_TRACE(fmt::format("BOSS{}", boss));
        player.tap(fmt::format("battlegroundBossPanel/boss{}", boss));
        const auto standing = [&] {
            for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
                if (monster->monsterVo->typeId == 52000 + boss && monster->isOnStage()) {
                    return monster;
                }
            }
            return Ref<Monster>();
        };
        ASSERT_TRUE(
            advanceUntil([&] { return standing() && !Scene::getInstance().role()->isMoving(); }, 60'000));
        // Where the walk has left the role, as the boss goes for it, before the player strikes.
        advance(1500);
        screen.shot(fmt::format("guildwar-standin-boss{}-walked-{}", boss, GetParam().width));
        expectClear(*standing(), {standing()->bodyLayer, standing()->nameLayer});
        const Ref<korivan::Player> own = Scene::getInstance().role();
        expectClear(*own, {own->bodyLayer, own->hpLayer, own->nameLayer});
        player.tap(standing());
        advance(1500);
        screen.shot(fmt::format("guildwar-standin-boss{}-{}", boss, GetParam().width));
        expectClear(*standing(), {standing()->bodyLayer, standing()->nameLayer});
    }
}

// The boss panel takes the role to each boss in turn, and the walk ends in the fight, with no tap on him:
// each notices the role that comes up to him and strikes, and the role strikes back until he falls. 茎荒妖王,
// coming from 茎荒魔兽 in the east, was left standing untouched: the walk halted out of his sight.
TEST_P(GuildWarStrongholds, EachWalkOfTheBossPanelEndsInTheFight) {
    deviceWindow.resize(GetParam());
    role.record.e_hp = role.record.f_hp_lim = 30'000;
    ASSERT_NO_FATAL_FAILURE(signUpAndGoIn());
    for (const int boss : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("BOSS{}", boss));
        const auto health = [&] {
            for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
                if (mob.kind->record.c_typeId == 52000 + boss) {
                    return mob.record.d_hp;
                }
            }
            return 0;
        };
        const int full = health();
        ASSERT_GT(full, 0);
        player.tap(fmt::format("battlegroundBossPanel/boss{}", boss));
        ASSERT_TRUE(advanceUntil([&] { return health() < full; }, 60'000))
            << "the walk ends with the role at " << SceneManager::getInstance().roleTilePos()->x << ", "
            << SceneManager::getInstance().roleTilePos()->y << " and no blow struck";
        advance(1000);
        screen.shot(fmt::format("guildwar-standin-boss{}-struck-{}", boss, GetParam().width));
        EXPECT_TRUE(advanceUntil([&] { return health() == 0; }, 90'000)) << "the fight stops before he falls";
    }
}

// The flags by the map's north edge, where the camera stops: the role that the panel's walk took to one sees
// the flag's bar count the take down, and once the flag has left its place, the flag that it now carries over
// its head, with its name, clear of the strip and the portrait. The camera let go of the role as the flag
// went: at 800x480 the role's head, its name and the green flag that it carried lay under the strip's icons,
// and nothing else told the player that the flag was taken.
TEST_P(GuildWarStrongholds, TheRoleThatTakesTheGreenFlagSeesTheTakeAndCarriesItInSight) {
    deviceWindow.resize(GetParam());
    takeTheFlagAndStay("greenFlag", GuildWarTiles::greenFlag, kCarriesGreenFlag);
}

TEST_P(GuildWarStrongholds, TheRoleThatTakesTheWhiteFlagSeesTheTakeAndCarriesItInSight) {
    deviceWindow.resize(GetParam());
    takeTheFlagAndStay("whiteFlag", GuildWarTiles::whiteFlag, kCarriesWhiteFlag);
}

INSTANTIATE_TEST_SUITE_P(Screens, GuildWarStrongholds,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width);
                         });

// The sign-up is open all day up to the battle: a member is told of it, counted down to 20:35, and the chief
// who comes during the battle is refused.
class GuildWarAtTheClock : public GuildWarAgainstStandIn {
protected:
    GuildWarAtTheClock() : GuildWarAgainstStandIn("20:25") {}
};

TEST_F(GuildWarAtTheClock, TheSignUpIsCountedDownToTheBattleAndClosedDuringIt) {
    leadAGuild();
    ASSERT_TRUE(advanceUntil([&] {
        closeOtherEvents();
        return screen.has("battlegroundIcon");
    }));
    advance(1000);
    EXPECT_TRUE(screen.within("battlegroundIcon").shows("09:5")) << "ten minutes to 20:35";

    // At 20:35 with nobody signed up no war begins, and the sign-up stays shut until 21:05.
    advance(11 * 60 * 1000);
    closeOtherEvents();
    GameDispatcher::getInstance().dispatchEvent(EventName::BATTLEGROUND_SIGNUP);
    settle();
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("现在不是报名时间,不能进行报名"));
    EXPECT_FALSE(screen.shows("帮派之战已经开始，是否立即进入？"));
    EXPECT_EQ(standin::guildsOf(standIn).guilds[1].money, 200000) << "a refused sign-up costs nothing";
}

} // namespace
} // namespace korivan::test
