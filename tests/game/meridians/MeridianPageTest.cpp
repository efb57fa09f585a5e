#include "game/meridians/view/MeridianPage.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "game/meridians/view/PhysiqueRDitem.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/role/OtherPlayer.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/role.hpp"
#include "ui/place.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan::test {
namespace {

/// Shows the page as a character window does.
void openPage(bool isOwn, int playerId) {
    // The page must be placed and the window shown before the event goes out, because it is the
    // page that reacts by requesting the list.
    const auto window = make<PopContainer>();
    window->setSize(400, 430);
    placeSymbol(*window, "leftMenuBg", 6, 6);
    place<MeridianPage>(*window, 40, -20, isOwn);
    window->setIsPop(true);
    MeridianManager::getInstance().dispatchEvent(MeridianManager::SHOWDETAILINFO, playerId);
}

// Builds one entry per level, with ids counted from 1. The fourth entry at level 3, for example,
// becomes id 4, level 3, then 40, 0, 300, 400 and 0. No step is running in it; a test that needs
// one sets h_stepTime afterwards.
SCMD25020 listOf(int playerId, const std::vector<int>& levels) {
    SCMD25020 list;
    for (int id = 1; const int level : levels) {
        list.mer_array.push_back({playerId, id, level, 10 * id, 0, 100 * level, 100 * level + 100, 0});
        ++id;
    }
    return list;
}

class MeridianPages : public InWorld {};

TEST_F(MeridianPages, TheOwnPageTrainsSpeedsUpCancelsAndBreaksThrough) {
    openPage(true, role.d_id);
    // The first pair is a level ahead, so the next pair, meridians 3 and 4, is the one that may be
    // trained, which gives two marks.
    SCMD25020 list = listOf(role.d_id, {4, 4, 3, 3, 3, 3, 3, 3});
    server.expect(25020).reply(list);
    EXPECT_EQ(screen.findByText("可修炼").size(), 2U);
    EXPECT_EQ(screen.get<PhysiqueRDitem>("b_4")->playIndex(), "_rd_ls");
    screen.shot("meridians-page");

    player.tap("b_3");
    EXPECT_TRUE(screen.shows("下一修炼等级:29"));
    player.tap("meridian4").tapText("修炼");
    EXPECT_EQ(server.expect(25040).body(), (Bytes{0, 4}));
    server.push(25040, SCMD25040{4, 0, 3});
    // Index 3 is meridian 4. The page asks for the list again after the start was confirmed, and
    // this second reply carries the 3 seconds; after 1100 ms one has been counted off and 2
    // remain.
    list.mer_array[3].h_stepTime = 3;
    server.expect(25020).reply(list);
    advance(1100);
    EXPECT_TRUE(screen.shows("剩余 00:00:02"));
    screen.shot("meridians-training");

    // Each action is confirmed with its own 是. The three requests go out without waiting for
    // replies and are read from the server in the order of the taps.
    player.tapText("加速").tapText("是").tapText("取消").tapText("是").tapText("突破").tapText("是");
    EXPECT_EQ(server.expect(25060).body(), (Bytes{0, 4, 0, 1}));
    EXPECT_EQ(server.expect(25050).body(), (Bytes{0, 4}));
    EXPECT_EQ(server.expect(25090).body(), (Bytes{0, 4}));

    advance(6000);
    // The countdown ran out during this time. The list must be requested exactly once for that,
    // not again with every further second.
    EXPECT_EQ(server.count(25020), 1);
    server.push(25090, SCMD25090{5, 4, 0});
    EXPECT_TRUE(screen.shows("全部经脉未达到11级以上，不能突破！"));
}

TEST_F(MeridianPages, AnotherPlayersPageOnlyShowsAndKeepsToItsPlayer) {
    OtherPlayer::getInstance().id = 77;
    openPage(false, 77);
    EXPECT_EQ(server.expect(25020).body(), (Bytes{0, 0, 0, 77}));
    // The second list belongs to the player's own role and arrives later. The page must keep to
    // player 77, so 阳脉 stays at 17 and does not fall to 1.
    server.push(25020, listOf(77, {17, 0, 0, 0, 0, 0, 0, 0}));
    server.push(25020, listOf(role.d_id, {1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(screen.shows("阳脉 17/17级"));
    EXPECT_FALSE(screen.showsExactly("突破"));
    EXPECT_FALSE(screen.shows("可修炼"));
    player.tap("b_0");
    EXPECT_FALSE(screen.shows("已是最高级"));
}

class MeridiansWithStandIn : public WithStandIn {};

TEST_F(MeridiansWithStandIn, ARoleOpensAMeridianBuysACharmAndRaisesItsAcupoint) {
    standin::grantExperience(role, 6000);
    advance(3000);
    openPage(true, role.id());
    advance(200);
    player.tapText("修炼");
    advance(200);
    player.tapText("加速");
    EXPECT_TRUE(screen.shows("确定花费5元宝加速本次修炼60分钟吗？")) << "the question names the price";
    player.tapText("是");
    advance(200);
    EXPECT_TRUE(screen.shows("阳脉 1/17级"));

    // Its second level needs level 19, and the other meridians come first too: the level is what it says.
    ASSERT_LT(role.level(), 19);
    player.tap("meridian1").tapText("修炼");
    advance(200);
    EXPECT_TRUE(screen.shows("等级不足，需要人物19级才能修炼阳脉"));
    // Two reasons would apply, the level and the order of the meridians. Only the level may be
    // named.
    EXPECT_FALSE(screen.shows("基本经脉未完全激活"));

    player.tapText("奇穴");
    advance(200);
    // The quantity field is left alone, and one charm is bought. The raise below uses it up, which
    // takes the count from 1 to 0.
    player.tapText("购买").tapText("是");
    advance(200);
    EXPECT_EQ(screen.textOf("_JMgrowupCount"), "1个");
    player.tap("raise");
    advance(200);
    EXPECT_EQ(screen.textOf("_JMlinggen"), "10");
    EXPECT_EQ(screen.textOf("_JMgrowupCount"), "0个");
}

/// A level paid for with spirit power gave nothing: 属性 kept its 气血, 战力 stayed and 战力详情 said 经脉
/// +0, also after a relogin.
TEST_F(MeridiansWithStandIn, ATrainedLevelRaisesItsAttributeAndTheFightValue) {
    standin::grantExperience(role, 6000);
    advance(3000);
    // Both values are read after the experience has taken effect, so the later differences come
    // from the meridian alone.
    const int health = ownRole().maxHp();
    const int fightValue = RoleManager::getInstance().roleInfo->fightingValue;
    openPage(true, role.id());
    advance(200);
    player.tapText("修炼");
    advance(200);
    EXPECT_EQ(ownRole().maxHp(), health) << "nothing before the step ends";
    // Lets the step end by itself instead of paying to speed it up. The attribute may change only
    // at that point.
    advance(31'000);
    EXPECT_EQ(ownRole().maxHp(), health + 160);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->fightingValue, fightValue + 160);
    EXPECT_EQ(FightValueModel::getInstance().getFightValueByIndex(FightValueModel::pulseFightValue), 160);

    // The acupoint's tenth part of a level adds its share too.
    player.tapText("奇穴");
    advance(200);
    player.tapText("购买").tapText("是");
    advance(200);
    player.tap("raise");
    advance(200);
    ASSERT_EQ(screen.textOf("_JMlinggen"), "10");
    // The 160 from the level stays, and the raised acupoint adds 8 more.
    EXPECT_EQ(ownRole().maxHp(), health + 168);
    EXPECT_EQ(role.record.f_hp_lim, health + 168) << "kept for the next login";
}

} // namespace
} // namespace korivan::test
