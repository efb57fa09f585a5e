/*
 * Plays the skill features through from the tap to the role's record: the standin answers the
 * requests, so the tests let time pass with advance and then compare what the client shows with
 * what the record holds. WithStandIn tests start with a role already in the world. BeforeStandIn
 * tests first choose a window size or build a role, and enter or add a player after that. An added
 * player's managers are reached inside client.run, which hands plain values back to the test.
 */
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/autofight/events.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/view/ButtomView.hpp"
#include "game/hud/view/ShortCutItem.hpp"
#include "game/hud/view/ShortCutView.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/role/RoleManager.hpp"
#include "game/skills/events.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "ui/widgets/CustomNumber.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace korivan::test {
namespace {

class SkillsWithStandIn : public WithStandIn {
protected:
    // Opens a closed window and closes an open one, so a test has to keep track of which it is.
    // The wait leaves time for the list to be asked for and answered.
    void toggleWindow() {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SKILL);
        advance(200);
    }
};

TEST_F(SkillsWithStandIn, ANewRoleLearnsItsFirstActiveAndPassiveSkills) {
    toggleWindow();
    // No item is tapped first: the window opens with the first skill selected.
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_TRUE(screen.within("__item1").shows("1级"));
    // Learning alone has put the skill in the first place of the bar, without a drag.
    ASSERT_TRUE(ShortListManage::getInstance().getShortCut(0));
    // The same button now asks for the second level, which a new role's level does not allow.
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_TRUE(screen.shows("人物等级不足"));

    player.tap("skillWindow/1");
    advance(200);
    player.tap("levelUp");
    advance(200);
    EXPECT_TRUE(screen.shows("当前技能：永久增加4点攻击"));
}

// Built on BeforeStandIn so that the window gets its size before the role enters the world.
class SkillRefusalOnScreens : public BeforeStandIn, public testing::WithParamInterface<WindowSize> {};

// The refusal of a skill above the role's level stands where it hides none of the panel's words, as the
// damage factor beside the button, nor another of its buttons.
TEST_P(SkillRefusalOnScreens, TheLevelsRefusalHidesNoneOfThePanelsWords) {
    deviceWindow.resize(GetParam());
    enterWorld();
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SKILL);
    advance(200);
    player.tap("__item2");
    advance(200);
    // Keeps how much of each text was visible before the refusal. Comparing with that, rather than
    // with full visibility, keeps a text that was already partly covered from failing the test.
    std::vector<std::pair<Ref<TextField>, double>> words;
    for (const Ref<TextField>& text : screen.within("skillInfo").findAll<TextField>()) {
        if (!text->text().empty()) {
            words.emplace_back(text, screen.shownShare(text));
        }
    }
    player.tap("__skillStdutyBtn");
    advance(400);
    ASSERT_TRUE(screen.shows("人物等级不足"));
    screen.shot("skills-level-refused-" + std::to_string(GetParam().width));
    for (const auto& [text, before] : words) {
        // Allows a loss of two hundredths: a text fully visible before must still show 0.98 of
        // itself, one half covered at least 0.48.
        EXPECT_GE(screen.shownShare(text), before - 0.02) << text->text();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SkillRefusalOnScreens,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             // The width becomes the end of the test's name, as in .../800.
                             // GoogleTest needs these names to be unique, so another size of an
                             // equal width would need a different naming.
                             return std::to_string(size.param.width);
                         });

TEST_F(SkillsWithStandIn, APassiveSkillsLevelRaisesItsAttributeAndTheFightValueAtOnce) {
    const FightValueModel& fightValue = FightValueModel::getInstance();
    // Both starting values are read before the window opens, since the checks at the end are
    // differences from them.
    const int total = fightValue.getColligateFightValue();
    const int attack = role.record.o0_maxAttack;
    toggleWindow();
    player.tap("skillWindow/1");
    advance(200);
    player.tap("levelUp");
    advance(200);
    ASSERT_TRUE(screen.shows("当前技能：永久增加4点攻击"));
    EXPECT_EQ(role.record.o0_maxAttack, attack + 4);
    // A new role has no passive levels, so the whole passive share is the 4 points of this one
    // level, and each point of attack adds one to the total.
    EXPECT_EQ(fightValue.getSubAttributeById(FightValueModel::passivenessSkillFightValue), 4);
    EXPECT_EQ(fightValue.getColligateFightValue(), total + 4);
}

TEST_F(SkillsWithStandIn, EverySkillIsLearnedFromItsBookAndTheTeacherHandsOutTheFirstOnesWithTheLevel) {
    // Books share their ids with the skills, and each career starts a hundred further on: career 1
    // at 25000, career 2 at 25100. The fourth book, three after the first, is the one that a level
    // does not bring.
    const int firstBook = 25000 + (role.record.m_career - 1) * 100;
    const int secondBook = firstBook + 1;
    const int bossBook = firstBook + 3;
    EXPECT_EQ(standin::countItems(role, firstBook), 1) << "a new role holds its first book";
    toggleWindow();
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_TRUE(screen.within("__item1").shows("1级"));
    EXPECT_EQ(standin::countItems(role, firstBook), 0) << "learning uses the book up";

    // Below its level and without its book the second skill is refused by the level, which the window lists
    // first; quick presses show that refusal once while it stands, not a pile of copies over the panel.
    player.tap("__item2");
    EXPECT_TRUE(screen.within("skillInfo").shows("需要技能书"));
    player.tap("__skillStdutyBtn").tap("__skillStdutyBtn").tap("__skillStdutyBtn");
    advance(200);
    // Counts texts equal to the whole phrase over the entire screen, so a second copy shows up as
    // 2, where shows would merely say yes.
    const auto copies = [&](std::string_view text) { return std::ranges::count(screen.texts(), text); };
    EXPECT_EQ(copies("人物等级不足"), 1);
    EXPECT_FALSE(screen.shows("背包中没有技能书"));
    EXPECT_TRUE(screen.within("__item2").shows("0级"));
    // Long enough for the refusal to leave. The next press then proves that repeats are held back
    // just while it stands, not for good.
    advance(4500);
    EXPECT_EQ(copies("人物等级不足"), 0);
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_EQ(copies("人物等级不足"), 1) << "once gone, the refusal shows again";
    toggleWindow();

    // Lifts the role to the level of the second skill. The window was closed before this, so the
    // toggle below opens it again.
    standin::grantExperience(role, 6000);
    advance(500);
    EXPECT_EQ(standin::countItems(role, secondBook), 1) << "the teacher's book comes with the level";
    EXPECT_EQ(standin::countItems(role, bossBook), 0) << "a boss's book does not";
    EXPECT_TRUE(screen.shows("恭喜您获得"));
    toggleWindow();
    player.tap("__item2");
    // At its level, the missing book is what refuses it.
    standin::takeItems(role, secondBook);
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_EQ(copies("背包中没有技能书"), 1);
    // With level and book both in place, the same press that was refused twice for different
    // reasons now succeeds and uses the book up.
    standin::giveItems(role, secondBook);
    advance(200);
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_TRUE(screen.within("__item2").shows("1级"));
    EXPECT_EQ(standin::countItems(role, secondBook), 0);
}

TEST_F(SkillsWithStandIn, ASkillFromABookIsDraggedToTheBarAndCoolsDownAfterACast) {
    // Both the skill and its book. By the numbering used above, 25003 is the fourth skill of
    // career 1, so this test relies on the role having that career.
    constexpr int kGuard = 25003;
    // The level has to come first: a book in the bag does not help a role that is below the
    // skill's level.
    standin::grantExperience(role, 30'000);
    standin::giveItems(role, kGuard);
    advance(200);
    toggleWindow();
    player.tap("__item4").tap("__skillStdutyBtn");
    advance(200);
    EXPECT_EQ(standin::countItems(role, kGuard), 0);

    player.drag("__item4/skill_item", screen.get("__short_2")->stageBounds().center());
    // Closes the window before the tap on the bar that casts the skill.
    toggleWindow();
    player.tap("__short_2");
    advance(500);
    // The widget names count from 1 and iconOf from 0, so __short_2 is icon 1.
    EXPECT_TRUE(ShortCutView::getInstance().iconOf(1)->isCoolingDown());
    // The cast was paid for in the record too, not just animated in the client.
    EXPECT_LT(role.record.g_mp, role.record.h_mp_lim);
}

/// A role made at a level stands as a player who played up to it: each skill of its career learned as far as
/// the level lets it, on the shortcut bar, and in auto-fight's skills once its window is first opened.
class VeteransSkills : public BeforeStandIn {
protected:
    // The setting is written before addRole, as the role is made at the level it holds at that
    // moment. The level is part of the name, which keeps two veterans in one test apart.
    standin::Role& veteranOf(int level) {
        standIn.settings.veteranLevel = level;
        return addRole({.name = "老手" + std::to_string(level)});
    }
};

TEST_F(VeteransSkills, HaveTheirCareersSkillsAtTheLevelsTheirLevelAdmitsOnTheBarAndInAutoFight) {
    struct Case {
        int level;
        std::vector<int> skillLevels;
    };
    // At 45 all six skills are at level 5. At 12 three are learned, to levels 3, 2 and 1, which
    // still fills the three places of the bar checked below.
    for (const Case& grown : {Case{45, {5, 5, 5, 5, 5, 5}}, Case{12, {3, 2, 1, 0, 0, 0}}}) {
        SCOPED_TRACE(grown.level);
        standin::Role& veteran = veteranOf(grown.level);
        const int first = 25000 + (veteran.record.m_career - 1) * 100;
        HeadlessClient& client = addPlayer(veteran);
        advance(1000);
        client.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SKILL); });
        advance(300);
        for (std::size_t index = 0; index < grown.skillLevels.size(); ++index) {
            const std::string item = "__item" + std::to_string(index + 1);
            EXPECT_TRUE(client.screen.within(item).shows(std::to_string(grown.skillLevels[index]) + "级"))
                << item;
            // Covers learned and unlearned skills alike, so a book left in the bag fails in either
            // case.
            EXPECT_EQ(standin::countItems(veteran, first + static_cast<int>(index)), 0)
                << "no book is left of a skill learned, nor given of one that is not yet";
        }
        const std::vector<int> onTheBar = client.run([] {
            std::vector<int> ids;
            for (int slot = 0; slot < 3; ++slot) {
                const Ref<ShortInfoVo> entry = ShortListManage::getInstance().getShortCut(slot);
                // An empty place or an entry that is not a skill is written as 0, which no skill
                // id equals, so the list keeps its positions.
                ids.push_back(entry && entry->shortType == ShortInfoVo::kSkill ? entry->shortTypeID : 0);
            }
            return ids;
        });
        const int learned =
            static_cast<int>(std::ranges::count_if(grown.skillLevels, [](int l) { return l > 0; }));
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(onTheBar[static_cast<std::size_t>(slot)], slot < learned ? first + slot : 0) << slot;
        }

        // Opening this window is what fills the auto-fight skills, so they are read after it.
        client.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_HANG); });
        advance(500);
        const std::vector<int> hung = client.run([] {
            std::vector<int> ids;
            for (const auto& slot : HangManager::getInstance().skillList()) {
                ids.push_back(slot ? slot->id : 0);
            }
            return ids;
        });
        // Stops the test before the two reads below could go past the end of a shorter list.
        ASSERT_GE(hung.size(), 2U);
        EXPECT_EQ(hung[0], first);
        EXPECT_EQ(hung[1], first + 1);
    }
}

TEST_F(VeteransSkills, HaveTheirPassivesAtTheLevelTheirLevelAdmitsCountedInTheirAttributesAndFightValue) {
    // What a level of each of the twelve passive skills adds, attack and the rest together.
    constexpr int kALevelOfEach = 4 + 3 + 30 + 10 + 2 + 2 + 1 + 3 * 5;
    for (const int asked : {45, 12}) {
        SCOPED_TRACE(asked);
        standin::Role& veteran = veteranOf(asked);
        // The village's story alone takes a role past 12.
        const int level = veteran.level();
        HeadlessClient& client = addPlayer(veteran);
        advance(1000);
        client.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SKILL); });
        advance(300);
        client.player.tap("skillWindow/1");
        advance(300);
        EXPECT_EQ(client.screen.textOf("__skillNameTxt"), "强攻");
        EXPECT_EQ(client.screen.textOf("__isHightLevTxt"), std::to_string(level) + "级");
        EXPECT_TRUE(client.screen.shows("当前技能：永久增加" + std::to_string(4 * level) + "点攻击"));
        client.screen.shot("veteran-passives-" + std::to_string(level));
        const auto [passives, total, shown] = client.run([] {
            const FightValueModel& fightValue = FightValueModel::getInstance();
            return std::tuple(fightValue.getSubAttributeById(FightValueModel::passivenessSkillFightValue),
                              fightValue.getColligateFightValue(),
                              ButtomView::getInstance().fightValueTxt->number());
        });
        EXPECT_EQ(passives, kALevelOfEach * level);
        // The number on the bottom bar must be the model's current total, not one from before the
        // passives were counted.
        EXPECT_EQ(shown, total);
        client.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SKILL); });
        advance(300);
    }
}

// The upgrades that the role's skill check asks for by itself, one level at a time, each pay their level's
// price once, bound copper first, and the purse that the player sees follows every payment.
TEST_F(VeteransSkills, UpgradesThatComeByThemselvesPayEachLevelOnceAndThePurseShowsWhatIsLeft) {
    standin::Role& veteran = veteranOf(24);
    const int first = 25000 + (veteran.record.m_career - 1) * 100;
    // A reference into the role's state, so the checks at the end read the levels as the upgrades
    // have left them.
    std::map<int, int>& levels = veteran.state<standin::SkillLevels>().byId;
    // Takes two skills back to level 2 while the role's level allows more, which gives the skill
    // check something to do. This and the purse are set before addPlayer, so the client enters
    // with them.
    levels[first] = levels[first + 1] = 2;
    veteran.record.z3_tong = 65'000;
    veteran.record.z3a_lockCopper = 6000;
    HeadlessClient& client = addPlayer(veteran);
    // Upgrades come one level at a time, each waiting for the result of the last, so both pauses
    // are long.
    advance(8000);
    // The last level of each asks for level 25.
    standin::grantExperience(veteran, standin::experienceOfLevel(24));
    advance(8000);
    // From 2级 to 5级: 600, 1200 and 2000 for the first skill, 1300, 2500 and 4100 for the second.
    constexpr int kPaid = 600 + 1200 + 2000 + 1300 + 2500 + 4100;
    ASSERT_EQ(levels[first], 5);
    ASSERT_EQ(levels[first + 1], 5);
    // The 6000 bound copper goes first and is used up. The other 5700 comes from the 65000,
    // leaving 59300, and a level paid twice would leave less.
    EXPECT_EQ(veteran.record.z3a_lockCopper, 0);
    EXPECT_EQ(veteran.record.z3_tong, 65'000 + 6000 - kPaid);
    // Copies the amounts out of the client's own purse, to compare them with the record rather
    // than with the computed sum.
    const auto [copper, bound] = client.run([] {
        const PlayerInfoVo& purse = *RoleManager::getInstance().roleInfo;
        return std::pair(purse.copper(), purse.lockCopper());
    });
    EXPECT_EQ(copper, veteran.record.z3_tong);
    EXPECT_EQ(bound, veteran.record.z3a_lockCopper);
    const std::vector<std::string> texts = client.screen.texts();
    // Three levels for each of two skills make six cost lines. Fewer would mean a payment the
    // player was not told of, more a repeated one.
    EXPECT_EQ(
        std::ranges::count_if(
            texts, [](const std::string& text) { return text.find("升级消耗铜币") != std::string::npos; }),
        6);
}

} // namespace
} // namespace korivan::test
