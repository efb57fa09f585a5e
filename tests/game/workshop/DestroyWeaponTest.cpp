// Destroying a weapon of the own career for the spirit power put into it, against a scripted server and the
// stand-in.

#include "core/GameDispatcher.hpp"
#include "game/bag/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/events.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"

namespace korivan::test {
namespace {

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

class DestroyWeaponWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        role.record.j_level = 30;
        standin::giveItems(role, SampleGoods::kIronSword);
        standin::giveItems(role, 11014);
        enterWorld();
    }
    int stackOf(int typeId) {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId) {
                return stack->id;
            }
        }
        return 0;
    }
};

TEST_F(DestroyWeaponWithStandIn, TheChosenWeaponLeavesTheBagAndTheList) {
    // What an NPC's answer of the destroying kind raises.
    bus().dispatchEvent(EventName::SHOW_UI_DESTORYWEAPON);
    advance(300);
    ASSERT_TRUE(screen.has("destroyWeaponWindow"));
    // Kept in a variable because stackOf gives 0 once the weapon is destroyed, while the check on
    // the list row still needs the old id.
    const int blade = stackOf(11014);
    player.tap("weapons/" + std::to_string(blade));
    advance(300);
    EXPECT_TRUE(screen.has("destroySlot/chosenWeapon"));
    EXPECT_TRUE(screen.within("destroyWeaponWindow").shows("0/100"));
    screen.shot("workshop-destroy-weapon", {800, 480});
    screen.shot("workshop-destroy-weapon-large", {1920, 1080});

    player.tapText("销毁");
    EXPECT_TRUE(screen.shows("销毁后武器将消失，确定销毁？"));
    player.tapText("是");
    advance(500);
    EXPECT_EQ(stackOf(11014), 0);
    EXPECT_FALSE(screen.has("weapons/" + std::to_string(blade)));
    EXPECT_FALSE(screen.has("destroySlot/chosenWeapon"));
    EXPECT_TRUE(screen.within("destroyWeaponWindow").shows("0/0"));

    // The slot is empty by now, and the refusal is looked for after the question has been answered
    // with 是.
    player.tapText("销毁").tapText("是");
    EXPECT_TRUE(screen.shows("没有物品不能销毁"));
}

class DestroyWeaponTest : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        stockBag(server, {charged, robe});
        // The spirit figures come in message 15000, apart from the bag. The window shows the first
        // figure over the sum of both: 300 and 700 give 300/1000.
        SCMD15000 detail = charged.detail();
        detail.v0_lingli = "300";
        detail.v1_needLingli = "700";
        server.push(15000, detail);
        bus().dispatchEvent(EventName::SHOW_UI_DESTORYWEAPON);
        // Starts the record afresh, so that the expectations in the tests concern what is sent
        // after the window has opened.
        server.clear();
    }

    const SampleItem charged{.id = 301, .typeId = SampleGoods::kIronSword};
    const SampleItem robe{.id = 302, .typeId = SampleGoods::kRobe};
};

TEST_F(DestroyWeaponTest, TheBarShowsTheSpiritPowerAndARefusalKeepsTheWeapon) {
    // The robe is in the bag as well, but it is no weapon and must not be listed.
    EXPECT_FALSE(screen.has("weapons/" + std::to_string(robe.id)));
    player.tap("weapons/" + std::to_string(charged.id));
    EXPECT_TRUE(screen.within("destroyWeaponWindow").shows("300/1000"));
    player.tapText("销毁").tapText("否");
    // Checked before 是 is tapped, so the request expected next can come from the second attempt
    // alone.
    server.expectNone(15051);
    player.tapText("销毁").tapText("是");
    const auto discard = server.expect<CCMD15051>();
    EXPECT_EQ(discard.a_id, charged.id);
    EXPECT_EQ(int{discard.b_num}, 1);
    // Result 7 is a refusal. The weapon must stay in the slot, so the window may not empty it
    // before the answer is known.
    discard.reply(SCMD15051{.a_result = 7, .b_id = charged.id, .c_num = 1});
    EXPECT_TRUE(screen.shows("物品有灵力不能丢弃"));
    EXPECT_TRUE(screen.has("destroySlot/chosenWeapon"));

    // Tapping the weapon in the slot takes it back out.
    player.tap("destroySlot/chosenWeapon");
    EXPECT_TRUE(screen.within("destroyWeaponWindow").shows("0/0"));
    player.tap("destroyWeaponWindow/closeBtn");
    bus().dispatchEvent(EventName::SHOW_UI_DESTORYWEAPON);
    EXPECT_FALSE(screen.has("destroySlot/chosenWeapon"));
}

TEST_F(DestroyWeaponTest, AWeaponWithoutItsDetailsEmptiesTheSlotUntilTheyCome) {
    const SampleItem fresh{.id = 303, .typeId = SampleGoods::kIronSword};
    // Message 15010 lists the two earlier items along with the new one. No 15000 has been pushed
    // for the new one yet.
    server.push(15010, bagWith({charged, robe, fresh}));
    player.tap("weapons/" + std::to_string(charged.id));
    ASSERT_TRUE(screen.within("destroyWeaponWindow").shows("300/1000"));

    // The slot never shows one weapon while the list has chosen another.
    player.tap("weapons/" + std::to_string(fresh.id));
    EXPECT_FALSE(screen.has("destroySlot/chosenWeapon"));
    EXPECT_TRUE(screen.within("destroyWeaponWindow").shows("0/0"));

    // The details arrive without another tap and fill the slot for the weapon already chosen: 50 +
    // 150 gives 50/200.
    SCMD15000 detail = fresh.detail();
    detail.v0_lingli = "50";
    detail.v1_needLingli = "150";
    server.push(15000, detail);
    EXPECT_TRUE(screen.has("destroySlot/chosenWeapon"));
    EXPECT_TRUE(screen.within("destroyWeaponWindow").shows("50/200"));
    player.tapText("销毁").tapText("是");
    // The request must carry the second weapon's id, not that of the one chosen first.
    EXPECT_EQ(server.expect<CCMD15051>().a_id, fresh.id);
}

} // namespace
} // namespace korivan::test
