#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/events.hpp"
#include "game/role/view/EquipItem.hpp"
#include "game/role/view/EquipmentPanel.hpp"
#include "game/role/view/FigureView.hpp"
#include "game/role/view/PlayerView.hpp"
#include "game/treasures/records.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "harness/menu.hpp"
#include "resources/PicLoadingContent.hpp"
#include "standin/features/friends.hpp"
#include "standin/world/World.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

void lookAt(int id) {
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_OTHER_PLAYER, id);
}

class OtherPlayerWindowTest : public InWorld {
protected:
    // Looks at the player named in the record and answers both requests this causes. Calling it
    // again with a changed record or list shows the window as it is after the change.
    void view(const SCMD13004& record, const SCMD15011& worn) {
        lookAt(record.a_id);
        server.expect<CCMD13004>().reply(record);
        server.expect<CCMD15011>().reply(worn);
    }
    Ref<EquipItem> iconAt(int slot) { return screen.get<EquipmentPanel>()->itemAt(slot); }
    std::string portrait() { return screen.get<PicLoadingContent>("portrait")->url(); }

    // Not constant, because a test raises its strengthening before sending the detail.
    SampleItem sword{.id = 601, .typeId = SampleGoods::kIronSword, .cell = 1};
    const SampleItem gown{.id = 602, .typeId = 10902, .cell = 13};
    SCMD13004 other{.a_id = 77,
                    .f_sex = 2,
                    .g_level = 40,
                    .h_career = 2,
                    .i_name = "林月如",
                    .k_avoid = 321,
                    .zd_peiou = "李逍",
                    .zz2_intimacy = 1000};
    // Built from the sword and the gown, so it has to be declared after them: members are
    // initialised in the order of their declaration.
    SCMD15011 worn{.a_result = 1, .b_id = 77, .d_goodsList = {sword.entry(), gown.entry()}};
};

TEST_F(OtherPlayerWindowTest, ShowsThePlayerAndFetchesAnItemWhenItIsTapped) {
    // The mount is not in the worn list; its type and id come with the record, and its detail is
    // fetched without a tap.
    other.w0_horseTypeId = SampleGoods::kHorse;
    other.w1_horseId = 900;
    view(other, worn);
    server.expect<CCMD15001>().reply(
        SampleItem{.id = 900, .typeId = SampleGoods::kHorse, .strengthen = 3}.detail());
    EXPECT_TRUE(screen.within("horseItem").shows("+3"));
    EXPECT_FALSE(screen.has("horseItem/glow"));
    // The digits are career 2, sex 2 and 1 for the gown. With the fashion hidden, as at the end of
    // this test, the last one is 0.
    EXPECT_EQ(portrait(), "assets/icon/figure/221.png");
    advance(500);
    screen.shot("role_other");

    player.tap("intimacyHeart");
    EXPECT_TRUE(screen.shows("亲密度等级：2 关系：点头之交"));
    player.tap(iconAt(1));
    const auto query = server.expect<CCMD15001>();
    EXPECT_EQ(std::pair(query.a_playID, query.b_id), std::pair(77, sword.id));
    // The slot was drawn from the worn list before this, so the glow found below can come only
    // from the detail. At +8 the item glows, while the mount at +3 did not.
    sword.strengthen = 8;
    query.reply(sword.detail());
    EXPECT_TRUE(screen.shows("攻击"));
    EXPECT_TRUE(screen.within(iconAt(1)).has("glow"));
    EXPECT_FALSE(GoodsListManage::getInstance().getDynamic(sword.id))
        << "The store keeps no stranger's item.";

    player.tap("p_1");
    EXPECT_EQ(screen.textOf("防御"), "321");
    worn.c_fashionOnshow = 1;
    view(other, worn);
    EXPECT_EQ(portrait(), "assets/icon/figure/220.png");
}

TEST_F(OtherPlayerWindowTest, ARefusedWornListLeavesNoItemsOfTheLastPlayer) {
    view(other, worn);
    // No list is awaited at this point, so neither the refusal nor the empty success may touch the
    // slots. The same refusal given below as the answer to a request does clear them.
    server.push(15011, SCMD15011{.a_result = 2});
    server.push(15011, SCMD15011{.a_result = 1});
    EXPECT_TRUE(iconAt(1)) << "Those answered somebody else's request.";

    other.a_id = 78;
    view(other, {.a_result = 2});
    EXPECT_TRUE(screen.shows("角色不在线"));
    EXPECT_FALSE(iconAt(1));
    // The gown went with the other items, so the portrait is back to the one without fashion.
    EXPECT_EQ(portrait(), "assets/icon/figure/220.png");
}

TEST_F(OtherPlayerWindowTest, TheSpouseIsNamedBySexAndARecordWithoutCareerDrawsNoPortrait) {
    // Waits before the tap, as the tests tap the same heart several times, and gives an empty
    // string when neither wording is shown.
    const auto spouseTip = [this] {
        advance(500);
        player.tap("spouseHeart");
        return screen.shows("李逍的妻子") ? "wife" : screen.shows("李逍的丈夫") ? "husband" : "";
    };
    view(other, worn);
    EXPECT_STREQ(spouseTip(), "wife");
    // The wording follows the sex of the player looked at, not that of the spouse named: 2 makes a
    // wife and 1 a husband.
    other.f_sex = 1;
    view(other, worn);
    EXPECT_STREQ(spouseTip(), "husband");
    other.zd_peiou = "";
    view(other, worn);
    advance(500);
    player.tap("spouseHeart");
    EXPECT_TRUE(screen.shows("未婚"));

    other.a_id = 79;
    other.h_career = 0;
    view(other, worn);
    EXPECT_TRUE(screen.shows("人物信息有误！"));
    EXPECT_TRUE(iconAt(1)) << "the slots are drawn all the same";
    // This is the portrait of the view before, when the sex was already 1.
    EXPECT_EQ(portrait(), "assets/icon/figure/211.png") << "the last portrait stays";
}

TEST_F(OtherPlayerWindowTest, AnAbsentPlayerClosesItAndTheOwnIdOpensTheOwnWindow) {
    view(other, worn);
    // An empty record is the answer for a player who is not there, and it closes the window that
    // was open for the last one.
    view({}, {.a_result = 2});
    EXPECT_TRUE(screen.shows("该玩家不在线，无法查看！"));
    EXPECT_FALSE(screen.has<PlayerView>());

    lookAt(role.d_id);
    EXPECT_TRUE(screen.has<FigureView>());
    // The own record is already at hand, so nothing is asked for.
    server.expectNone(13004);
}

class CharacterPlayTest : public WithStandIn {};

TEST_F(OtherPlayerWindowTest, TheTreasureTabAsksForThePlayersTreasureAndSaysWhenThereIsNone) {
    view(other, worn);
    player.tap("p_3");
    EXPECT_EQ(server.expect<CCMD46000>().a_roleId, 77);
    server.push(46000, SCMD46000{.a_playerId = 77});
    EXPECT_TRUE(screen.within("otherTreasurePage").shows("该玩家法宝未激活"));
    // Leaving the page and coming back asks again, so a treasure gained in the meantime is shown.
    player.tap("p_0").tap("p_3");
    server.expect<CCMD46000>();
    server.push(46000, SCMD46000{.a_playerId = 77,
                                 .b_subWeaponName = "<b>天权剑</b>",
                                 .c_color = 3,
                                 .d_step = 2,
                                 .g_familiarLev = 4,
                                 .r_skillArr = {{90002, 1}},
                                 .s_Prop1Arr = {{.a_propId = 0, .b_propValue = 12}}});
    // The 4 agrees with g_familiarLev; d_step is 2 here and is not what the line shows.
    EXPECT_TRUE(screen.within("otherTreasurePage").shows("品阶：4阶"));
    EXPECT_TRUE(screen.within("otherTreasurePage").shows("全抗 +12"));
    EXPECT_TRUE(screen.within("otherTreasurePage").shows("星芒击空  +1级"));
    screen.shot("role_other_treasure");
}

TEST_F(CharacterPlayTest, ABotCanBeLookedAt) {
    const standin::Bot& bot = standin::zoneOf(role).bots.begin()->second;
    lookAt(bot.record.c_id);
    advance(500);
    EXPECT_TRUE(screen.within<PlayerView>().shows(bot.record.j_name));
    player.tap(screen.get<EquipmentPanel>()->itemAt(2));
    advance(500);
    EXPECT_TRUE(screen.shows("套装信息"));
    screen.shot("role_other_tip");
    player.tap("p_2");
    screen.shot("role_other_meridians");
    player.tap("p_1").tap("fightValueBtn");
    EXPECT_EQ(screen.textOf("PlayerName"), bot.record.j_name);
}

// The heart of a friend's window tells how close the two are, the number that a proposal asks for among it:
// it stood grey and told nothing, as the server sent no intimacy with the record.
TEST_F(CharacterPlayTest, AFriendsHeartTellsHowCloseTheTwoAre) {
    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    standin::befriend(role.server, role.id(), other.id());
    // The closeness is kept by the server and set before the window opens, so it has to arrive
    // with the player's record.
    standin::setIntimacy(role.server, role.id(), other.id(), 9000);
    addPlayer(other);
    advance(2000);
    lookAt(other.id());
    advance(500);
    ASSERT_TRUE(screen.within<PlayerView>().shows("赵灵儿"));
    player.tap("intimacyHeart");
    EXPECT_TRUE(screen.shows("亲密度：9000"));
    EXPECT_TRUE(screen.shows("关系：道义之交"));
    screen.shot("role_other_friends_heart");
}

TEST_F(CharacterPlayTest, TakingTheWeaponOffEmptiesItsSlotAndLowersTheFightValue) {
    tapInMenu(*this, "__btn_1_figure");
    // Compares with the value before instead of a fixed number, so the test does not depend on
    // what the weapon is worth.
    const int before = std::stoi(screen.textOf("__fightValue"));
    player.tap(screen.get<EquipmentPanel>()->itemAt(1)).tap("unLoad");
    EXPECT_FALSE(screen.get<EquipmentPanel>()->itemAt(1));
    EXPECT_LT(std::stoi(screen.textOf("__fightValue")), before);
}

TEST_F(CharacterPlayTest, TheSexChangesWithAPillBoughtOnTheSpot) {
    GameDispatcher::getInstance().dispatchEvent(EventName::ROLE_CHANGE_SEX);
    player.tapText("是").tapText("购买使用");
    EXPECT_TRUE(screen.shows("恭喜您变性成功!"));
    player.tapText("确定");
    tapInMenu(*this, "__btn_1_figure");
    // The middle digit is the new sex, 2, and the portrait shows it when the window is opened
    // after the change.
    EXPECT_EQ(screen.get<PicLoadingContent>("portrait")->url(), "assets/icon/figure/020.png");
    EXPECT_EQ(role.record.z1_jin, 200);
}

} // namespace
} // namespace korivan::test
