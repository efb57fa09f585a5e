#include "game/actors/Player.hpp"
#include "game/arena/ArenaManager.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/fightRecords.hpp"
#include "harness/WithStandIn.hpp"
#include "net/send.hpp"
#include "standin/features/hud.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include "ui/widgets/CustomCheckBox.hpp"
#include <fmt/format.h>

namespace korivan::test {
namespace {

class ArenaAgainstStandIn : public WithStandIn {
protected:
    // The record is filled in the constructor, so it is in place before a test body makes its
    // first tap. GoogleTest builds a new fixture for each test, so changes a test makes to role do
    // not carry over through this member.
    ArenaAgainstStandIn() {
        role.record.j_level = 40;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }
    // Does not check that the lobby came up, because the same icon may offer a waiting gift
    // instead; callers assert what they expect to see.
    static void openLobby(HeadlessClient& client) {
        client.player.tap("ArenaEntranceIcon");
        client.settle();
    }
    // Looks at one client's screen only. The other side can still be without its result until it
    // has been settled too.
    static bool duelIsOver(HeadlessClient& client) { return client.screen.has("arenaResult"); }
};

TEST_F(ArenaAgainstStandIn, TheChampionsAreOfTheCareersThatRoleCreationOffers) {
    openLobby(*this);
    ASSERT_TRUE(screen.has("arenaLobby"));
    const Screen lobby = screen.within("arenaLobby");
    // Must hold before the loop below means anything: an empty lobby would also show neither of
    // the two careers.
    ASSERT_TRUE(lobby.shows("小葵")) << "the last champion stands just above a new role";
    for (const std::string_view career : {"苍穹", "星辰"}) {
        EXPECT_FALSE(lobby.shows(career)) << career;
    }
}

TEST_F(ArenaAgainstStandIn, AChallengeBetweenTwoPlayersIsFoughtToItsResultOnBothSides) {
    standin::Role& defenderRole = addRole({.name = "林月如", .career = 2, .sex = 2});
    defenderRole.record.j_level = 40;
    HeadlessClient& defender = addPlayer(defenderRole);
    // The defender visits the lobby before the challenger opens it, and is then the first card on
    // the challenger's list.
    openLobby(defender);
    ASSERT_TRUE(defender.screen.has("arenaLobby"));
    defender.player.tap("arenaLobby/close");
    defender.settle();

    openLobby(*this);
    ASSERT_TRUE(screen.has("arenaLobby"));
    EXPECT_EQ(screen.textOf("arenaLobby/card0/name"), "林月如") << "the one just above comes first";
    screen.shot("arena-standin-lobby");
    player.tap("arenaLobby/card0");
    settle();
    // The challenge was made on the other client, so the defender needs a settle of its own before
    // the prompt can be looked for.
    defender.settle();
    ASSERT_TRUE(defender.screen.has("arenaChallengePrompt"));
    EXPECT_TRUE(defender.screen.within("arenaChallengePrompt").shows("玩家【云无涯】在竞技场中挑战您，"));
    defender.screen.shot("arena-standin-prompt");
    defender.player.tap("arenaChallengePrompt/inPerson");
    defender.settle();
    // Times are in milliseconds, so this is six seconds. The checks below expect the lobby and the
    // input mask to be gone on both sides by then.
    advance(6000);
    settle();
    defender.settle();
    // The cast gives both elements one type. A braced list in a range-for must deduce a single
    // element type, and this is a pointer to the derived fixture.
    for (HeadlessClient* side : {static_cast<HeadlessClient*>(this), &defender}) {
        EXPECT_TRUE(side->screen.has("duelBar"));
        EXPECT_FALSE(side->screen.has("arenaLobby"));
        EXPECT_FALSE(side->screen.has("arenaInputMask")) << "the fight is on";
    }
    // Each client draws the duel from its own point of view: its own role on the left and the
    // opponent on the right, so the two screens name different challengers.
    EXPECT_EQ(screen.textOf("duelBar/__challengerNameTxt"), "林月如");
    EXPECT_EQ(defender.screen.textOf("duelBar/__challengerNameTxt"), "云无涯");
    advance(5000);
    settle();
    screen.shot("arena-standin-duel");
    defender.screen.shot("arena-standin-duel-defender");

    ASSERT_TRUE(advanceUntil([&] { return duelIsOver(*this); }));
    defender.settle();
    ASSERT_TRUE(duelIsOver(defender));
    EXPECT_TRUE(screen.within("arenaResult").has("winnerBadge"));
    screen.shot("arena-standin-result");
    defender.screen.shot("arena-standin-result-defender");
    EXPECT_NE(screen.textOf("arenaResult/resultText"), "");
    EXPECT_NE(defender.screen.textOf("arenaResult/resultText"), "");

    // The two sides leave by different buttons on purpose: lobbyButton leads back to the lobby,
    // leaveButton does not, and the checks below expect the lobby on the challenger's screen
    // alone.
    player.tap("arenaResult/lobbyButton");
    defender.player.tap("arenaResult/leaveButton");
    advance(2000);
    settle();
    defender.settle();
    EXPECT_TRUE(screen.has("arenaLobby")) << "back in the lobby, out of the arena scene";
    EXPECT_FALSE(screen.has("duelBar"));
    EXPECT_TRUE(screen.within("arenaLobby/reports").shows("[林月如]"));
    screen.shot("arena-standin-after");
    EXPECT_FALSE(defender.screen.has("duelBar"));
    EXPECT_FALSE(defender.screen.has("arenaLobby"));
}

TEST_F(ArenaAgainstStandIn, AnAutoDefenderIsFoughtByItsStandInAndReadsTheReport) {
    standin::Role& defenderRole = addRole({.name = "林月如", .career = 2, .sex = 2});
    HeadlessClient& defender = addPlayer(defenderRole);
    openLobby(defender);
    defender.player.tap("arenaLobby/autoFight").tap("arenaLobby/close");
    defender.settle();

    openLobby(*this);
    player.tap("arenaLobby/card0");
    // Settling first gives a prompt the chance to arrive, without which its absence would prove
    // nothing.
    defender.settle();
    EXPECT_FALSE(defender.screen.has("arenaChallengePrompt"));
    ASSERT_TRUE(advanceUntil([&] { return duelIsOver(*this); }));
    EXPECT_EQ(screen.textOf("duelBar/__challengerNameTxt"), "林月如");
    player.tap("arenaResult/leaveButton");
    settle();
    // The defender's lobby is opened a second time, so both the report and the tick on autoFight
    // are read from a newly opened window after the fight.
    openLobby(defender);
    EXPECT_TRUE(defender.screen.within("arenaLobby/reports").shows("[云无涯]挑战您"));
    EXPECT_TRUE(defender.screen.get<CustomCheckBox>("arenaLobby/autoFight")->selected())
        << "kept by the server";
}

TEST_F(ArenaAgainstStandIn, AChampionOfTheLadderIsFoughtByScript) {
    openLobby(*this);
    // No second player was added here, so this card belongs to a champion rather than to another
    // client's role.
    player.tap("arenaLobby/card4");
    advance(6000);
    settle();
    ASSERT_TRUE(screen.has("duelBar"));
    EXPECT_FALSE(screen.shows("进入副本")) << "a duel is no entry of a dungeon";
    // Both texts are kept as baselines while nobody has been hit. The waits below only look for a
    // difference from them, so the test needs no knowledge of health totals or damage.
    const std::string fullHealth = screen.textOf("duelBar/_rightBloodValueTxt");
    const std::string ownFullHealth = screen.textOf("duelBar/_leftBloodValueTxt");
    ASSERT_TRUE(advanceUntil([&] { return screen.textOf("duelBar/_leftBloodValueTxt") != ownFullHealth; }));
    ASSERT_TRUE(advanceUntil([&] { return screen.textOf("duelBar/_rightBloodValueTxt") != fullHealth; }))
        << "the champion's bar follows the blows it takes, as the role's does";
    screen.shot("arena-standin-champion-hit");
    ASSERT_TRUE(advanceUntil([&] { return duelIsOver(*this); }));
    advance(1000);
    settle();
    screen.shot("arena-standin-champion");
    // The result agrees with the bars: the side that lost has nothing left.
    const bool won = role.record.e_hp > 0;
    // Compares in both directions: after a win the sentence must be there, after a loss it must be
    // missing. The outcome is taken from the server's record, so the test passes whoever wins, as
    // long as the screen tells the same story.
    EXPECT_EQ(screen.within("arenaResult").shows("您在挑战中击败了"), won);
    EXPECT_TRUE(
        screen.textOf(won ? "duelBar/_rightBloodValueTxt" : "duelBar/_leftBloodValueTxt").starts_with("0/"))
        << screen.textOf("duelBar/_leftBloodValueTxt") << " against "
        << screen.textOf("duelBar/_rightBloodValueTxt");
    player.tap("arenaResult/leaveButton");
    advance(1000);
    settle();
    EXPECT_FALSE(screen.has("duelBar"));
    EXPECT_EQ(ArenaManager::getInstance().state, ArenaGameState::EXIT_ARENA);
}

/// The champion is no passer-by of the scene, and does not join the crowd's talk in the world channel.
TEST_F(ArenaAgainstStandIn, AChampionUttersNothingOfTheCrowdsTalk) {
    // The crowd's small talk comes every 25 seconds: the duel is fought across the next line.
    advance(17'000);
    // The 17 s already passed and the 6 s below make 23 s, so a line due at 25 s falls about 2 s
    // into the watched stretch.
    openLobby(*this);
    player.tap("arenaLobby/card4");
    advance(6000);
    settle();
    ASSERT_TRUE(screen.has("duelBar"));
    std::string champion;
    // Finds the opponent as the actor whose id is not the role's own. Actors without a playerVo
    // are skipped.
    for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
        if (actor->playerVo && actor->playerVo->id != role.id()) {
            champion = actor->playerVo->name();
        }
    }
    // An empty name would turn the search below into one for a bare colon.
    ASSERT_FALSE(champion.empty());
    // One-second steps check the screen often enough to catch a line that is shown only for a
    // while. The colon matters, since the duel bar carries the opponent's name by itself.
    for (int second = 0; second < 95 && !duelIsOver(*this); ++second) {
        advance(1000);
        ASSERT_FALSE(screen.shows(champion + ":")) << "after " << second << " s";
    }
}

TEST_F(ArenaAgainstStandIn, TheRankingGiftPaysWhatItsQuestionOffers) {
    openLobby(*this);
    player.tap("arenaLobby/close");
    advance(181'000);
    settle();
    openLobby(*this);
    ASSERT_FALSE(screen.has("arenaLobby")) << "the icon offers the waiting gift";
    // Rank and gift are read before the question is answered. The amounts come from the rule for
    // that rank, so the expected texts follow the rule and not fixed sums.
    const int rank = ArenaManager::getInstance().rankingOfGetGift;
    const ArenaGiftVO gift = ArenaRankingGiftRule::getArenaRankingGift(rank);
    ASSERT_TRUE(screen.shows(fmt::format("您在竞技场中排第{}名，得到{}修为，{}绑定铜，{}灵力，", rank,
                                         gift.culture, gift.bindingCopper, gift.lingli)));
    const int copperBefore = role.record.z3a_lockCopper;
    // Client and server must agree before the payment, or their agreement afterwards would say
    // little about it.
    ASSERT_EQ(RoleManager::getInstance().roleInfo->lockCopper(), copperBefore);
    // A spirit charm raises what kills give; the gift is the one the question names, charm or none.
    constexpr int kSpiritCharm = 23303;
    // Granted before spiritBefore is taken, so the difference measured later covers the gift
    // alone.
    standin::grantGoodsBuff(role, kSpiritCharm, 0, 3600);
    const int spiritBefore = standin::spiritOf(role);
    // A tap just inside the corner of 是's picture is a tap on 是.
    const Ref<DisplayObject> yes = screen.findByText("是").front();
    // Bounds are in stage coordinates. For a picture at x 100, y 50 with height 20, the tap below
    // lands at (102, 68), two units in from the lower left corner.
    const Rect picture = yes->stageBounds();
    player.tap(Point(picture.x + 2, picture.y + picture.height - 2));
    settle();
    EXPECT_FALSE(screen.shows("您要现在获取奖励吗?")) << "the question went with the tap on its 是";
    EXPECT_TRUE(screen.shows(
        fmt::format("成功领取{}修为，{}绑定铜，{}灵力", gift.culture, gift.bindingCopper, gift.lingli)));
    screen.shot("arena-standin-gift");
    // The gift is paid once, and the client counts what the server holds.
    EXPECT_EQ(role.record.z3a_lockCopper, copperBefore + gift.bindingCopper);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->lockCopper(), role.record.z3a_lockCopper);
    EXPECT_EQ(standin::spiritOf(role), spiritBefore + gift.lingli) << "the spirit told is the spirit granted";
    // So is the pack that the gift names for the places up to 100.
    ASSERT_LE(rank, 100);
    // Place 1 gets 28835, places 2 to 10 get 28834, 11 to 25 get 28833 and 26 to 100 get 28832.
    // The chain has no upper end of its own, which is why the assertion above has to come first.
    const int pack = rank == 1 ? 28835 : rank <= 10 ? 28834 : rank <= 25 ? 28833 : 28832;
    EXPECT_EQ(standin::countItems(role, pack), 1) << "the pack of place " << rank << " is in the bag";

    // Asked again before the next settlement, the server refuses, and nothing more is paid.
    openLobby(*this);
    // With the gift taken, the icon opens the lobby again, and the second claim goes through the
    // lobby's own button and its question.
    player.within("arenaLobby").tapText("领取奖励");
    settle();
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("还未到领取时间"));
    // Compared with the sum after one payment, so a second payment would show.
    EXPECT_EQ(role.record.z3a_lockCopper, copperBefore + gift.bindingCopper);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->lockCopper(), role.record.z3a_lockCopper);
}

// The blow that decides the duel brings the loser down to nothing, so that both see a result that agrees with
// the bars: the winner's opponent and the loser's own bar read 0. Out of the court the loser stands again.
TEST_F(ArenaAgainstStandIn, ThePlayersOwnBlowsDecideTheDuelAndTheLosersBarReadsNothingLeft) {
    standin::Role& defenderRole = addRole({.name = "林月如", .career = 2, .sex = 2});
    defenderRole.record.j_level = 40;
    HeadlessClient& defender = addPlayer(defenderRole);
    openLobby(defender);
    defender.player.tap("arenaLobby/close");
    defender.settle();
    openLobby(*this);
    player.tap("arenaLobby/card0");
    defender.settle();
    defender.player.tap("arenaChallengePrompt/inPerson");
    defender.settle();
    advance(6000);
    settle();
    defender.settle();
    ASSERT_FALSE(screen.has("arenaInputMask")) << "the fight is on";
    // One attack a second, for at most 30 seconds, ending as soon as the challenger sees the
    // result. Both clients are settled in each round so that neither falls behind the fight.
    for (int second = 0; second < 30 && !duelIsOver(*this); ++second) {
        Scene::getInstance().roleAttackPlayerID(defenderRole.id());
        advance(1000);
        settle();
        defender.settle();
    }
    ASSERT_TRUE(duelIsOver(*this));
    advance(1000);
    settle();
    defender.settle();
    EXPECT_TRUE(duelIsOver(defender)) << "both see the result in the arena";
    EXPECT_EQ(baseSceneId(defenderRole.sceneId()), 970);
    // Comparing the two truth values makes this an exclusive or: 0 against 350 passes, while 0
    // against 0 or 200 against 350 fails.
    ASSERT_NE(role.record.e_hp == 0, defenderRole.record.e_hp == 0) << "one of the two has fallen";
    const bool won = defenderRole.record.e_hp == 0;
    EXPECT_EQ(screen.within("arenaResult").shows("您在挑战中击败了"), won);
    // Either side may win, so winner, loser and fallen are bound once here and the remaining
    // checks are written without regard to the outcome.
    HeadlessClient& winner = won ? static_cast<HeadlessClient&>(*this) : defender;
    HeadlessClient& loser = won ? defender : static_cast<HeadlessClient&>(*this);
    standin::Role& fallen = won ? defenderRole : role;
    // The fallen role is the winner's opponent and so stands on the right there, but on the left
    // of the loser's own screen.
    EXPECT_TRUE(winner.screen.textOf("duelBar/_rightBloodValueTxt").starts_with("0/"))
        << winner.screen.textOf("duelBar/_rightBloodValueTxt");
    EXPECT_TRUE(loser.screen.textOf("duelBar/_leftBloodValueTxt").starts_with("0/"))
        << loser.screen.textOf("duelBar/_leftBloodValueTxt");
    EXPECT_FALSE(winner.screen.textOf("duelBar/_leftBloodValueTxt").starts_with("0/"));
    EXPECT_FALSE(loser.screen.shows("复活")) << "the court has no death window";
    screen.shot("arena-standin-blows");
    defender.screen.shot("arena-standin-blows-defender");

    loser.player.tap("arenaResult/leaveButton");
    advance(3000);
    loser.settle();
    // Scene and health are checked after leaving only. Before that the defender was still in scene
    // 970 and the fallen role's health was 0.
    EXPECT_NE(baseSceneId(fallen.sceneId()), 970);
    EXPECT_EQ(fallen.record.e_hp, fallen.record.f_hp_lim);
    // ownRole() names no client, so it is called through run on the client whose role is meant.
    EXPECT_EQ(loser.run([] { return ownRole().hp(); }), fallen.record.f_hp_lim) << "healed on the way out";
    HeadlessClient& victor = winner;
    victor.player.tap("arenaResult/leaveButton");
    advance(3000);
    victor.settle();
    standin::Role& standing = won ? role : defenderRole;
    EXPECT_EQ(victor.run([] { return ownRole().hp(); }), standing.record.f_hp_lim);
}

// The role's own blows count against a champion as they do against a player.
TEST_F(ArenaAgainstStandIn, TheRolesOwnBlowsBringAChampionDown) {
    // Equal minimum and maximum leave no spread between them. Both are set before the challenge is
    // made.
    role.record.o1_minAttack = 300;
    role.record.o0_maxAttack = 300;
    openLobby(*this);
    player.tap("arenaLobby/card4");
    advance(6000);
    settle();
    ASSERT_TRUE(screen.has("duelBar"));
    // Stays 0 if the scene holds no other player, which the assertion after the loop turns into a
    // failure.
    int champion = 0;
    for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
        if (actor->playerVo && actor->playerVo->id != role.id()) {
            champion = actor->playerVo->id;
        }
    }
    ASSERT_NE(champion, 0);
    const std::string health = screen.textOf("duelBar/_rightBloodValueTxt");
    // The attack message is sent directly, and within 300 ms it must be neither refused nor
    // without effect on the champion's bar.
    send(20002, CCMD20002{.a_id = champion});
    advance(300);
    EXPECT_FALSE(screen.shows("对方处于和平状态不能被攻击"));
    EXPECT_NE(screen.textOf("duelBar/_rightBloodValueTxt"), health);
    // Up to five more blows, a second apart, stopping early once the result is up.
    for (int blow = 0; blow < 5 && !duelIsOver(*this); ++blow) {
        send(20002, CCMD20002{.a_id = champion});
        advance(1000);
    }
    // The limit of 3000 keeps the wait short, so the duel has to end close to these blows.
    ASSERT_TRUE(advanceUntil([&] { return duelIsOver(*this); }, 3000));
    settle();
    EXPECT_TRUE(screen.within("arenaResult").has("winnerBadge"));
    EXPECT_TRUE(screen.textOf("duelBar/_rightBloodValueTxt").starts_with("0/"))
        << "the champion brought down by the last blow: " << screen.textOf("duelBar/_rightBloodValueTxt");
}

} // namespace
} // namespace korivan::test
