#include "core/GameDispatcher.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/view/ShortCutItem.hpp"
#include "game/hud/view/ShortCutView.hpp"
#include "game/skills/events.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

namespace korivan::test {
namespace {

class SkillsWithStandIn : public WithStandIn {
protected:
    void toggleWindow() {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SKILL);
        advance(200);
    }
};

TEST_F(SkillsWithStandIn, ANewRoleLearnsItsFirstActiveAndPassiveSkills) {
    toggleWindow();
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_TRUE(screen.within("__item1").shows("1级"));
    ASSERT_TRUE(ShortListManage::getInstance().getShortCut(0));
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_TRUE(screen.shows("人物等级不足"));

    player.tap("skillWindow/1");
    advance(200);
    player.tap("levelUp");
    advance(200);
    EXPECT_TRUE(screen.shows("当前技能：永久增加4点攻击"));
}

TEST_F(SkillsWithStandIn, EverySkillIsLearnedFromItsBookAndTheTeacherHandsOutTheFirstOnesWithTheLevel) {
    const int firstBook = 25000 + (role.record.m_career - 1) * 100;
    const int secondBook = firstBook + 1;
    const int bossBook = firstBook + 3;
    EXPECT_EQ(standin::countItems(role, firstBook), 1) << "a new role holds its first book";
    toggleWindow();
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_TRUE(screen.within("__item1").shows("1级"));
    EXPECT_EQ(standin::countItems(role, firstBook), 0) << "learning uses the book up";

    // Without its book the second skill is refused, as the window says it needs one.
    player.tap("__item2");
    EXPECT_TRUE(screen.within("skillInfo").shows("需要技能书"));
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_TRUE(screen.shows("背包中没有技能书"));
    EXPECT_TRUE(screen.within("__item2").shows("0级"));
    toggleWindow();

    standin::grantExperience(role, 6000);
    advance(500);
    EXPECT_EQ(standin::countItems(role, secondBook), 1) << "the teacher's book comes with the level";
    EXPECT_EQ(standin::countItems(role, bossBook), 0) << "a boss's book does not";
    EXPECT_TRUE(screen.shows("恭喜您获得"));
    toggleWindow();
    player.tap("__item2");
    player.tap("__skillStdutyBtn");
    advance(200);
    EXPECT_TRUE(screen.within("__item2").shows("1级"));
    EXPECT_EQ(standin::countItems(role, secondBook), 0);
}

TEST_F(SkillsWithStandIn, ASkillFromABookIsDraggedToTheBarAndCoolsDownAfterACast) {
    constexpr int kGuard = 25003;
    standin::grantExperience(role, 30'000);
    standin::giveItems(role, kGuard);
    advance(200);
    toggleWindow();
    player.tap("__item4").tap("__skillStdutyBtn");
    advance(200);
    EXPECT_EQ(standin::countItems(role, kGuard), 0);

    player.drag("__item4/skill_item", screen.get("__short_2")->stageBounds().center());
    toggleWindow();
    player.tap("__short_2");
    advance(500);
    EXPECT_TRUE(ShortCutView::getInstance().iconOf(1)->isCoolingDown());
    EXPECT_LT(role.record.g_mp, role.record.h_mp_lim);
}

} // namespace
} // namespace korivan::test
