/*
 * Exercises the shortcut bar from three sides: slot lists pushed by the server, direct calls on
 * the model, and taps, drags, holds and keys on the icons. A slot holds a kind and a type id, and
 * the tests compare the model's slots with the messages sent: 13008 for an added entry, 13009 for
 * a cleared slot and 13010 for a swap. Slots count from 0 but widgets from 1, so "__short_4" is
 * slot 3.
 */
#include "HudFixture.hpp"
#include "game/bag/events.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/records.hpp"
#include "game/hud/view/ShortCutItem.hpp"
#include "game/hud/view/ShortCutView.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/scene/events.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/skills/SkillAction.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/events.hpp"
#include "game/sync/events.hpp"

namespace korivan::test {
namespace {

constexpr int kPotion = 23000;
constexpr int kStrike = 25000;
constexpr int kAssist = 25003;

class ShortcutBar : public HudFixture {
protected:
    static ShortListManage& model() { return ShortListManage::getInstance(); }
    static Ref<ShortCutItem> icon(int slot) { return ShortCutView::getInstance().iconOf(slot); }
    // Gives 0 for an empty slot, which no type id used here equals.
    static int heldIn(int slot) {
        return model().getShortCut(slot) ? model().getShortCut(slot)->shortTypeID : 0;
    }

    /// Two stacks of potions, 501 and 502.
    static void loadBag() {
        // A pushed slot list is not applied until the bag has been loaded, so even a test without
        // potions needs this call. The last argument of updateGoods is the count that the icon
        // shows.
        GoodsListManage& goods = GoodsListManage::getInstance();
        goods.createList({});
        goods.updateGoods(501, kPotion, 1, 5);
        goods.updateGoods(502, kPotion, 2, 12);
    }

    void pushSlots(std::vector<ShortCutList> slots) { server.push(13007, SCMD13007{std::move(slots)}); }

    void fillBar() {
        // Slot 2 stays empty, as a free place to move an entry to.
        loadBag();
        pushSlots({{0, 2, kStrike}, {1, 2, kAssist}, {3, 1, kPotion}, {4, 3, SkillAction::kSit}});
    }
};

TEST_F(ShortcutBar, TheSavedListWaitsForTheBagAndSkipsWhatCannotBeBuilt) {
    pushSlots({{0, 2, kStrike}, {7, 3, SkillAction::kRide}});
    // The empty list must not wipe the one still waiting for the bag: slot 0 gets its skill once
    // the bag is there.
    pushSlots({});
    EXPECT_EQ(heldIn(0), 0);
    loadBag();
    EXPECT_EQ(heldIn(0), kStrike);

    // One bad entry must not stop those after it: slot 0 keeps its skill despite the id 1234, and
    // slots 2 and 40 are still filled. None of it may be sent back as an addition.
    pushSlots({{0, 2, 1234}, {7, 1, 23100}, {-1, 3, 1}, {2, 1, kPotion}, {40, 9, kStrike}});
    EXPECT_EQ(heldIn(0), kStrike);
    EXPECT_EQ(heldIn(7), 0);
    EXPECT_EQ(heldIn(2), kPotion);
    EXPECT_EQ(heldIn(40), kStrike);
    server.expectNone(13008);
}

TEST_F(ShortcutBar, AnItemSlotMovesOnToTheNextStackAndStaysWhenTheLastIsGone) {
    loadBag();
    model().addItem(0, ShortInfoVo::kItem, 501);
    // The body is the slot, the kind and a four-byte type id, high byte first: 0x59D8 is 23000,
    // the potion and not the stack 501. That is why the slot can pass to another stack of the same
    // type.
    EXPECT_EQ(server.expect(13008).body(), (Bytes{0, 1, 0, 0, 0x59, 0xD8}));
    EXPECT_TRUE(screen.within("__short_1").showsExactly("5"));

    Heard uses(bus(), EventName::PACK_CHANGE);
    GoodsListManage::getInstance().deleteGoods(501);
    model().updataList();
    EXPECT_TRUE(screen.within("__short_1").showsExactly("12"));
    player.tap("__short_1");
    ASSERT_EQ(uses.count(), 1);
    // The use names stack 502, although the slot was filled from 501.
    EXPECT_EQ(std::tuple(uses.last().UseType, uses.last().id, uses.last().num), std::tuple(2, 502, 1));

    GoodsListManage::getInstance().deleteGoods(502);
    model().updataList();
    // With no stack left the slot keeps its icon and shows 0, and a tap on it asks for no use.
    player.tap("__short_1");
    EXPECT_TRUE(screen.within("__short_1").showsExactly("0"));
    EXPECT_EQ(uses.count(), 1);
}

TEST_F(ShortcutBar, ASlotSweepsAndRefusesWhileItCoolsDown) {
    fillBar();
    Heard casts(bus(), EventName::PRESSSKILL);
    GoodsCDList::getInstance().pushSkillCD(GoodsCDList::kSkill, kStrike, 4000);
    advance(1500);
    EXPECT_TRUE(icon(0)->isCoolingDown());
    screen.shot("hud-shortcuts");
    player.tap("__short_1");
    EXPECT_TRUE(screen.shows("技能还在冷却中"));
    // The cooldown belongs to the skill and not to the slot, so it must follow the move to slot 2.
    model().changeItem(0, 2);
    EXPECT_TRUE(icon(2)->isCoolingDown());

    // 1500 and 2600 make 4100, just past the cooldown of 4000.
    advance(2600);
    EXPECT_FALSE(icon(2)->isCoolingDown());
    player.tap("__short_3").key('3');
    ShortCutView::getInstance().keyBoardEnable = false;
    player.key('3');
    // Two casts, from the tap and the first key press: the tap during the cooldown and the key
    // pressed with the keyboard off add none.
    EXPECT_EQ(casts.all, (std::vector{kStrike, kStrike}));
}

TEST_F(ShortcutBar, ActionsDoTheirThingOrSayWhyNot) {
    loadBag();
    pushSlots({{0, 3, SkillAction::kSit},
               {1, 3, SkillAction::kLightFoot},
               {2, 3, SkillAction::kRide},
               {3, 3, SkillAction::kSpouseTeleport}});
    EventLog log;
    log.watch(bus(), EventName::ROLE_ACTION_SIT_DOWN, EventName::ROLE_ACTION_FLY);
    // Slots 2 and 3 are tapped before their conditions hold, with no mount out and no spouse, so
    // each gives its refusal and no request.
    player.tap("__short_3").tap("__short_4");
    EXPECT_TRUE(screen.shows("请先出战坐骑"));
    EXPECT_TRUE(screen.shows("您没有结婚，无法使用该技能"));
    ownRole().setPeiou("林月如");
    player.tap("__short_4").tap("__short_1").tap("__short_2");
    EXPECT_TRUE(server.expect(21006).body().empty());
    EXPECT_EQ(log.take(), (std::vector<std::string>{"roleActionSitDown", "roleActionFly"}));
}

TEST_F(ShortcutBar, DragsSwapAndClearButASlipDoesNeither) {
    fillBar();
    Heard casts(bus(), EventName::PRESSSKILL);
    player.drag("__short_1", "__short_4");
    EXPECT_EQ(server.expect(13010).body(), (Bytes{0, 3}));
    EXPECT_EQ(std::pair(heldIn(0), heldIn(3)), std::pair(kPotion, kStrike));

    // A pull of 50 is a slip and the entry stays; the longer pull after it leaves the bar and
    // clears the slot.
    player.dragBy("__short_2", {-50, 0});
    EXPECT_EQ(heldIn(1), kAssist);
    player.dragBy("__short_2", {-200, -40});
    EXPECT_EQ(server.expect(13009).body(), Bytes{1});
    EXPECT_FALSE(icon(1));

    // Crossing the page button in mid-drag must not turn the page: the release still finds slot 5
    // of the first page, and only one swap is sent. Slot 5 is empty, so the swap amounts to a
    // move.
    player.press("__short_4").moveTo("SkillChangePageButton").moveTo("__short_6").release();
    EXPECT_EQ(server.expect(13010).body(), (Bytes{3, 5}));
    server.expectNone(13010);
    EXPECT_EQ(casts.count(), 0);
}

TEST_F(ShortcutBar, ADropLandsOnThePageThatShows) {
    player.tap("SkillChangePageButton").tap("SkillChangePageButton");
    OverPanelManage::getInstance().goodsMove(kStrike, OverPaneName::Over_A_SHORT, 340, 240,
                                             OverPaneName::OVER_11_SKILL);
    // The drop hits the first place of the page on show, which is slot 10 once the second page is
    // up; on the first page the same place would be slot 0.
    EXPECT_EQ(server.expect<CCMD13008>().a_sit, 10);
    EXPECT_TRUE(icon(10)->isShown());
    player.tap("SkillChangePageButton");
    EXPECT_TRUE(screen.has("__short_1"));
    EXPECT_FALSE(screen.has("__short_11"));
}

TEST_F(ShortcutBar, HoldingShowsTheTooltipOrSwitchesAnAssistSkillToAutomatic) {
    fillBar();
    Heard casts(bus(), EventName::PRESSSKILL);
    player.press("__short_1");
    advance(700);
    EXPECT_TRUE(screen.shows(SkillManager::getInstance().getSkill(kStrike)->name));
    // The release that ends a long hold must not count as a tap, or the skill would be cast; the
    // count at the end checks this.
    player.release().hold("__short_2", 700);
    EXPECT_EQ(model().autoUseSkillId(), kAssist);
    EXPECT_TRUE(screen.has("__short_2/autoMark"));
    GoodsCDList::getInstance().pushSkillCD(GoodsCDList::kSkill, kAssist, 4000);
    // During its cooldown the skill is not offered for automatic use, yet the choice itself
    // stands: the next hold switches it off rather than on again.
    EXPECT_EQ(model().autoUseSkillId(), 0);
    player.hold("__short_2", 700);
    EXPECT_FALSE(model().isAutoUseSkill());
    EXPECT_EQ(casts.count(), 0);
}

} // namespace
} // namespace korivan::test
