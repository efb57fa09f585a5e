/// Items of the sample catalogue for tests, and the replies that put them into the client.
///
///     const SampleItem potion{.id = 501, .typeId = SampleGoods::kRedPotion, .count = 5};
///     stockBag(server, {potion});
///     player.tapText("背包").tapItem(potion).tapText("使用道具");
///     server.expect<CCMD15050>().reply(used(potion));
///     EXPECT_TRUE(screen.slotOf(potion).shows("4"));
#pragma once

#include "game/bag/records.hpp"
#include "harness/Screen.hpp"

namespace korivan::test {

class ScriptedServer;

/// Templates of the sample catalogue. The equipment suits the role of `InWorld`.
namespace SampleGoods {
inline constexpr int kWoodenSword = 17001;
inline constexpr int kIronSword = 11006;
inline constexpr int kRobe = 11141;
inline constexpr int kRing = 10201;
inline constexpr int kHorse = 16000;
inline constexpr int kGem = 21300;
inline constexpr int kRedPotion = 23000;
inline constexpr int kBluePotion = 23100;
/// May be used in batches.
inline constexpr int kRedPouch = 23006;
inline constexpr int kWolfFang = 27000;
} // namespace SampleGoods

struct SampleItem {
    int id = 0;
    int typeId = 0;
    int count = 1;
    /// With 0, a list gives it the cell of its place in the list.
    int cell = 0;
    int bind = 0;
    int strengthen = 0;

    SCMDGoodsList entry() const;
    /// With the values of its template.
    SCMD15000 detail() const;
};

/// Reply 15010, with the money that the role has now.
SCMD15010 bagWith(const std::vector<SampleItem>& items, int bag = BagId::kBackpack, int cells = 48);
/// Reply 15017.
SCMD15017 detailsOf(const std::vector<SampleItem>& items, int location = BagId::kBackpack);
/// Reply 15050 for a success.
SCMD15050 used(const SampleItem& item, int count = 1);

/// Makes these the backpack, details and all.
void stockBag(ScriptedServer& server, const std::vector<SampleItem>& items, int cells = 48);
/// Makes these the worn equipment; `cell` is the slot.
void wear(ScriptedServer& server, const std::vector<SampleItem>& items);

/// The cell or icon that shows an item.
class ItemSlot : public Screen {
public:
    ItemSlot(const Screen& whole, const Ref<DisplayObject>& cell)
        : Screen(whole.within(cell)), object(cell) {}

    bool isCoolingDown() const;

    const Ref<DisplayObject> object;
};

} // namespace korivan::test
