#include "core/GameDispatcher.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/map/SceneManager.hpp"
#include "game/skills/events.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

namespace korivan::test {
namespace {

constexpr int kFirstSkill = 25001;

class AutoFightHunt : public BeforeStandIn {
protected:
    // Counts two kinds of potion together, since the hunt may drink either of them.
    int potionsLeft() {
        return standin::countItems(role, SampleGoods::kRedPotion) + standin::countItems(role, 23003);
    }
};

TEST_F(AutoFightHunt, TheRoleHuntsWithSkillsAndPotionsUntilTheGroundIsTapped) {
    // Set before enterWorld(), so that the client learns of the skill as it enters.
    role.state<standin::SkillLevels>().byId[kFirstSkill] = 1;
    enterWorld();
    standin::giveItems(role, SampleGoods::kRedPotion, 5);
    const int potions = potionsLeft();

    player.tap("UI_pkAutoBtn");
    advance(500);
    player.tapText("开始挂机");
    // Half health gives the hunt a reason to drink. The record is the server's own, so without the
    // send on the next line the client would not know of the loss.
    role.record.e_hp = role.record.f_hp_lim / 2;
    standin::sendHealthAndMoney(role);

    bool hasCast = false;
    // The potions that the kills drop go into the bag as the role fights, so a drink is a fall in the count.
    bool hasDrunk = false;
    // Runs for at most 400 steps of 100 ms, 40 seconds, and stops as soon as the role has
    // levelled, cast and drunk. The count is compared with that of the step before: if drops raise
    // it from 5 to 7 and a drink makes it 6, the drink is still noticed, although 6 is more than
    // at the start.
    for (int step = 0, held = potions; step < 400 && (role.level() == 1 || !hasCast || !hasDrunk); ++step) {
        advance(100);
        // A cooldown is the sign of a cast. It passes again, so the flag remembers that it was
        // seen once.
        hasCast = hasCast || GoodsCDList::getInstance().getCDGoods(GoodsCDList::kSkill, kFirstSkill);
        hasDrunk = hasDrunk || potionsLeft() < held;
        held = potionsLeft();
    }
    screen.shot("autofight-hunt");
    EXPECT_TRUE(hasCast);
    EXPECT_GT(role.level(), 1);
    EXPECT_TRUE(hasDrunk);

    player.tap({400, 150});
    advance(1500);
    EXPECT_FALSE(SceneManager::getInstance().isAutoFight());
}

TEST_F(AutoFightHunt, OpeningTheWindowAgainWhileItHuntsKeepsItHunting) {
    role.record.j_level = 20;
    // With so high a limit no new level comes during the test, and k_exp can be compared as a
    // number that only grows.
    role.record.l_exp_lim = 1'000'000;
    role.record.a_mapId = 102;
    role.record.b_x = 12;
    role.record.c_y = 36;
    enterWorld();
    player.tap("UI_pkAutoBtn");
    advance(500);
    player.tapText("开始挂机");
    advance(500);
    // An assertion that stops the test: the later check that the window is open again means
    // nothing unless it closed here.
    ASSERT_FALSE(screen.has("hangTab1")) << "the window goes as the hunt begins";
    advance(20'000);
    ASSERT_TRUE(SceneManager::getInstance().isAutoFight());
    player.tap("UI_pkAutoBtn");
    advance(500);
    ASSERT_TRUE(screen.has("hangTab1"));
    screen.shot("autofight-window-while-hunting");
    // Taken with the window open again, so the gain measured below was made behind the open
    // window.
    const int experience = role.record.k_exp;
    advance(30'000);
    EXPECT_TRUE(SceneManager::getInstance().isAutoFight());
    EXPECT_GT(role.record.k_exp, experience) << "the hunt goes on";
    player.tap("UI_pkAutoBtn");
    advance(30'000);
    EXPECT_GT(role.record.k_exp, experience);
}

TEST_F(AutoFightHunt, ASkillIsDraggedInFromTheSkillWindowBesideIt) {
    role.state<standin::SkillLevels>().byId[kFirstSkill] = 1;
    enterWorld();
    player.tap("UI_pkAutoBtn");
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SKILL);
    advance(1000);
    screen.shot("autofight-besideSkills");
    // The start is a point inside the skill's icon, turned into stage coordinates because the
    // skill window lies wherever it was placed beside this one.
    player.drag(screen.get("__item2")->localToGlobal({28, 28}), "hangskill");

    const HangSlotList slots = HangManager::getInstance().skillList();
    // Stops the test on a shorter list, where slots[2] would read past the end.
    ASSERT_EQ(slots.size(), 3U);
    EXPECT_EQ(slots[2]->id, kFirstSkill);
}

} // namespace
} // namespace korivan::test
