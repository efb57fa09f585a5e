/*
 * Checks that an icon's tooltip changes from a loading text to the item's description once the
 * server sends the detail. The loader asks for the detail by item id and waits for one icon at a
 * time: a newer load replaces the older wait, and an answer counts only if it is for the awaited
 * item.
 */
#include "game/items/ItemTipLoader.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "ui/icons/IconFactory.hpp"

namespace korivan::test {
namespace {

using testing::HasSubstr;

constexpr std::string_view kLoading = "资料加载中";

class ItemTipLoaderTest : public InWorld {
protected:
    // The loading text is given as the icon's first tooltip, so a tooltip still equal to it proves
    // that no answer was applied.
    static Ref<IItemIcon> iconOf(const SampleItem& item) {
        return IconFactory::createItemIcon(item.typeId, item.id, "", "", std::string(kLoading));
    }

    static std::string nameOf(const SampleItem& item) {
        return GoodsListManage::getInstance().getBasicGood(item.typeId)->goods_name;
    }

    // The two items differ in id and type, so an answer given to the wrong icon would show the
    // wrong name.
    const SampleItem sword{.id = 601, .typeId = SampleGoods::kIronSword, .cell = 1};
    const SampleItem potion{.id = 602, .typeId = SampleGoods::kRedPotion, .cell = 2};
    const Ref<ItemTipLoader> loader = make<ItemTipLoader>();
};

TEST_F(ItemTipLoaderTest, TheDetailsBecomeTheTooltipOfTheIconThatAskedLast) {
    const Ref<IItemIcon> swordIcon = iconOf(sword);
    const Ref<IItemIcon> potionIcon = iconOf(potion);
    loader->load(swordIcon);
    const auto first = server.expect<CCMD15000>();
    EXPECT_EQ(first.a_id, sword.id);
    loader->load(potionIcon);
    const auto second = server.expect<CCMD15000>();
    EXPECT_EQ(second.a_id, potion.id);

    // The sword's question was dropped for the potion's: its answer changes nothing.
    first.reply(sword.detail());
    EXPECT_EQ(swordIcon->tips(), kLoading);
    second.reply(potion.detail());
    EXPECT_THAT(potionIcon->tips(), HasSubstr(nameOf(potion)));

    // Another item's answer does not end the wait for the sword's.
    loader->load(swordIcon);
    const auto third = server.expect<CCMD15000>();
    // The reply goes to the sword's own request but carries the potion's id, so the loader must
    // compare ids and not merely take the next answer.
    third.reply(potion.detail());
    EXPECT_EQ(swordIcon->tips(), kLoading);
    third.reply(sword.detail());
    EXPECT_THAT(swordIcon->tips(), HasSubstr(nameOf(sword)));
}

TEST_F(ItemTipLoaderTest, NoIconAsksNothing) {
    // A null icon is allowed and must return before any request is sent.
    loader->load(nullptr);
    server.expectNone(15000);
}

} // namespace
} // namespace korivan::test
