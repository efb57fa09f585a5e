// What a role made at a level wears, against the stand-in: the character window, the bag and the fight value.
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/hud/view/ButtomView.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/role/events.hpp"
#include "game/role/view/EquipItem.hpp"
#include "game/role/view/FigurePage1.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "ui/widgets/CustomNumber.hpp"

namespace korivan::test {
namespace {

class VeteransEquipment : public BeforeStandIn {
protected:
    // The comma operator sets the level before addRole runs, because a role gets its equipment
    // when it is made. The reference has to be bound in the initialiser, so the setting cannot
    // wait for the constructor's body.
    VeteransEquipment() : veteran((standIn.settings.veteranLevel = 45, addRole({.name = "老手"}))) {}
    standin::Role& veteran;
};

TEST_F(VeteransEquipment, TheBestPiecesAreWornInTheCharacterWindowOnceAndCountInTheFightValue) {
    enterWorld(*this, veteran);
    // The window must be open and settled before its page is fetched below.
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
    settle();
    screen.shot("veteran-character-window");
    struct Slot {
        int slot;
        int typeId;
    };
    const Slot worn[] = {{EquipmentVo::kWeapon, 11014},  {EquipmentVo::kClothes, 11141},
                         {EquipmentVo::kBracers, 10111}, {EquipmentVo::kShoes, 10114},
                         {EquipmentVo::kBelt, 10115},    {EquipmentVo::kFirstRing, 10201}};
    const FigurePage1& page = *screen.get<FigurePage1>();
    for (const Slot& each : worn) {
        const Ref<EquipItem> icon = page.itemAt(each.slot);
        // Stops the test at an empty slot, since the next line reads through the icon's info.
        ASSERT_TRUE(icon && icon->info) << each.slot;
        EXPECT_EQ(icon->info->typeId, each.typeId) << each.slot;
        // The sword, the boots and the belt have spares in the bag, kept to decompose: other pieces.
        const Ref<GoodsInfo> inTheBag = GoodsListManage::getInstance().getGoodsByType(each.typeId);
        // The lookup by type searches the bag. For the types without a spare it must find nothing,
        // which shows that a worn piece is not listed in the bag as well.
        const bool hasSpare = each.typeId == 11014 || each.typeId == 10114 || each.typeId == 10115;
        EXPECT_EQ(static_cast<bool>(inTheBag), hasSpare) << each.typeId;
        if (inTheBag) {
            // Both pieces share a type, so their ids are what tells them apart.
            EXPECT_NE(inTheBag->id, icon->info->id) << each.typeId << " worn is also in the bag";
        }
    }

    const FightValueModel& fightValue = FightValueModel::getInstance();
    // A lower bound is enough here: it shows that the equipment counts without fixing the formula.
    // The number in the bottom bar must equal the model's total exactly.
    EXPECT_GT(fightValue.getSubAttributeById(FightValueModel::equipmentFightValue), 2000);
    EXPECT_EQ(ButtomView::getInstance().fightValueTxt->number(), fightValue.getColligateFightValue());
}

/// Wears the bag's piece of this type as a tap on 使用 does.
void wear(int typeId) {
    // Sends the bag's use event directly, with no window open. A failed assertion leaves this
    // function but not the calling test, which then fails on its own checks of what is worn.
    const Ref<GoodsInfo> piece = GoodsListManage::getInstance().getGoodsByType(typeId);
    ASSERT_TRUE(piece) << typeId << " in the bag";
    GameDispatcher::getInstance().dispatchEvent(
        EventName::PACK_CHANGE, {PackUse::kUse, piece->id, typeId, 1, piece->type, piece->subtype});
}

TEST_F(VeteransEquipment, AnOrnamentGoesToTheFreePlaceAndWithBothTakenInPlaceOfThePlainerOne) {
    constexpr int kJadePendant = 10203;
    // For career 1 this is 10209.
    const int amulet = 10207 + 2 * veteran.record.m_career; // the career's blue amulet of level 25
    standin::Inventory& inventory = veteran.state<standin::Inventory>();
    // A veteran starts with the jade pendant in the first place. The assertions guard that, since
    // the test rearranges this very item.
    standin::ItemStack* jade = inventory.at(BagId::kWorn, EquipmentVo::kFirstOrnament);
    ASSERT_NE(jade, nullptr);
    ASSERT_EQ(jade->typeId, kJadePendant);
    // Done before entering, so the client sees this layout from the start.
    jade->cell = EquipmentVo::kSecondOrnament; // the green pendant in the second place, the first free
    // Two amulets, one for each place.
    standin::giveItems(veteran, amulet, 2);
    enterWorld(*this, veteran);
    settle();
    // Reads the server side's inventory afresh at each call and returns 0 for an empty place, so a
    // missing piece fails as a plain difference of numbers.
    const auto wornAt = [&](int slot) {
        const standin::ItemStack* worn = inventory.at(BagId::kWorn, slot);
        return worn != nullptr ? worn->typeId : 0;
    };

    wear(amulet);
    settle();
    EXPECT_EQ(wornAt(EquipmentVo::kFirstOrnament), amulet) << "the free place";
    EXPECT_EQ(wornAt(EquipmentVo::kSecondOrnament), kJadePendant);

    // With no free place left, a choice has to be made: the pendant gives way, and the equal
    // amulet in the first place stays.
    wear(amulet);
    settle();
    EXPECT_EQ(wornAt(EquipmentVo::kFirstOrnament), amulet);
    EXPECT_EQ(wornAt(EquipmentVo::kSecondOrnament), amulet) << "in place of the plainer pendant";
    // The replaced piece must return to the client's bag list and not vanish.
    EXPECT_TRUE(GoodsListManage::getInstance().getGoodsByType(kJadePendant)) << "back in the bag";
}

} // namespace
} // namespace korivan::test
