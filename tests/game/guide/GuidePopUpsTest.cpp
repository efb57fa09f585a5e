/*
 * Checks the cards and hints that the novice guide raises: items just received, key hints, the
 * offer of a flying mount and the divine weapon panel. Tests raise guide events or push packets,
 * act on the card, and then look at the screen, at the requests sent and at PACK_CHANGE events,
 * which show that an item is to be used. The bag matters throughout: with the item in it a card
 * uses it at once, and without it the card first asks the server for the bag.
 */
#include "GuideFixture.hpp"
#include "game/bag/events.hpp"
#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/records.hpp"
#include "game/guide/NoviceGuideController.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/guide/records.hpp"
#include "game/guide/view/TaskGuider.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/items/events.hpp"
#include "game/shops/events.hpp"
#include "harness/items.hpp"
#include "harness/sceneActors.hpp"
#include "ui/icons/icons.hpp"

namespace korivan::test {
namespace {

class GuidePopUpsTest : public YoungRole {
protected:
    void present(int questId) { raise(EventName::TASK_GUIDER_INFO, questId); }

    // Collects the ids from the PACK_CHANGE events that ask for a use, in the order heard, and
    // leaves out other kinds of change.
    std::vector<int> usedItems() const {
        std::vector<int> ids;
        for (const PackChange& change : changes.all) {
            if (change.UseType == PackUse::kUse) {
                ids.push_back(change.id);
            }
        }
        return ids;
    }

    static constexpr int kNpc = 77;
    // Puts the NPC into the scene's contents while the fixture is being built, which comes before
    // the test body, so dialogs sent for `kNpc` have someone to belong to.
    GuidePopUpsTest() {
        NPCNode npc = npcAt(kNpc, {13, 22});
        npc.b_typeId = 20117;
        contents.d_npcList.push_back(npc);
    }

    Heard<PackChange> changes{bus(), EventName::PACK_CHANGE};
    const SampleItem pouch{.id = 7, .typeId = SampleGoods::kRedPouch};
};

TEST_F(GuidePopUpsTest, AnyCloseOfTheGotItemPopUpUsesTheItem) {
    stockBag(server, {pouch});
    for (const Aim& control : {byText("领取并使用"), Aim("taskGuider/closeBtn")}) {
        // Empties the record at the start of each round. Otherwise the second round would find two
        // ids and the comparison with a single one would fail.
        changes.take();
        present(TaskGuider::HP_BAG);
        EXPECT_TRUE(screen.shows("红药包恭喜您获得第一个红药包！"));
        EXPECT_EQ(TaskArrowStatic::getInstance().arrowHolder(), screen.get("taskGuider"));
        player.tap(control);
        // Both the button and the close cross lead to the same use. The server never confirms it
        // here, so the pouch stays in the bag for the second round.
        EXPECT_EQ(usedItems(), std::vector{pouch.id});
        EXPECT_FALSE(screen.has("taskGuider") || TaskArrowStatic::getInstance().checkArrow());
    }
    present(TaskGuider::KNOW_DAILY_TASK);
    shoot("got-item");
}

TEST_F(GuidePopUpsTest, ADialogThatAWalkOpensLiesBeneathTheCardUntilItIsAnswered) {
    stockBag(server, {pouch});
    present(TaskGuider::FIRST_NEWER_BAG);
    // The second card takes the place of the first. The later tap therefore uses the pouch that
    // belongs to HP_BAG.
    present(TaskGuider::HP_BAG);
    server.push(32000, SCMD32000{kNpc, {}, {{{{DialogueTypeConst::NPC, "你来得正好。", ""}}}}});
    advance(500);
    ASSERT_TRUE(screen.has("dialogView"));
    EXPECT_TRUE(screen.has("taskGuider")) << "the card waits for its answer";
    // Closing a card uses its item, so this also shows that the dialog did not close the card
    // behind the player's back.
    EXPECT_TRUE(usedItems().empty());
    shoot("got-item-over-dialog");
    player.tapText("领取并使用");
    EXPECT_EQ(usedItems(), std::vector{pouch.id});
    EXPECT_TRUE(screen.has("dialogView"));
}

// The quest list that brings 新手礼包 arrives while the player still reads the NPC's talk: the card waits for
// the talk to close, and then comes with the arrow on its button.
TEST_F(GuidePopUpsTest, TheCardThatComesDuringATalkWaitsForItToClose) {
    server.push(32000, SCMD32000{kNpc, {}, {{{{DialogueTypeConst::NO, "这就去", ""}}}}});
    // The talk must be open before the card is raised, as the order decides the outcome: a card
    // that is already up stays above a dialog, while one that comes later has to wait.
    advance(500);
    ASSERT_TRUE(screen.has("dialogView"));
    present(TaskGuider::FIRST_NEWER_BAG);
    advance(500);
    EXPECT_FALSE(screen.has("taskGuider")) << "it came over the talk";
    player.tap("answerStrip");
    ASSERT_FALSE(screen.has("dialogView"));
    // The waiting card comes a moment after the talk has closed, not within the same tap.
    advance(100);
    ASSERT_TRUE(screen.has("taskGuider")) << "its turn came as the talk closed";
    EXPECT_TRUE(screen.shows("恭喜您获得新手礼包！"));
    EXPECT_EQ(TaskArrowStatic::getInstance().arrowHolder(), screen.get("taskGuider"));
}

TEST_F(GuidePopUpsTest, TheItemSuitsTheCareerAndNothingOpensAboveLevelThirty) {
    role.m_career = 3;
    // Level 31 is just above the limit and level 30 is still within it.
    reachLevel(31);
    present(TaskGuider::SKILL_BOOK);
    EXPECT_FALSE(screen.has("taskGuider"));
    reachLevel(30);
    for (const auto& [kind, typeId] : {std::pair{TaskGuider::SKILL_BOOK, 25200},
                                       {TaskGuider::EQUIP_WEAPON, 17010},
                                       {TaskGuider::KORIVANJIYUAN, 10213},
                                       {TaskGuider::PET_EGG, 24800}}) {
        present(kind);
        // Each round leaves its card open, so finding a single item shows that the next card
        // replaced it.
        ASSERT_EQ(screen.findAll("gotItem").size(), 1);
        EXPECT_EQ(screen.get<IItemIcon>("gotItem")->itemId(), typeId);
    }
    // Set by the last round, the one that presents the pet egg.
    EXPECT_TRUE(NoviceGuideModel::getInstance().usePetEgg);
}

TEST_F(GuidePopUpsTest, AMissingItemIsLookedForOnceMoreAfterARefresh) {
    present(TaskGuider::HP_BAG);
    player.tapText("领取并使用");
    // The bag is empty, so the tap asks for it. After this reply the item is still missing and one
    // more request follows.
    server.expect(15010).reply(bagWith({}));
    // The second refresh ends the search: the pouch it brings is not used, and no third request is
    // sent.
    server.expect(15010).reply(bagWith({pouch}));
    server.expectNone(15010);
    EXPECT_TRUE(usedItems().empty());

    // Starts again from an empty bag. This time the first refresh brings the pouch, and it is used
    // straight away.
    stockBag(server, {});
    present(TaskGuider::HP_BAG);
    player.tapText("领取并使用");
    server.expect(15010).reply(bagWith({pouch}));
    EXPECT_EQ(usedItems(), std::vector{pouch.id});
}

TEST_F(GuidePopUpsTest, ALateRefreshLeavesTheNextPopUpAlone) {
    present(TaskGuider::MP_BAG);
    player.tapText("领取并使用");
    // The refresh asked for by the first card is still under way when the second card opens. Its
    // reply holds the item of the second card, which must be neither used nor closed, since the
    // player has not answered that card.
    present(TaskGuider::HP_BAG);
    server.expect(15010).reply(bagWith({pouch}));
    EXPECT_TRUE(usedItems().empty());
    EXPECT_TRUE(screen.shows("第一个红药包"));
}

TEST_F(GuidePopUpsTest, AutoEquipTakesTheFirstOfTheBestSecondGradeItems) {
    stockBag(server, {{.id = 1, .typeId = 11134},
                      {.id = 2, .typeId = 11133},
                      {.id = 3, .typeId = 11006},
                      {.id = 4, .typeId = 19002}});
    present(TaskGuider::AUTO_EQUIP_WEAPON);
    // The item with id 2 is chosen though it is not the first in the bag, and it is used without a
    // card or a tap.
    EXPECT_EQ(usedItems(), std::vector{2});
    EXPECT_FALSE(screen.has("taskGuider"));
}

TEST_F(GuidePopUpsTest, TheTrialCardLeavesItsIconAndTheSecondBookGoesToAutoFight) {
    stockBag(server, {{.id = 1, .typeId = 25001}, {.id = 2, .typeId = 28605}});
    present(TaskGuider::VIP_EXP);
    player.tapText("领取并使用");
    server.expect(15050).reply(used({.id = 2, .typeId = 28605}));
    // Lets the effect that follows the use run out before the icon's resting place is checked.
    advance(3100);
    EXPECT_EQ(screen.get("vipTrialIcon")->position(), Point(460, 135));
    server.push(15140, SCMD15140{});
    EXPECT_FALSE(screen.has("vipTrialIcon"));

    present(TaskGuider::SKILL_BOOK_TWO);
    player.tapText("领取并使用");
    // The request does not leave with the tap but within the next 1000 units of time, so the check
    // before the wait guards the delay itself.
    server.expectNone(26002);
    advance(1000);
    server.expect(26002);
    EXPECT_TRUE(NoviceGuideModel::getInstance().autoPutInSkill);
}

TEST_F(GuidePopUpsTest, TheKeyHintClosesWithItsFirstDelay) {
    raise(EventName::TASK_GUIDER_FOR_HANG, 1);
    shoot("key-g");
    // `shoot` also lets 300 pass, so the second hint comes about 10300 after the first and is
    // still there at 10600. By 15600 the window is gone, although the second hint has then been up
    // for only 5300: the time counts from the first.
    advance(10000);
    raise(EventName::TASK_GUIDER_FOR_HANG, 2);
    shoot("key-space");
    EXPECT_TRUE(screen.has("Space_button"));
    EXPECT_FALSE(screen.has("G_button"));
    advance(5000);
    EXPECT_FALSE(screen.has("operationGuider"));
}

class VeteransPopUpsTest : public YoungRole {
protected:
    // Runs after YoungRole's constructor and replaces its level 9, so the role already has level
    // 30 when the test begins. Rising to 30 during play would be a different case.
    VeteransPopUpsTest() { role.j_level = 30; }
};

TEST_F(VeteransPopUpsTest, ARoleOfLevelThirtyAtTheStartGetsNoKeyHints) {
    raise(EventName::TASK_GUIDER_FOR_HANG, 1);
    advance(2000);
    EXPECT_FALSE(screen.has("operationGuider"));
}

TEST_F(GuidePopUpsTest, AnExpiredFlyingMountLeavesTheBarAndIsOfferedForSale) {
    ShortListManage& shortcuts = ShortListManage::getInstance();
    stockBag(server, {pouch});
    shortcuts.addItem(1, ShortInfoVo::kItem, pouch.id);
    // The expired item here is the pouch: its shortcut is cleared, but no offer opens, as that is
    // kept for the flying mount.
    server.push(16009, SCMD16009{0, pouch.typeId});
    EXPECT_FALSE(shortcuts.getShortCut(1) || screen.has("buyFlyHorse"));

    // One short of the price of 688, so the purchase does not get as far as its confirmation.
    role.z1_jin = 687;
    pushRole();
    // The second 16009 is the type of the expired item, in the same field as the pouch's type
    // before. It only happens to equal the packet's number.
    server.push(16009, SCMD16009{0, 16009});
    shoot("fly-horse");
    player.tapText("购买");
    EXPECT_FALSE(screen.shows("您确定要购买吗？"));
    role.z1_jin = 688;
    pushRole();
    player.tapText("购买").tapText("确定");
    const SeenRequest order = server.expect(16010);
    // The body is one four-byte number, high byte first: 0x3E8A = 62 * 256 + 138 = 16010, the item
    // to buy.
    EXPECT_EQ(order.body(), (Bytes{0x00, 0x00, 0x3E, 0x8A}));
    // The same request is answered twice to try both results: a full bag keeps the offer open, and
    // a completed purchase closes it.
    order.reply(SCMD16010{SCMD16010::kBagFull});
    EXPECT_TRUE(screen.shows("请清理背包后再购买") && screen.has("buyFlyHorse"));
    order.reply(SCMD16010{SCMD16010::kBought});
    EXPECT_FALSE(screen.has("buyFlyHorse"));
}

TEST_F(GuidePopUpsTest, TheDivineWeaponPanelLinksTheCareersWeaponAndBuysTheStone) {
    Heard purchases(bus(), EventName::BUY_GOOD);
    Heard previews(bus(), EventName::VIEW_DOUBLE_GOOD);
    role.m_career = 3;
    // One short of the 30 that the stone costs, so the first tap on the button must raise no
    // purchase.
    role.z1_jin = 29;
    pushRole();
    // The flag is set by hand so that the end of the test can show that buying clears it along
    // with the panel.
    NoviceGuideModel::getInstance().shenbingliqi = true;
    NoviceGuideController::getInstance().openPowerEquipView();
    shoot("power-equip");
    player.tapText("立即购买");
    EXPECT_EQ(purchases.count(), 0);
    player.tapLink("19016");
    EXPECT_EQ(previews.last().typeId, 19016);

    role.z1_jin = 30;
    pushRole();
    player.tapText("立即购买");
    EXPECT_EQ(purchases.last().id, 21101);
    EXPECT_FALSE(screen.has("powerEquipView") || NoviceGuideModel::getInstance().shenbingliqi);
}

} // namespace
} // namespace korivan::test
