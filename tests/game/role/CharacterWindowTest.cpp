/*
 * Opens the character window in a world whose server is played by the test, and checks its pages,
 * worn items, portrait, badges and fight value. The tests change the role or push lists as the
 * server would, tap what the window shows, and then compare the requests sent and the events heard
 * on the dispatcher. A reply can be given more than once to the same request, which lets a refusal
 * and a success be tried in turn. Much of the checking is about what must not happen: a needless
 * request, or a change of the display before the server has confirmed it.
 */
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/achievements/records.hpp"
#include "game/bag/view/BagView.hpp"
#include "game/crossserver/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/hud/records.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/mounts/records.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/view/EquipItem.hpp"
#include "game/role/view/FightValueView.hpp"
#include "game/role/view/FigurePage1.hpp"
#include "game/role/view/FigureView.hpp"
#include "game/role/view/MedalBadge.hpp"
#include "game/role/view/fightValuePieces.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "harness/menu.hpp"
#include "resources/PicLoadingContent.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

class CharacterWindowTest : public InWorld {
protected:
    void open() { tapInMenu(*this, "__btn_1_figure"); }
    // Changes the level in the test's role and pushes the role, so that the client learns of it as
    // it would from the server. Other fields set on the role beforehand travel with the same push.
    void reachLevel(int level) {
        role.j_level = level;
        pushRole();
    }
    // Gives an empty reference when nothing is worn in the slot, which the tests use to tell that
    // an item is gone.
    Ref<EquipItem> iconAt(int slot) { return screen.get<FigurePage1>()->itemAt(slot); }
    std::string portrait() { return screen.get<PicLoadingContent>("portrait")->url(); }
    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }
    static PlayerBaseVo& own() { return ownRole(); }

    // The cell is the slot in which a worn item appears. The ring and the horse have none, as the
    // tests put them into the bag.
    const SampleItem sword{.id = 601, .typeId = SampleGoods::kIronSword, .cell = 1, .strengthen = 8};
    const SampleItem robe{.id = 602, .typeId = SampleGoods::kRobe, .cell = 2, .strengthen = 3};
    const SampleItem fashion{.id = 603, .typeId = 10901, .cell = 13};
    const SampleItem ring{.id = 604, .typeId = SampleGoods::kRing};
    const SampleItem horse{.id = 605, .typeId = SampleGoods::kHorse};
};

TEST(PortraitCodeTest, FollowsFashionTransformationAndLevel) {
    // The middle digit is the third argument and the last one comes from the fashion: 1 for 10910,
    // 2 for 10915, and 0 in the codes made without equipment. A fourth argument of 10941 overrides
    // the fashion and makes it 5, while 10941 in the fashion's own place gives no code.
    EXPECT_EQ(FigurePage1::getShiZhuangStr(10915, 2, 2), "222");
    EXPECT_EQ(FigurePage1::getShiZhuangStr(10910, 3, 1), "311");
    EXPECT_EQ(FigurePage1::getShiZhuangStr(10915, 2, 2, 10941), "225");
    EXPECT_EQ(FigurePage1::getShiZhuangStr(10941, 2, 2), std::nullopt);
    EXPECT_EQ(FigurePage1::portraitCode(nullptr, 4, 2, 3), "020");
    EXPECT_EQ(FigurePage1::portraitCode(nullptr, 4, 1, 4), "410");
}

TEST_F(CharacterWindowTest, OnlyTheFirstOpeningAsksForTheWornListAndEachShowsTheEquipment) {
    open();
    EXPECT_EQ(server.expect<CCMD15010>().a_bagId, BagId::kWorn);
    EXPECT_EQ(server.expect<CCMD35010>().a_id, role.d_id);
    server.push(15010, bagWith({sword}, BagId::kWorn));
    // The warehouse list comes under the same command. Being empty, it would clear the sword from
    // its slot if the bag id were ignored.
    server.push(15010, bagWith({}, BagId::kWarehouse));
    EXPECT_EQ(iconAt(1)->info->id, sword.id);

    player.tap("p_1");
    EXPECT_EQ(screen.textOf("防御"), std::to_string(role.p_avoid));
    // The window stays open here, so the new number has to reach a page that is already drawn.
    role.p_avoid = 777;
    reachLevel(24);
    EXPECT_EQ(screen.textOf("防御"), "777");
    screen.shot("role_attributes");

    player.tap("OverFigure/closeBtn");
    // Forgets the requests of the first opening, so that the check below speaks of the second one
    // alone.
    server.clear();
    open();
    EXPECT_TRUE(screen.has<FigurePage1>());
    server.expectNone();
}

TEST_F(CharacterWindowTest, PagesOpenWithTheLevel) {
    for (const auto& [level, pages] : {std::pair(31, 3), {32, 4}, {39, 5}, {64, 5}, {65, 6}}) {
        reachLevel(level);
        bus().dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
        int shown = 0;
        // The buttons stand in the order in which levels unlock them, not in the order of their
        // numbers. At 32 the count is 4, so p_0, p_1, p_2 and p_5 must be there and p_4 and p_3
        // must not; 39 adds p_4 and 65 adds p_3.
        for (const char* button : {"p_0", "p_1", "p_2", "p_5", "p_4", "p_3"}) {
            EXPECT_EQ(screen.has(button), shown++ < pages) << level << button;
        }
    }
    player.tap("p_3");
    EXPECT_TRUE(screen.shows("您身上没有法宝，请到开天城南-丁香[杂货]处购买！"));
    // With a treasure in the bag the same tap asks to put it on, by its id in the bag, instead of
    // telling where to buy one.
    stockBag(server, {{.id = 9, .typeId = 32000}});
    player.tap("p_3");
    EXPECT_EQ(server.expect<CCMD15050>().a_id, 9);

    // At level 10 the button of the page can still be tapped, but it answers with a notice and the
    // first page stays. The event below is held back by level in the same way.
    reachLevel(10);
    player.tap("p_2");
    EXPECT_TRUE(screen.shows("新手期不能查看"));
    EXPECT_TRUE(screen.has<FigurePage1>());
    bus().dispatchEvent(EventName::FIGHTVALUE_OPEN_OTHER_PANEL, 31);
    EXPECT_TRUE(screen.shows("需要达到65级后，才能获取第一件法宝"));
    EXPECT_TRUE(screen.has<FigurePage1>());
}

TEST_F(CharacterWindowTest, TheMenuOfAWornItemTakesItOffOrLinksIt) {
    wear(server, {sword, robe});
    open();
    server.clear();
    // The figure holds the worn weapon, and its hand is empty once the weapon is off.
    const auto heldWeapon = [this] {
        // The picture may be missing or merely hidden; both count as an empty hand.
        const auto weapon = screen.find<PicLoadingContent>("heldWeapon");
        return weapon && weapon->visible() ? weapon->url() : std::string();
    };
    EXPECT_EQ(heldWeapon(), fmt::format("assets/icon/figure/held/{}{}.png", role.m_career, role.i_sex));
    Heard links(bus(), EventName::SEND_GOOD);
    player.tap(iconAt(1));
    advance(500);
    screen.shot("role_item_menu");
    player.tap("unLoad");
    const auto takeOff = server.expect<CCMD15031>();
    EXPECT_EQ(takeOff.a_id, sword.id);
    // A refusal must change nothing and ask for nothing further. The second reply to the same
    // request then plays the success.
    takeOff.reply(SCMD15031{.a_result = 6});
    EXPECT_TRUE(screen.shows("背包已满"));
    server.expectNone();

    takeOff.reply(SCMD15031{1, sword.id, sword.typeId, 5});
    // The success alone does not empty the slot. The icon goes when the next worn list comes
    // without the sword.
    EXPECT_TRUE(iconAt(1));
    server.push(15010, bagWith({robe}, BagId::kWorn));
    EXPECT_FALSE(iconAt(1));
    EXPECT_EQ(heldWeapon(), "");

    player.tap(iconAt(2)).tap("showEquip");
    EXPECT_EQ(links.last().id, robe.id);
    EXPECT_FALSE(screen.has("showEquip"));
}

TEST_F(CharacterWindowTest, BesideTheBagItTakesWhatIsDroppedOnIt) {
    stockBag(server, {ring, horse});
    tapInMenu(*this, "__btn_2_bag");
    bus().dispatchEvent(EventName::SHOW_UI_FIGURE, {});
    // Gives the two windows time to move side by side before their places are measured.
    advance(400);
    EXPECT_NEAR(screen.get<FigureView>()->x(), 0, 3);
    EXPECT_EQ(screen.get<BagView>()->x(), 400);
    screen.shot("role_with_bag");
    server.clear();

    // Both items are dropped on the same point, so it is the item that decides the request: the
    // ring asks to be worn, with 0 as its slot, and the horse asks to be mounted.
    player.dragItem(ring, Point(230, 250));
    const auto putOn = server.expect<CCMD15030>();
    EXPECT_EQ(std::pair(putOn.a_id, int{putOn.b_sitGrid}), std::pair(ring.id, 0));
    player.dragItem(horse, Point(230, 250));
    EXPECT_EQ(server.expect<CCMD16002>().a_id, horse.id);
    server.expectNone(15030);

    player.tap("OverFigure/closeBtn");
    advance(400);
    EXPECT_NEAR(screen.get<BagView>()->x(), 200, 3);
}

TEST_F(CharacterWindowTest, ARefusedDismountChangesNothing) {
    stockBag(server, {horse});
    // Mounts the horse without a request from the client: the reply alone fills slot 12 and sets
    // the speed to 200.
    server.push(16002, SCMD16002{1, horse.id, horse.typeId, 200});
    open();
    Heard links(bus(), EventName::SEND_GOOD);
    player.tap(iconAt(12));
    EXPECT_TRUE(screen.has("showEquip"));
    // The mount's menu has no entry for taking it off; a double tap on the icon does that.
    EXPECT_FALSE(screen.has("unLoad"));
    EXPECT_TRUE(screen.shows("双击下马")) << "its tooltip";
    EXPECT_GT(screen.shownShare(screen.get("showEquip")), 0.9) << "the menu beside the tooltip";
    screen.shot("role_mount_menu");
    player.tap("showEquip");
    EXPECT_EQ(links.last().id, horse.id);
    advance(1000);
    player.doubleTap(iconAt(12));
    const SeenRequest dismount = server.expect(16003);

    // The refusal carries a speed of 0, which must not be taken over: horse and speed stay at 605
    // and 200. The second reply succeeds, so its 160 counts and the horse is cleared.
    dismount.reply(SCMD16003{0, 0});
    EXPECT_EQ(std::pair(own().horseId, own().speed()), std::pair(horse.id, 200));
    EXPECT_TRUE(iconAt(12));
    dismount.reply(SCMD16003{1, 160});
    EXPECT_EQ(std::pair(own().horseId, own().speed()), std::pair(0, 160));
    EXPECT_FALSE(iconAt(12));
}

TEST_F(CharacterWindowTest, TheFashionSwitchChangesThePortraitAndIsSaved) {
    wear(server, {sword, robe, fashion});
    server.push(34000, SCMD34000{});
    open();
    EXPECT_EQ(portrait(), "assets/icon/figure/111.png");
    player.tap("fashionSwitch");
    // The last digit of the portrait is the fashion's and falls to 0 at once. No reply is given
    // here, so the switch does not wait for the server.
    EXPECT_EQ(portrait(), "assets/icon/figure/110.png");
    EXPECT_EQ(server.expect<CCMD34001>().h_showupModule, 1);
    EXPECT_TRUE(screen.shows("点击启用时装外显"));
}

TEST_F(CharacterWindowTest, TheMedalSpouseAndTreasureFollowTheRole) {
    wear(server, {sword, robe, fashion});
    server.push(34000, SCMD34000{});
    reachLevel(65);
    open();
    EXPECT_THAT(screen.get<MedalBadge>()->tip(), testing::HasSubstr("霸者战功：0/10"));
    // The angle brackets belong to the name and must come out as text, not be read as markup.
    role.zd_peiou = "<林月如>";
    role.zz3_subweaponFamiliarLev = 3;
    role.zz5_medal1 = 9;
    // The badge shows the medal level in two digits, reckoned from the sum of both medal fields.
    // For 159 the role gets 150 and 9: one short of the 160 for the next level, so it still shows
    // 15.
    for (const auto& [total, digits] : {std::pair(10, "0 1"), {450, "3 0"}, {159, "1 5"}}) {
        role.zz4_medal = total - role.zz5_medal1;
        pushRole();
        EXPECT_EQ(text::join(screen.within<MedalBadge>().texts(), " "), digits);
    }
    advance(4000);
    screen.shot("role_equipment");

    Heard panel(bus(), EventName::SHOW_MEDAL_SERGYMKSINGLE);
    player.tap(screen.get<MedalBadge>());
    EXPECT_EQ(panel.count(), 1);
    EXPECT_FALSE(screen.shows("功勋称号：Korivan斗仙 功勋等级：15 霸者功勋：159/160 抗性穿透+2%"))
        << "the badge's tooltip stays on the window that its tap opened";
    ASSERT_TRUE(screen.has("medalView")) << "the badge opens the medal window";
    player.tap("medalView/closeBtn");
    player.tap("spouseHeart");
    EXPECT_TRUE(screen.shows("<林月如>的丈夫"));
}

TEST_F(CharacterWindowTest, ThePointsAndTitlesPagesAskForTheirData) {
    reachLevel(39);
    open();
    player.tap("p_4");
    server.expect(13027).reply(SCMD13027{1, 20, 300, 4000, 5, 60, 700});
    EXPECT_EQ(screen.textOf("zhengyaotaiScore"), "4000");
    advance(4000);
    screen.shot("role_points");

    player.tap("p_5");
    server.expect(38008).reply(
        SCMD38008{.b_normalList = {{111, 0, 2, 1}, {112, 0, 1, 0}, {113, 0, 0, 0}, {999}}});
    screen.shot("role_titles");
    player.within("title112").tapText("领取");
    server.expect<CCMD38011>().reply(SCMD38011{1, 112});
    player.within("title112").tapText("取消");
    // Cancelling sends the same record as CCMD38009 under another command, so the number has to be
    // given.
    const auto cancel = server.expect<CCMD38009>(38010);
    cancel.reply(SCMD38010{1, cancel.a_id});
    EXPECT_TRUE(screen.within("title112").shows("使用"));
}

TEST_F(CharacterWindowTest, AChangeNoticeAsksForTheRoleAndThenTheWornList) {
    server.push(13005, SCMD13005{1});
    // The order counts: the role is asked for first and the worn list after it.
    EXPECT_THAT(server.commands(), ElementsAre(13001, 15010));
}

TEST_F(CharacterWindowTest, TheFightValueWindowBreaksTheValueDownAndLeadsOn) {
    // The total is the sum of the parts, 1200 + 300 + 2500 + 40 = 4040. The +2540 checked further
    // down is made of parts 4 and 8.
    role.zz1_fightingValueArr = {{1, 1200}, {2, 300}, {4, 2500}, {8, 40}};
    role.zp1_vipLevel = 2;
    pushRole();
    open();
    player.tap("p_1").tap("fightValueBtn");
    EXPECT_EQ(screen.textOf("_fightValue"), "4040");
    EXPECT_EQ(screen.textOf("serverRank"), "暂无排名");
    server.expect<CCMD22015>().reply(SCMD22015{12});
    EXPECT_EQ(screen.textOf("serverRank"), "12");
    advance(300);
    screen.shot("role_fight_value");

    player.within(screen.get<FightValueView>()).tap("1");
    advance(300);
    EXPECT_TRUE(screen.within<FightValueView>().shows("+2540"));
    EXPECT_EQ(screen.within<FightValueSubContenView>().findAll<PicLoadingContent>().size(), 16U);
    screen.shot("role_fight_value_equipment");
    Heard workshop(bus(), EventName::SHOW_UI_BUILD);
    player.tap("jump16");
    EXPECT_THAT(workshop.all, ElementsAre(5));
    BuildController::getInstance().hideShownWindow();
    advance(600); // The workshop went by itself; the player sees it go before tapping where it stood.

    // Opening another group folds the first one up, so its jump button goes and that of the new
    // group comes within reach.
    player.tap(screen.findAll<FightValueSubTitleItem>().back());
    advance(300);
    EXPECT_FALSE(screen.has("jump16"));
    EXPECT_TRUE(player.canReach("jump32"));

    // The event leads to another tab of the character window and closes the fight value window
    // behind it.
    bus().dispatchEvent(EventName::FIGHTVALUE_OPEN_OTHER_PANEL, 12);
    EXPECT_EQ(screen.get<FigureView>()->selectedTab, 3);
    server.expect(25020);
    screen.shot("role_meridians");
    EXPECT_FALSE(screen.has<FightValueView>());
}

} // namespace
} // namespace korivan::test
