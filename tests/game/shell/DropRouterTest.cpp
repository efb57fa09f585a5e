#include "core/GameDispatcher.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/bag/events.hpp"
#include "game/items/ItemsFixture.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/shell/drop/dropTargets.hpp"
#include "harness/Heard.hpp"
#include "ui/icons/SingleIconSlot.hpp"
#include "ui/icons/icons.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

/// Plays every window that takes drops, and notes all that the router asks for.
class Windows : public Object,
                public IBagDropTarget,
                public IShortcutDropTarget,
                public IComposeDropTarget,
                public IPetDropTarget {
public:
    int selectedTab() const override { return tab; }
    int thePage() const override { return page; }
    Ref<DisplayObjectContainer> itemLayer() const override { return items; }
    int currIndex() const override { return 1; }
    void addItem(int slot, int kind, int id) override {
        log += fmt::format("slot {} kind {} id {}", slot, kind, id);
    }
    void addItem(const Ref<GoodsInfo>& item, int slot) override {
        log += fmt::format("compose {} id {}", slot, item->id);
    }
    // No pet id is written as 0, so "pet 1 id 0" in the table means that slot 1 is emptied.
    void setPet(Slot slot, std::optional<int> petId) override {
        log += fmt::format("pet {} id {}", static_cast<int>(slot), petId.value_or(0));
    }

    // Moves are logged with both cells and the item lying in the target cell (0 for none). The
    // other uses have no target cell and are logged with type and amount.
    void onPack(const PackChange& change) {
        log += change.UseType == PackUse::kMove ? fmt::format("move {} from {} to {} over {}", change.id,
                                                              change.oldGrid, change.newGrid, change.tid)
                                                : fmt::format("pack {} id {} type {} x{}", change.UseType,
                                                              change.id, change.typeID, change.num);
    }
    void onWarehouse(const WarehouseChange& change) {
        log += fmt::format("store {} id {} x{}", change.UseType, change.id, change.num);
    }
    // Serves the horse and the pet event alike, so the event's own name goes into the log to tell
    // them apart. A move without a panel is written as panel 0.
    void onSkill(const SkillIconMove& move, const EventFlow& flow) {
        log += fmt::format("{} {}:{} to {}:{} type {} panel {}", flow.type(), move.formObj.dragType,
                           move.formObj.nIndex, move.overObj.dragType, move.overObj.nIndex, move.type,
                           move.panelId.value_or(0));
    }

    Ref<Sprite> items = make<Sprite>();
    int tab = 0;
    int page = 1;
    std::string log;
};

class DropRouter : public ItemsFixture {
public:
    // The items are given as id, type, cell and amount. Item 2 lies in cell 8 so that a move can
    // hit an occupied cell, and item 9 exists only in the warehouse. The windows must be provided
    // before the first drop, since the router has to find them by interface.
    DropRouter() {
        goods.createList(
            {item(1, kRedPotion, 1, 5), item(2, kSword, 8), item(3, kMount, 3), item(4, kBluePotion, 4)});
        goods.createWareHouse({item(9, kGem, 1, 7)});
        Instances::provide<IBagDropTarget>(windows);
        Instances::provide<IShortcutDropTarget>(windows);
        Instances::provide<IComposeDropTarget>(windows);
        Instances::provide<IPetDropTarget>(windows);
        GameDispatcher& bus = GameDispatcher::getInstance();
        bus.addEventListener(EventName::PACK_CHANGE, windows, &Windows::onPack);
        bus.addEventListener(EventName::WAREHOUSE_CHANGE, windows, &Windows::onWarehouse);
        bus.addEventListener(EventName::HORSE_SKILLS_ICON_MOVE, windows, &Windows::onSkill);
        bus.addEventListener(EventName::PET_ABRUPTION_SKILL_ICON, windows, &Windows::onSkill);
    }

    std::string drop(int id, const char* source, const char* target, Point point = {}) {
        // The exchange hands back what this one drop caused and empties the log, so that no
        // outcome leaks into the next drop.
        router.goodsMove(id, target, point.x, point.y, source);
        return std::exchange(windows->log, {});
    }

    Ref<Windows> windows = make<Windows>();
    OverPanelManage& router = OverPanelManage::getInstance();
};

TEST_F(DropRouter, TheTwoNamesDecideWhatADropMeans) {
    struct Case {
        int id;
        const char* source;
        const char* target;
        const char* outcome;
        Point point{};
    };
    // An empty source means the bag. A bag page has six columns and four rows: (62, 60) hits the
    // second cell of the second row, 6 + 2 = 8, and (366, 239) the last cell, 24. One pixel lower,
    // at y = 240, the drop misses the grid, and (30, 30) is the item's own cell, so neither moves
    // anything. The names are compared as spelled, odd spellings included.
    const std::vector<Case> cases{
        {1, "", "OverBag", "pack 3 id 1 type 0 x5"},
        {1, "", "", "pack 3 id 1 type 0 x5"},
        {77, "", "OverBag", ""},
        {1, "", "OverButtom", ""},
        {1, "", "OverMall", ""},
        {2, "", "equipUpgrade", ""},
        {2, "", "OverFigure", "pack 5 id 2 type 11006 x0"},
        {1, "", "sell", "pack 6 id 1 type 23000 x5"},
        {1, "", "wareHouse", "store 1 id 1 x5"},
        {9, "wareHouse", "__bag_grids", "store 2 id 9 x7"},
        {2, "", "composeItem2", "compose 2 id 2"},
        {1, "", "__bag_grids", "move 1 from 1 to 8 over 2", {62, 60}},
        {1, "", "over_26_bag_roller", "move 1 from 1 to 24 over 0", {366, 239}},
        {1, "", "__bag_grids", "", {30, 30}},
        {1, "", "__bag_grids", "", {30, 240}},
        {500, "skill", "__shortCut", "slot 5 kind 2 id 500", {340, 240}},
        {500, "skill", "__shortCut", "", {310, 240}},
        {6, "action", "__shortCut", "slot 9 kind 3 id 6", {131, 449}},
        {1, "", "__shortCut", "slot 7 kind 1 id 1", {300, 400}},
        {1, "over_25_petblenditem", "OverBag", ""},
        {1, "over_25_petblenditem", "over_23_hight_petbend", "pet 0 id 1"},
        {1, "over_25_petblenditem", "over_mainpet_icon", "pet 2 id 1"},
        {1, "over_24_hight_petbeld", "over_23_hight_petbend", "pet 1 id 0"},
        {1, "over_24_hight_petbeld", "over_24_hight_petbeld", ""},
        {1, "MainPetSkillIcon_2", "MainPetSkillIcon_5", "Pet_AbruptionSkillIcon 1:2 to 1:5 type 1 panel 1"},
        {1, "MainPetSkillIcon_2", "AbruptionSkillIcon_0", "Pet_AbruptionSkillIcon 1:2 to 2:0 type 2 panel 0"},
        {1, "mainHorseSkillIcon_1", "mainHorseSkillIcon_3",
         "horse_skills_icon_move 2:1 to 2:3 type 1 panel 2"},
        {1, "PotHorseSkillIcon_1", "sell", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drop(c.id, c.source, c.target, c.point), c.outcome) << c.source << " on " << c.target;
    }

    // A page holds 24 cells, so the first cell of page 2 is 24 + 1 = 25. On page 1 the same point
    // was the item's own cell.
    windows->page = 2;
    EXPECT_EQ(drop(1, "", "__bag_grids", {30, 30}), "move 1 from 1 to 25 over 0");
    // With another tab selected, the same point on the same page no longer stands for a cell.
    windows->tab = 1;
    EXPECT_EQ(drop(1, "", "__bag_grids", {30, 30}), "");
}

TEST_F(DropRouter, ASkillIsNeverTakenForTheBagItemOfTheSameNumber) {
    // Bag item 1 does exist, so a router that looked up the number without regard to the source
    // would sell, store or move that item.
    for (const char* source : {"skill", "action", "MainPetSkillIcon_0", "AbruptionSkillIcon_1"}) {
        for (const char* target :
             {"sell", "scene", "OverFigure", "wareHouse", "composeItem1", "__bag_grids"}) {
            EXPECT_EQ(drop(1, source, target, {100, 100}), "") << source << " on " << target;
        }
    }
    // A skill dropped at this very point fills slot 5 in the table, but a pet skill does not
    // belong on the shortcut bar.
    EXPECT_EQ(drop(1, "MainPetSkillIcon_0", "__shortCut", {340, 240}), "");
}

TEST_F(DropRouter, RefusalsAreExplainedAndSendNothing) {
    // Makes item 3 the mount in use, which is the reason it may not go into the warehouse.
    role.horseId = 3;
    // C++ does not fix the order in which these three drops run. The check does not depend on it:
    // all outcomes are empty, and the three texts are looked for afterwards.
    EXPECT_EQ(drop(9, "wareHouse", "over_26_bag_roller") + drop(1, "", "__wareHouse_grids") +
                  drop(3, "", "wareHouse"),
              "");
    for (const char* text : {"仓库不能拖动", "该地方不能放入", "坐骑正在使用，不能放入仓库。"}) {
        EXPECT_TRUE(screen.shows(text));
    }
}

TEST_F(DropRouter, PotionsJoinTheirOwnAutoFightListAndLeaveItWhenDraggedOut) {
    HangManager& lists = HangManager::getInstance();
    Heard red(lists, HangManager::HP_LIST_CHANGE);
    Heard blue(lists, HangManager::MP_LIST_CHANGE);
    // Each potion is tried on the wrong list first, the blue one on health and the red one on
    // mana. Neither list may announce a change.
    drop(4, "", "over_21_hang_hp");
    drop(1, "", "over_22_hang_mp");
    EXPECT_EQ(red.count() + blue.count(), 0);

    drop(4, "", "over_22_hang_mp");
    drop(1, "", "over_21_hang_hp");
    // Inside the lists a potion goes by its type and not by its bag id. Dropped 45 to the right on
    // its own list, it moves from place 0 to place 1 and leaves place 0 empty.
    drop(kRedPotion, "over_21_hang_hp", "over_21_hang_hp", {45, 0});
    EXPECT_TRUE(lists.mpList().at(0) && !lists.hpList().at(0) && lists.hpList().at(1));
    // Leaving the list for the sell target only takes the potion off the list; nothing is sold.
    EXPECT_EQ(drop(kRedPotion, "over_21_hang_hp", "sell"), "");
    EXPECT_TRUE(lists.hpList().empty());
}

TEST_F(DropRouter, AnUnlockedIconSlotTakesABagItem) {
    const auto slot = make<SingleIconSlot>("writeMail");
    const auto panel = make<Sprite>();
    // The router finds the slot among these sprites. The plain panel beside it is there for the
    // last check.
    router.spriteArray = {panel, slot};
    slot->setLocked(true);
    drop(1, "", "writeMail");
    slot->setLocked(false);
    // The slot is open by now, so it is the source that keeps this drop out.
    drop(1, "skill", "writeMail");
    EXPECT_EQ(slot->size(), 0);

    drop(1, "", "writeMail");
    EXPECT_EQ(slot->icon()->text(), "5");
    // The drop lands on the icon inside the slot, and the target name is not that of the slot. The
    // icon passed as last argument leads the router there, and item 2 replaces item 1.
    router.goodsMove(2, "红", 0, 0, "", slot->icon());
    EXPECT_EQ(slot->icon<IItemIcon>()->itemId(), 2);

    // Children of the plain panel stop taking the mouse, but those of the icon slot keep it, as
    // does the layer of bag items lose it.
    router.setMousechild(false);
    EXPECT_EQ(std::tuple(panel->mouseChildren(), slot->mouseChildren(), windows->items->mouseEnabled()),
              std::tuple(false, true, false));
}

} // namespace
} // namespace korivan::test
