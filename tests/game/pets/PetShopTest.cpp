#include "game/pets/view/PetShop.hpp"
#include "core/GameDispatcher.hpp"
#include "game/dialog/events.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/records.hpp"
#include "harness/WithStandIn.hpp"
#include "platform/Input.hpp"
#include "standin/features/inventory.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

constexpr int kZixun = 24600;
constexpr int kPlatinumCard = 24301;

class PetShopTest : public BeforeStandIn {
protected:
    PetShopTest() {
        role.record.j_level = 7; // of the first goddess
        role.record.z3_tong = 50'000;
        // Without bound copper the whole price must come out of z3_tong, which the balance check
        // relies on.
        role.record.z3a_lockCopper = 0;
    }

    void openWithKey() {
        player.key('P');
        advance(500);
    }

    const std::vector<Ref<PetVo>>& pets() const { return PetModel::getInstance().petList(); }
};

TEST_F(PetShopTest, APlayerWithoutPetsGetsTheShopAndBuysAFirstPet) {
    enterWorld();
    openWithKey();
    ASSERT_TRUE(screen.has("petShopWindow"));
    EXPECT_FALSE(screen.has("petWindow"));
    EXPECT_TRUE(screen.within("petShopWindow").shows("紫薰"));
    EXPECT_TRUE(screen.within("petShopWindow").shows("女神48小时可降临一次"));
    screen.shot("pets-shop");

    // Other items have a summon button too, so the tap is confined to this one.
    player.within(screen.get("petShopItem24600")).tap("summon");
    advance(2500);
    ASSERT_EQ(pets().size(), 1U);
    EXPECT_EQ(pets()[0]->c_typeId, kZixun);
    // 50,000 less a price of 10,000.
    EXPECT_EQ(role.record.z3_tong, 40'000);
    // The bought pet cannot be bought again in this period.
    EXPECT_FALSE(screen.within("petShopItem24600").has("summon"));
    EXPECT_TRUE(screen.within("petShopItem24602").has("summon"));
    EXPECT_NE(screen.get<CustomTextfield>("shopCountdown")->text(), "00:00:00");

    EXPECT_GT(screen.shownShare(screen.get("petShopWindow/closeBtn")), 0.7);
    player.tap("petShopWindow/closeBtn");
    openWithKey();
    EXPECT_TRUE(screen.has("petWindow"));
    EXPECT_TRUE(screen.shows("紫薰  Lv1"));
}

TEST_F(PetShopTest, RefusalsAreShownAndASummoningCardLeavesTheBuyButton) {
    role.record.z3_tong = 5'000;
    role.record.z1_jin = 20;
    enterWorld();
    openWithKey();
    player.within(screen.get("petShopItem24602")).tap("summon");
    advance(500);
    EXPECT_TRUE(screen.shows("铜币不足"));
    EXPECT_TRUE(pets().empty());

    standin::giveItems(role, kPlatinumCard);
    advance(500);
    screen.get<PetShop>("petShopWindow")->setShopItemSelect(2);
    player.within(screen.get("petShopItem24602")).tap("summon");
    advance(2500);
    ASSERT_EQ(pets().size(), 1U);
    // The copper on hand was refused a moment ago, so it is the card that pays here. An item
    // bought by card stays on sale, unlike the one bought with copper above.
    EXPECT_EQ(standin::countItems(role, kPlatinumCard), 0);
    EXPECT_TRUE(screen.within("petShopItem24602").has("summon"));

    player.tap("refreshShop");
    player.tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("刷新失败"));
}

TEST_F(PetShopTest, TheVillageFairyLeadsToTheShop) {
    enterWorld();
    advance(600);
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, 10106);
    settle();
    player.tapText("女神圣殿");
    advance(500);
    EXPECT_TRUE(screen.has("petShopWindow"));
}

} // namespace
} // namespace korivan::test
