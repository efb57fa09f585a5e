#include "game/map/SceneManager.hpp"
#include "game/skills/SkillManager.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "game/items/GoodsCDList.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

namespace korivan::test {
namespace {

constexpr int kFirstSkill = 25001;

class AutoFightHunt : public BeforeStandIn {
protected:
    int potionsLeft() {
        return standin::countItems(role, SampleGoods::kRedPotion) + standin::countItems(role, 23003);
    }
};

TEST_F(AutoFightHunt, TheRoleHuntsWithSkillsAndPotionsUntilTheGroundIsTapped) {
    role.state<standin::SkillLevels>().byId[kFirstSkill] = 1;
    enterWorld();
    SkillManager::getInstance().setCurrentList({{kFirstSkill, 1}});
    standin::giveItems(role, SampleGoods::kRedPotion, 5);
    const int potions = potionsLeft();

    player.tap("UI_pkAutoBtn");
    advance(500);
    player.tapText("开始挂机");
    role.record.e_hp = role.record.f_hp_lim / 2;
    standin::sendHealthAndMoney(role);

    bool hasCast = false;
    for (int step = 0; step < 400 && (role.level() == 1 || !hasCast); ++step) {
        advance(100);
        hasCast = hasCast || GoodsCDList::getInstance().getCDGoods(GoodsCDList::kSkill, kFirstSkill);
    }
    screen.shot("autofight-hunt");
    EXPECT_TRUE(hasCast);
    EXPECT_GT(role.level(), 1);
    EXPECT_LT(potionsLeft(), potions);

    player.tap({400, 150});
    advance(1500);
    EXPECT_FALSE(SceneManager::getInstance().isAutoFight());
}

} // namespace
} // namespace korivan::test
