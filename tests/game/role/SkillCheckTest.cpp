/*
 * Checks when the client picks skills by itself, either to upgrade them or because a matching book
 * lies in the bag. The fixture loads a small skill table, sets the role's level and records the
 * selected id at each selection event. Upgrade tests run the check by hand and compare what it
 * selected; the book test changes the role's means and lets the clock run instead. All of it works
 * on shared managers, so the order of the setup calls matters.
 */
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/session/events.hpp"
#include "game/skills/SkillManager.hpp"
#include "harness/ClientTest.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three skills of three levels, each level for 100 copper. The check selects whatever it acts on.
class SkillChecks : public ClientTest {
public:
    SkillChecks() {
        std::string table;
        for (const int id : {1, 2, 3}) {
            // The braces inside the condition survive because it is passed as an argument, where
            // fmt does not read them as placeholders. Repeating {1} gives three equal levels.
            table += fmt::format("<item><id>{0}</id><lvs>{1}{1}{1}</lvs></item>", id,
                                 "<lv><condition>[{lv,1},{coin,100},{culture,0}]</condition></lv>");
        }
        skills.parseSkillXML(Xml::parse("<root>" + table + "</root>"));
        skills.addEventListener(SkillManager::CHANGESKILLSELECT, &skills,
                                [this] { selected.push_back(skills.selectId()); });
        roles.roleBaseInfo->setLev(5);
    }

    // The check selects while the call runs, so the list is complete on return. Swapping in an
    // empty list keeps one round's selections out of the next.
    std::vector<int> check() {
        roles.sendNotication();
        return std::exchange(selected, {});
    }

    RoleManager& roles = RoleManager::getInstance();
    SkillManager& skills = SkillManager::getInstance();
    std::vector<int> selected;
};

TEST_F(SkillChecks, TheFirstTwoSkillsAreUpgradedOnceALevel) {
    skills.setCurrentList({{1, 1}, {2, 1}, {3, 1}});
    // Copper and locked copper count together: 99 is one short, and a single locked coin makes up
    // the 100.
    roles.roleInfo->setCopper(99);
    EXPECT_THAT(check(), IsEmpty());

    roles.roleInfo->setLockCopper(1);
    // Both skills are selected although 100 copper pays for one, so the check weighs each skill
    // against the full purse. The third could be afforded too and is left out for its place in the
    // list.
    EXPECT_THAT(check(), ElementsAre(1, 2));
    EXPECT_THAT(check(), IsEmpty()) << "a refusal is not asked again";

    // Skill 1 has a new level and may be asked for again, while skill 2 has reached the last of
    // its three levels.
    skills.setCurrentList({{1, 2}, {2, 3}, {3, 2}});
    EXPECT_THAT(check(), ElementsAre(1));
}

TEST_F(SkillChecks, EachChangeOfMeansLooksForBooksTwoSecondsLaterOnceTheGameHasStarted) {
    // None of these is learned yet, and 77 is not in the table. The bag holds goods of type 2,
    // which serves as the book of skill 2; skill 1 has none.
    skills.setCurrentList({{1, 0}, {2, 0}, {77, 0}});
    GoodsListManage::getInstance().setGoodsBasic({{2, make<GoodsBasic>()}});
    GoodsListManage::getInstance().createList({{.a_id = 9, .b_typeId = 2, .d_number = 1}});
    roles.roleInfo->setCopper(100);
    // Waiting past the two seconds before the start shows that a change made now is dropped and
    // not saved up.
    advance(3000);

    GameDispatcher::getInstance().dispatchEvent(EventName::GAME_START);
    // Setting the same amount again still counts as a change. Each of the three changes starts its
    // own delay, hence three selections at 2000 ms.
    roles.roleInfo->setCopper(100);
    roles.roleInfo->setXiuwei(1);
    roles.roleBaseInfo->setLev(6);
    advance(1999);
    EXPECT_THAT(selected, IsEmpty());
    advance(1);
    EXPECT_THAT(selected, ElementsAre(2, 2, 2));
}

} // namespace
} // namespace korivan::test
