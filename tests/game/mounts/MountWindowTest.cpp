#include "display/BitmapData.hpp"
#include "game/bag/fightHorseItem.hpp"
#include "game/hud/view/BuffItem.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/view/EquipItem.hpp"
#include "game/role/view/FigurePage1.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "resources/PicLoadingContent.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/pets.hpp"
#include "ui/LayerManager.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"

namespace korivan::test {
namespace {

constexpr int kRedHorse = 16000;
constexpr int kCrane = 16009;
constexpr int kRation = 24000;
constexpr int kEvolveStone = 24823;
constexpr int kSealCharm = 24824;
constexpr int kPet = 24600;

// A role of level 30 with copper, a pet and one red horse that is already in the mount list but
// neither out nor ridden. The constructor does not log in, so each test can still adjust the
// record first.
class MountWindowTest : public BeforeStandIn {
protected:
    MountWindowTest() {
        role.record.j_level = 30;
        role.record.z3_tong = 500'000;
        standin::giveItems(role, kRedHorse);
        // New items land at the end of the backpack. Moving this one to the stable makes it a
        // listed mount instead of an item that could still be added.
        standin::ItemStack& item = *role.state<standin::Inventory>().in(BagId::kBackpack).back();
        item.bag = standin::kStable;
        item.cell = 0;
        mountId = item.id;
        standin::givePet(role, kPet);
    }

    // The mount window is reached through the side button of the window that P opens. A failed
    // assertion in here ends only this helper; the calling test goes on.
    void open() {
        player.key('P');
        advance(500);
        player.tap("p_1");
        advance(500);
        ASSERT_TRUE(screen.has("horseWindow"));
    }

    // The button is a toggle: tapped again, it calls the mount back to rest. It lies on the
    // overview page, so another page has to be left first.
    void sendOut() {
        player.tap("fightButton");
        advance(500);
    }

    const HorseDataVO& clientMount() const { return *HorseManager::getInstance().horseArr().at(0); }

    // The item's ID on the server, which is also the mount's ID in the client's list, its item
    // store and the ride record.
    int mountId = 0;
};

/// Each window's body lies over its frame, so a close button left under it could be tapped but not seen.
TEST_F(MountWindowTest, TheCloseButtonsAreDrawnOverTheBodiesAndCloseTheirWindows) {
    enterWorld();
    open();
    player.tap("horseRow0");
    struct Case {
        const char* opener;
        const char* window;
    };
    // The add and serve windows are opened from the mount window, so that one has to be closed
    // last. It is open already and needs no opener.
    for (const Case& c : {Case{"addHorseButton", "addHorseWindow"}, Case{"serveButton", "feedHorseWindow"},
                          Case{nullptr, "horseWindow"}}) {
        SCOPED_TRACE(c.window);
        if (c.opener != nullptr) {
            player.tap(c.opener);
            advance(500);
        }
        expectClosesByItsButton(c.window, 500);
    }
}

TEST_F(MountWindowTest, TheSideButtonsColumnLiesBesideTheMountList) {
    enterWorld();
    open();
    const Rect column = screen.get("horseWindow/sideColumn")->stageBounds();
    for (const char* button : {"p_0", "p_1"}) {
        const Rect bounds = screen.get(std::string("horseWindow/") + button)->stageBounds();
        EXPECT_TRUE(bounds.left() >= column.left() && bounds.right() <= column.right()) << button;
    }
    // The two must not overlap, or the list's panel would cover the buttons.
    EXPECT_FALSE(column.intersects(screen.get("horseWindow/horseListPanel")->stageBounds()))
        << "the list's panel lies over the column";
    screen.shot("mounts-window-column", {800, 480});
}

TEST_F(MountWindowTest, TheOverviewSendsTheMountOutRidesItAndRefusesToDiscardIt) {
    enterWorld();
    open();
    EXPECT_TRUE(screen.within("horseWindow").shows("枣红马 1阶"));
    EXPECT_TRUE(screen.shows("我的坐骑 1/10"));

    // Only a mount that is out can be ridden, so this first try has to be refused.
    player.tap("rideButton");
    advance(500);
    EXPECT_TRUE(screen.shows("当前坐骑未出战"));

    sendOut();
    EXPECT_TRUE(screen.shows("成功"));
    EXPECT_EQ(clientMount().fight, 1);
    EXPECT_TRUE(screen.within("horseWindow").shows("休息"));
    screen.shot("mounts-overview");
    // The picture is drawn at the size it shows, not a bag icon blown up, and no inner frame splits the
    // window.
    advance(500);
    const auto pictures = screen.within("horseWindow").findAll<PicLoadingContent>();
    const auto picture = std::ranges::find_if(pictures, [](const Ref<PicLoadingContent>& each) {
        return each->url().find("16000") != std::string::npos;
    });
    ASSERT_NE(picture, pictures.end());
    // This measures the loaded bitmap and not its size on screen, because a small icon scaled up
    // would pass the latter.
    EXPECT_GE((*picture)->myBitmapData()->width(), 180);
    const auto window = screen.get("horseWindow");
    // Two points 8 pixels apart on the same height must have the same colour; a frame edge running
    // down between them would show as a difference.
    for (const double y : {412.0, 420.0, 426.0}) {
        EXPECT_EQ(screen.colorAt(window->localToGlobal({400, y})),
                  screen.colorAt(window->localToGlobal({408, y})))
            << y;
    }
    screen.shot("mounts-overview-large", {1920, 1080});

    player.tap("rideButton");
    advance(500);
    // The first check reads the server's record and the next the client's hero, so an order that
    // reached only one side is noticed.
    EXPECT_EQ(role.record.za1_horseId, mountId);
    EXPECT_EQ(ownRole().horseTypeId(), kRedHorse) << "the rider sits on it at once";
    ASSERT_TRUE(getFightHorseGoodsInfo());
    EXPECT_EQ(getFightHorseGoodsInfo()->id, mountId) << "the 坐骑 slot and the ride key find it";

    // Discarding asks for confirmation first, and the refusal for a mount that is out comes after
    // it. Once the mount rests, the same two taps succeed.
    player.tap("discardButton");
    player.tapText("确定");
    advance(500);
    EXPECT_TRUE(screen.shows("出战坐骑不能丢弃"));

    player.tap("fightButton");
    advance(500);
    EXPECT_EQ(clientMount().fight, 0);
    EXPECT_FALSE(HorseManager::getInstance().hasFightHorse());

    player.tap("discardButton");
    player.tapText("确定");
    advance(500);
    EXPECT_TRUE(HorseManager::getInstance().horseArr().empty());
    EXPECT_FALSE(GoodsListManage::getInstance().getGoods(mountId)) << "a discarded mount leaves the items";
}

/// The bonuses that the overview lists went to nobody: 人物 › 属性 kept its figures and 战力详情 its 坐骑属性
/// +0.
TEST_F(MountWindowTest, TheFightingMountsBonusesGoToItsRiderWhileItIsOut) {
    enterWorld();
    open();
    // Both figures are taken before the mount goes out, so the later differences are due to it
    // alone.
    const int health = ownRole().maxHp();
    const int fightValue = RoleManager::getInstance().roleInfo->fightingValue;
    sendOut();
    advance(500);
    const HorseDataVO& horse = clientMount();
    // With a bonus of 0 the comparisons below would hold even if nothing were added.
    ASSERT_GT(horse.sapValue, 0);
    EXPECT_EQ(ownRole().maxHp(), health + horse.sapValue);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->fightingValue, fightValue + horse.fightValue);

    player.tap("fightButton");
    advance(500);
    // Calling the mount back must take off exactly what it gave, with nothing left over.
    EXPECT_EQ(ownRole().maxHp(), health);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->fightingValue, fightValue);
}

/// The stand-in let a role ride anywhere from the mount window, so none of the refusals that the window tells
/// was ever seen; getting off is never refused.
TEST_F(MountWindowTest, RidingIsRefusedInTheScenesThatAllowNoMount) {
    enterWorld();
    open();
    sendOut();
    // Kept so that the role can return to a scene where riding is allowed.
    const int cityScene = role.record.a_mapId;
    struct Case {
        int scene;
        const char* refusal;
    };
    for (const Case& c : {Case{610, "战场内不能使用坐骑"}, Case{525, "温泉内不能使用坐骑"},
                          Case{215, "婚宴场景内不能使用坐骑"}, Case{216, "洞房场景不能使用坐骑"}}) {
        SCOPED_TRACE(c.refusal);
        // Only the server's record changes, and the client still shows the city. The refusal seen
        // is thus the server's answer to the order.
        role.record.a_mapId = c.scene;
        player.tap("rideButton");
        advance(300);
        EXPECT_TRUE(screen.within("horseNotice").shows(c.refusal));
        // A refusal must leave both sides unmounted, the record as well as the hero on screen.
        EXPECT_EQ(role.record.za1_horseId, 0);
        EXPECT_EQ(ownRole().horseTypeId(), 0);
    }
    role.record.a_mapId = cityScene;
    player.tap("rideButton");
    advance(300);
    EXPECT_EQ(ownRole().horseTypeId(), kRedHorse);
    // The role rides by now, so the same button means getting off, which has to work in a scene
    // that has just refused getting on.
    role.record.a_mapId = 525;
    player.tap("rideButton");
    advance(300);
    EXPECT_EQ(ownRole().horseTypeId(), 0) << "下马 anywhere";
}

/// A toast in the middle of the screen stood on the figures beside the picture, 战斗力 among them.
TEST_F(MountWindowTest, TheOverviewTellsAnOrdersOutcomeUnderTheMountClearOfItsFigures) {
    enterWorld();
    open();
    player.tap("rideButton");
    advance(300);
    EXPECT_TRUE(screen.within("horseNotice").shows("当前坐骑未出战"));
    player.tap("fightButton");
    advance(300);
    EXPECT_TRUE(screen.within("horseNotice").shows("成功"));
    EXPECT_FALSE(screen.within(LayerManager::ensureTopLayer()).shows("成功")) << "no toast over the window";
    const Rect notice = screen.get("horseNotice")->stageBounds();
    // The notice may not touch any of these blocks, wherever the layout puts it.
    for (const char* figures : {"horseValues", "horseSouls", "horseBonuses", "horseTitleLine"}) {
        EXPECT_FALSE(notice.intersects(screen.get(figures)->stageBounds())) << figures;
    }
    screen.shot("mounts-overview-outcome");
    advance(4000);
    // The notice stays in the window and only fades, so its alpha is read and not its presence.
    EXPECT_EQ(screen.get("horseNotice")->alpha(), 0) << "the outcome goes after a moment";
}

TEST_F(MountWindowTest, ANewcomerCannotOpenIt) {
    // Set before the login, so that the client knows the low level from the start.
    role.record.j_level = 10;
    enterWorld();
    player.key('P');
    advance(500);
    player.tap("p_1");
    advance(500);
    EXPECT_TRUE(screen.shows("新手期不可以查看"));
    EXPECT_FALSE(screen.has("horseWindow"));
}

TEST_F(MountWindowTest, ServingFeedsTheChosenMountAndRenamingEscapesTheName) {
    enterWorld();
    open();
    player.tap("serveButton");
    ASSERT_TRUE(screen.has("feedHorseWindow"));
    EXPECT_TRUE(screen.within("feedHorseWindow").showsExactly("坐骑"));
    // A count of 0 is turned down with a request to fill in a number, while 3 without a ration in
    // the bag is a shortage.
    player.fill("feedCount", "0");
    player.tap("feedButton");
    EXPECT_TRUE(screen.shows("请填入需要侍奉的数目"));
    player.fill("feedCount", "3");
    player.tap("feedButton");
    advance(500);
    EXPECT_TRUE(screen.shows("女神丝袜数量不足"));

    // The rations come while the window is open. A ration is worth 60 experience and level 1 takes
    // 100, so three give 180 and lead to level 2.
    standin::giveItems(role, kRation, 5);
    player.tap("feedButton");
    advance(500);
    EXPECT_TRUE(screen.shows("侍奉成功"));
    EXPECT_EQ(clientMount().lv, 2);
    EXPECT_TRUE(screen.within("feedHorseWindow").shows("2级"));
    screen.shot("mounts-serve");
    player.tap("feedHorseWindow/closeBtn");

    player.tap("renameButton");
    ASSERT_TRUE(screen.has("mountRenameWindow"));
    // The mount's serve and rename windows carry the one mount title.
    EXPECT_TRUE(screen.within("mountRenameWindow").showsExactly("坐骑"));
    // The angle brackets must survive the way to the server and back as plain characters, and the
    // window has to show them instead of reading them as a tag.
    player.fill("nameInput", "<赤>");
    player.tapText("改名");
    advance(500);
    EXPECT_TRUE(screen.shows("坐骑改名成功"));
    EXPECT_EQ(clientMount().name, "<赤>");
    EXPECT_TRUE(screen.within("horseWindow").shows("<赤> 1阶"));
}

/// The fighting mount's experience of its outings once piled up past its level's without the level following.
TEST_F(MountWindowTest, TheFightingMountGrowsALevelFromItsOutingsToo) {
    standin::giveItems(role, kRation, 1);
    enterWorld();
    open();
    sendOut();
    player.tap("serveButton");
    player.fill("feedCount", "1");
    player.tap("feedButton");
    advance(500);
    ASSERT_EQ(clientMount().exp, 60);
    // One ration gave 60 of the 100 that level 1 takes. Four outings of five minutes add 10 each,
    // which fills the level exactly: level 2 with 0 left. The extra second lets the last answer
    // arrive.
    advance(4 * 5 * 60 * 1000 + 1000);
    EXPECT_EQ(std::tuple(clientMount().lv, clientMount().exp), std::tuple(2, 0));
    EXPECT_TRUE(screen.within("feedHorseWindow").shows("2级"));
}

TEST_F(MountWindowTest, TheServeWindowServesTheMountItShowsWhateverTheListChoosesLater) {
    // A second mount in the list, so that the choice can move away from the one being served.
    standin::giveItems(role, kCrane);
    standin::ItemStack& crane = *role.state<standin::Inventory>().in(BagId::kBackpack).back();
    crane.bag = standin::kStable;
    standin::giveItems(role, kRation, 5);
    enterWorld();
    open();
    player.tap("horseRow0").tap("serveButton");
    EXPECT_TRUE(screen.within("feedHorseWindow").shows("枣红马"));
    // The choice moves while the serve window stays open on the red horse. Two rations, 120
    // experience, must lift that one to level 2 and leave the crane at 1.
    player.tap("horseRow1");
    player.fill("feedCount", "2");
    player.tap("feedButton");
    advance(500);
    EXPECT_TRUE(screen.shows("侍奉成功"));
    EXPECT_EQ(HorseManager::getInstance().findHorseById(mountId)->lv, 2);
    EXPECT_EQ(HorseManager::getInstance().findHorseById(crane.id)->lv, 1);
}

TEST_F(MountWindowTest, EvolvingNeedsAFightingMountAndRepeatsAutomaticallyUntilItSucceeds) {
    enterWorld();
    open();
    player.tap("tabEvolve");
    EXPECT_TRUE(screen.shows("当前没有出战坐骑"));
    EXPECT_FALSE(screen.has("horseEvolvePage"));

    // The button of the page shown is lit, and only it; a refused page leaves the light where it was.
    const auto lit = [&](const char* tab) {
        // A lit button has more children than an unlit one. The soul button serves as the unlit
        // measure, since its page is not opened in this test.
        return screen.get<CustomButton>(tab)->numChildren() >
               screen.get<CustomButton>("tabSoul")->numChildren();
    };
    EXPECT_TRUE(lit("tabOverview"));
    EXPECT_FALSE(lit("tabEvolve"));

    sendOut();
    player.tap("tabEvolve");
    advance(500);
    ASSERT_TRUE(screen.has("horseEvolvePage"));
    EXPECT_TRUE(lit("tabEvolve"));
    EXPECT_FALSE(lit("tabOverview"));
    EXPECT_TRUE(screen.within("horseEvolvePage").shows("幸运值：0/100"));
    // The level is checked before the material: the role has neither, and the notice speaks of the
    // level. After the feeding below, the same tap complains about the material.
    player.tap("evolveButton");
    advance(500);
    EXPECT_TRUE(screen.shows("坐骑等级不够，请先提升坐骑等级"));

    // The first evolution takes level 5, as the veteran's test shows. Thirty rations of 60 give
    // 1800 experience, more than enough for it.
    standin::giveItems(role, kRation, 40);
    player.tap("tabOverview").tap("serveButton");
    player.fill("feedCount", "30");
    player.tap("feedButton");
    advance(500);
    player.tap("feedHorseWindow/closeBtn");
    EXPECT_FALSE(screen.has("feedHorseWindow"));
    player.tap("tabEvolve");
    advance(500);
    player.tap("evolveButton");
    advance(500);
    EXPECT_TRUE(screen.shows("您身上的材料不足本次进化"));

    standin::giveItems(role, kEvolveStone, 60);
    // The preview promised 灵魂值 100, and the 2阶 mount had 0: evolving keeps the soul values.
    const int promised = HorseManager::getInstance().nextLadderHorseVO()->horseSoulValue;
    EXPECT_EQ(promised, clientMount().horseSoulValue);
    // One attempt may fail, so the test waits for the repeats to reach ladder 2 and gives them up
    // to 30 seconds.
    player.tap("evolveAuto").tap("evolveButton");
    ASSERT_TRUE(advanceUntil([&] { return clientMount().ladder == 2; }, 30'000));
    EXPECT_TRUE(screen.shows("进化成功,枣红马升为2阶"));
    EXPECT_EQ(clientMount().horseSoulValue, promised);
    // Success has to clear the box, or the repeats would run on into the next ladder.
    EXPECT_FALSE(screen.find<CustomCheckBox>("evolveAuto")->selected());
    screen.shot("mounts-evolve");

    // The evolved mount is the next ladder's, in the window and under its rider.
    constexpr int kSecondLadder = 16013;
    EXPECT_EQ(clientMount().lookTypeId(), kSecondLadder);
    player.tap("tabOverview");
    advance(500);
    const auto pictures = screen.within("horseOverview").findAll<PicLoadingContent>();
    EXPECT_TRUE(std::ranges::any_of(pictures, [](const Ref<PicLoadingContent>& each) {
        return each->url() == "assets/icon/horse/large/16013.png";
    }));
    player.tap("rideButton");
    advance(500);
    // The ride record must carry the new look's type and not that of the item the mount came from.
    EXPECT_EQ(role.record.za0_horseTypeID, kSecondLadder);
}

TEST_F(MountWindowTest, TrainingTakesTheCharmOfTheLadder) {
    enterWorld();
    open();
    sendOut();
    player.tap("tabTrain");
    advance(500);
    player.tap("trainButton");
    advance(500);
    // At ladder 1 the training takes 封印符. The shortage is told first, then the same order succeeds
    // once the bag holds the charm.
    EXPECT_TRUE(screen.shows("您身上的封印符不足本次驯练"));

    standin::giveItems(role, kSealCharm, 2);
    player.tap("trainButton");
    advance(500);
    EXPECT_TRUE(screen.shows("驯练成功"));
    EXPECT_GT(clientMount().currPowerSoul, 0);
    screen.shot("mounts-train");
}

TEST_F(MountWindowTest, TheAlbumChangesTheFightingMountsLook) {
    enterWorld();
    open();
    player.tap("tabAlbum");
    advance(500);
    ASSERT_TRUE(screen.has("horseAlbumPage"));
    // A look is worn by the mount that is out, so without one the button can only refuse.
    player.tap("wearLook16000");
    EXPECT_TRUE(screen.shows("当前没有出战坐骑"));
    // This is the look of the second ladder, which a mount of ladder 1 has not reached, so no
    // button offers it.
    EXPECT_FALSE(screen.has("wearLook16013"));
    screen.shot("mounts-album");

    // The button that sends the mount out is on the overview page, hence the way back and forth.
    player.tap("tabOverview");
    sendOut();
    player.tap("tabAlbum");
    advance(500);
    player.tap("wearLook16000");
    advance(500);
    EXPECT_TRUE(screen.shows("改变坐骑外形成功"));
}

TEST_F(MountWindowTest, TheAddMountWindowListsBagMountsAndAddsTheChosenOne) {
    enterWorld();
    open();
    player.tap("addHorseButton");
    ASSERT_TRUE(screen.has("addHorseWindow"));
    player.tap("appendButton");
    EXPECT_TRUE(screen.shows("请先选择要添加的坐骑"));

    // The crane arrives while the window is open and has to appear in it without reopening.
    standin::giveItems(role, kCrane);
    advance(500);
    const int craneId = role.state<standin::Inventory>().in(BagId::kBackpack).back()->id;
    player.tap("horseGood" + std::to_string(craneId));
    screen.shot("mounts-add");
    player.tap("appendButton");
    advance(1000);
    EXPECT_EQ(HorseManager::getInstance().horseArr().size(), 2U);
    EXPECT_TRUE(screen.within("horseWindow").shows("青羽仙鹤 1阶"));

    // The crane has left the bag, and with it the choice.
    player.tap("addHorseButton");
    EXPECT_FALSE(screen.has("horseGood" + std::to_string(craneId)));
    player.tap("appendButton");
    EXPECT_TRUE(screen.shows("请先选择要添加的坐骑"));
}

TEST_F(MountWindowTest, TheSoulPageCatchesSellsAndFitsSoulPressures) {
    // Without yuanbao the activation by gold further down is sure to fail.
    role.record.z1_jin = 0;
    enterWorld();
    open();
    sendOut();
    advance(3000);
    player.tap("tabSoul");
    advance(500);
    ASSERT_TRUE(screen.has("horseSoulWindow"));
    // Unlike the other pages, the soul page is a window of its own that takes the place of the
    // mount window.
    EXPECT_FALSE(screen.has("horseWindow"));
    // Nothing is chosen yet, so the sale has to be turned down by a notice.
    player.tap("soulSell");
    EXPECT_TRUE(screen.shows("请先选择灵压"));
    player.tap("soulGoldActivate");
    advance(500);
    EXPECT_TRUE(screen.shows("元宝不够"));

    // Two catches fill the pot with two soul pressures, one to sell and one to try on the mount.
    player.tap("formation1");
    advance(500);
    EXPECT_TRUE(screen.shows("获得灵压"));
    player.tap("formation1");
    advance(500);
    const auto& pot = HorseManager::getInstance().energySoulArr();
    // The pot is optional: it has no value until the server has told its content, which is
    // different from being empty.
    ASSERT_TRUE(pot.has_value());
    ASSERT_EQ(pot->size(), 2U);
    screen.shot("mounts-soul");

    // The key is copied out before the sale changes the pot, and the remaining entry is read
    // afresh afterwards.
    const int first = pot->at(0).keyId;
    player.tap("potSoul" + std::to_string(first)).tap("soulSell");
    advance(500);
    EXPECT_TRUE(screen.shows("成功"));
    EXPECT_EQ(HorseManager::getInstance().energySoulArr()->size(), 1U);

    const int second = HorseManager::getInstance().energySoulArr()->at(0).keyId;
    player.tap("potSoul" + std::to_string(second)).tap("soulEquip");
    advance(500);
    // A mount of ladder 1 has no room for a soul skill, so the order reaches the server and is
    // refused there by name.
    EXPECT_TRUE(screen.shows("此阶数不能装备新的坐骑技能"));
}

/// A mount in the mount list stays among the player's items, in the cells from 200 that no bag page shows:
/// the character window draws the ridden one in its 坐骑 slot, with its tooltip, and the ride key finds it,
/// also in a client that comes in while the role rides.
TEST_F(MountWindowTest, TheCharacterWindowShowsTheMountRiddenSinceBeforeTheLogin) {
    // Both fields are set before the login: the mount's ID for the item and the type for the look
    // under the rider.
    role.record.za1_horseId = mountId;
    role.record.za0_horseTypeID = kRedHorse;
    enterWorld();
    const GoodsListManage& store = GoodsListManage::getInstance();
    ASSERT_TRUE(store.getGoods(mountId));
    EXPECT_GE(store.getGoods(mountId)->sitGrid, GoodsInfo::kFirstMountCell);
    // The store holds the mount, but the count of bag goods must match the backpack alone, or the
    // bag would seem fuller than it is.
    EXPECT_EQ(store.goodsNumber(), std::ssize(role.state<standin::Inventory>().in(BagId::kBackpack)))
        << "the mount takes no cell of the bag";
    ASSERT_TRUE(getFightHorseGoodsInfo());
    EXPECT_EQ(getFightHorseGoodsInfo()->id, mountId);

    player.key('C');
    advance(500);
    const Ref<EquipItem> slot = screen.get<FigurePage1>()->itemAt(EquipmentVo::kMount);
    // An empty slot would make the lines below dereference null, so the test stops here instead.
    ASSERT_TRUE(slot) << "the 坐骑 slot";
    EXPECT_EQ(slot->info->typeId, kRedHorse);
    player.tap(slot);
    advance(300);
    EXPECT_TRUE(screen.shows("双击下马")) << "its tooltip";
    EXPECT_FALSE(screen.shows("资料加载中"));
    screen.shot("mounts-character-slot");
}

/// A veteran of the sample world holds the mount of the story and what it takes to serve it up to the level
/// of its first evolution, and the evolve page names that level.
class VeteransMount : public BeforeStandIn {
protected:
    // The comma sets the level before addRole runs, and the reference then binds to the new role.
    // Split up the other way round, the role would be made without that level.
    VeteransMount() : veteran((standIn.settings.veteranLevel = 45, addRole({.name = "老手"}))) {}
    standin::Role& veteran;
};

/// A mount added from the bag carried its rider at once, but out of the list's fighting mount: 骑乘 then
/// took the hero off it without a word, and the 坐骑 slot stayed empty.
TEST_F(VeteransMount, AMountAddedFromTheBagIsTheFightingMountItsRiderSitsOn) {
    standin::givePet(veteran, kPet);
    enterWorld(*this, veteran);
    int horseId = 0;
    for (const standin::ItemStack* stack : veteran.state<standin::Inventory>().in(BagId::kBackpack)) {
        horseId = stack->typeId == kRedHorse ? stack->id : horseId;
    }
    const int health = ownRole().maxHp();
    player.key('P');
    advance(500);
    player.tap("p_1");
    advance(500);
    // The tap on 是 answers the question that follows adding the mount.
    player.tap("addHorseButton").tap("horseGood" + std::to_string(horseId)).tap("appendButton").tapText("是");
    advance(1000);
    ASSERT_EQ(HorseManager::getInstance().horseArr().size(), 1U);
    const HorseDataVO& horse = *HorseManager::getInstance().horseArr().at(0);
    EXPECT_EQ(horse.fight, 1);
    EXPECT_TRUE(screen.within("horseWindow").shows("枣红马 1阶(出战)"));
    EXPECT_EQ(ownRole().maxHp(), health + horse.sapValue) << "its bonuses go to the rider";
    // Asks for both halves at once: the hero has the red horse under him, and the item lookup
    // behind the 坐骑 slot finds it.
    const auto rides = [&] {
        return ownRole().horseTypeId() == kRedHorse && getFightHorseGoodsInfo() &&
               getFightHorseGoodsInfo()->typeId == kRedHorse;
    };
    EXPECT_TRUE(rides()) << "the hero sits on it and the 坐骑 slot shows it";

    // The rider already sits on the mount, so the first tap takes him off and the second puts him
    // back.
    player.tap("rideButton");
    advance(500);
    EXPECT_EQ(ownRole().horseTypeId(), 0) << "骑乘 takes the rider off";
    player.tap("rideButton");
    advance(500);
    EXPECT_TRUE(rides()) << "and puts him on again";
    EXPECT_EQ(veteran.record.za1_horseId, horseId);
}

TEST_F(VeteransMount, IsServedUpToTheLevelTheEvolvePageNamesAndEvolvesOnce) {
    enterWorld(*this, veteran);
    int horseId = 0;
    for (const standin::ItemStack* stack : veteran.state<standin::Inventory>().in(BagId::kBackpack)) {
        horseId = stack->typeId == kRedHorse ? stack->id : horseId;
    }
    player.key('B');
    advance(500);
    // The mount lies on the bag's second page. Using it from there opens the mount window with the
    // mount already out.
    player.tapText("第二页").tapItem({.id = horseId, .typeId = kRedHorse}).tapText("使用坐骑").tapText("是");
    advance(1000);
    ASSERT_TRUE(screen.has("horseWindow"));
    EXPECT_TRUE(screen.within("horseWindow").shows("枣红马 1阶(出战)")) << "the mount ridden fights";
    player.tap("tabEvolve");
    advance(500);
    EXPECT_TRUE(screen.within("horseEvolvePage").shows("进化需要坐骑等级：5级（当前1级）"));
    player.tap("evolveButton");
    advance(500);
    EXPECT_TRUE(screen.shows("坐骑等级不够，请先提升坐骑等级"));

    player.tap("tabOverview").tap("serveButton");
    ASSERT_TRUE(screen.has("feedHorseWindow"));
    EXPECT_TRUE(screen.within("feedHorseWindow").showsExactly("20")) << "the rations in the bag";
    // Seventeen rations of 60 experience make 1020, which brings the mount from level 1 to the 5
    // it needs, and 3 of the 20 rations remain.
    player.fill("feedCount", "17");
    player.tap("feedButton");
    advance(500);
    EXPECT_TRUE(screen.shows("侍奉成功"));
    EXPECT_TRUE(screen.within("feedHorseWindow").shows("5级"));
    EXPECT_TRUE(screen.within("feedHorseWindow").showsExactly("3"));
    player.tap("feedHorseWindow/closeBtn");

    player.tap("tabEvolve");
    advance(500);
    EXPECT_TRUE(screen.within("horseEvolvePage").shows("进化需要坐骑等级：5级（当前5级）"));
    screen.shot("mounts-veteran-evolve");
    // The auto-buy names its yuanbao before each attempt that buys; 否 sends nothing and stops the repeats.
    const int gold = veteran.record.z1_jin;
    player.tap("evolveAutoBuy").tap("evolveAuto").tap("evolveButton");
    advance(300);
    EXPECT_TRUE(screen.shows("确定购买3个坐骑进化石，共消费30元宝？"));
    player.tapText("否");
    // Leaves time for a repeated attempt to show itself, should the refusal not have stopped it.
    advance(1500);
    EXPECT_EQ(veteran.record.z1_jin, gold);
    EXPECT_EQ(HorseManager::getInstance().horseArr().at(0)->ladder, 1);
    EXPECT_FALSE(screen.shows("确定购买3个坐骑进化石，共消费30元宝？")) << "no attempt followed";

    // The refusal ended the repeats, so automatic evolving is ticked again. The auto-buy is left
    // as it was and keeps asking.
    player.tap("evolveAuto").tap("evolveButton");
    int asked = 0;
    ASSERT_TRUE(advanceUntil(
        [&] {
            // The condition also acts: it agrees to each question as it appears and counts it.
            // Without that, the repeats would wait at the first question until the time ran out.
            if (screen.shows("确定购买3个坐骑进化石，共消费30元宝？")) {
                ++asked;
                player.tapText("是");
            }
            return !HorseManager::getInstance().horseArr().empty() &&
                   HorseManager::getInstance().horseArr().at(0)->ladder == 2;
        },
        60'000));
    EXPECT_GE(asked, 1);
    // Three stones cost 30, so the bill is 30 for each question agreed to, however many attempts
    // luck requires.
    EXPECT_EQ(veteran.record.z1_jin, gold - asked * 30) << "only what was asked is spent";
    EXPECT_TRUE(screen.shows("进化成功,枣红马升为2阶"));
    // Evolving moves the requirement on to level 10 but leaves the mount's own level at 5.
    EXPECT_TRUE(screen.within("horseEvolvePage").shows("进化需要坐骑等级：10级（当前5级）"));

    constexpr int kSecondLadder = 16013;
    player.tap("tabOverview");
    advance(500);
    const auto pictures = screen.within("horseOverview").findAll<PicLoadingContent>();
    EXPECT_TRUE(std::ranges::any_of(pictures, [](const Ref<PicLoadingContent>& each) {
        return each->url() == "assets/icon/horse/large/16013.png";
    }));
    EXPECT_EQ(ownRole().horseTypeId(), kSecondLadder) << "the rider, on it since the bag";
    // The buff of the new look may come late, so the test waits before it looks. The old look's
    // buff has to be gone, not standing beside the new one.
    advance(4500);
    const auto buffs = screen.findAll<BuffItem>();
    EXPECT_TRUE(
        std::ranges::any_of(buffs, [](const Ref<BuffItem>& buff) { return buff->id == kSecondLadder; }));
    EXPECT_FALSE(std::ranges::any_of(buffs, [](const Ref<BuffItem>& buff) { return buff->id == kRedHorse; }));
}

} // namespace
} // namespace korivan::test
