/*
 * Tests the meridian rules without any window: the order in which meridians may be trained, and
 * how the model joins server records with the table of needs. The order is a plain function of the
 * levels and needs no client, while the model is a singleton and is tested within a client
 * fixture.
 */
#include "game/meridians/meridianRules.hpp"
#include "formats/Xml.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {
namespace {

class MeridianModel : public ClientTest {};

TEST(MeridianOrder, EachPassGoesPairAfterPairAndTheFirstOneStrictly) {
    // In the first pass exactly one meridian is next. Later passes go by pairs: with every level
    // at 3 both 1 and 2 are open, at 4, 3 only 2 would remain, and once both stand at 4 the pair 3
    // and 4 follows. Nothing is next when all have reached 17 or when the list has fewer than
    // eight entries.
    const std::pair<std::vector<int>, std::set<int>> cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, {1}},
        {{1, 0, 0, 0, 0, 0, 0, 0}, {2}},
        {{1, 1, 0, 0, 0, 0, 0, 0}, {3}},
        {{1, 1, 1, 1, 1, 1, 1, 0}, {8}},
        {{3, 3, 3, 3, 3, 3, 3, 3}, {1, 2}},
        {{3, 4, 3, 3, 3, 3, 3, 3}, {1}},
        {{4, 4, 3, 3, 3, 3, 3, 3}, {3, 4}},
        {{4, 4, 3, 4, 3, 3, 3, 3}, {3}},
        {{4, 4, 4, 4, 4, 4, 3, 3}, {7, 8}},
        {std::vector(8, 17), {}},
        {{1, 0, 0}, {}},
    };
    for (const auto& [levels, next] : cases) {
        std::vector<Meridian25030> meridians;
        for (const int level : levels) {
            meridians.push_back({.meridianLev = level, .meridianMaxLev = 17});
        }
        EXPECT_EQ(MeridianRules::nextInOrder(meridians), next) << testing::PrintToString(levels);
    }
}

TEST_F(MeridianModel, AListTakesItsNeedsFromTheTableAndTheLastRunningStepIsCurrent) {
    MeridianManager& model = MeridianManager::getInstance();
    // The table has to be loaded before the records, which take their names and needs from it. Id
    // 1 occurs twice, and the later entry counts.
    model.createJMXML(Xml::parse(R"(<r><item id="1" name="旧"/><item id="1" name="阳脉" maxLevel="17">
        <itemLevel level="1" roleLevel="10" linli="1689"/><itemLevel level="18" roleLevel="99"/></item></r>)")
                          .children());
    model.setMerdianDetail(
        {{{.b_mId = 1}, {.b_mId = 3, .h_stepTime = 5}, {.b_mId = 6, .h_stepTime = 9}, {.b_mId = 7}}});
    // A meridian at level 0 shows the needs of level 1, here role level 10 and 1689 linli.
    const Meridian25030 first = model.m25020->arr.front();
    EXPECT_EQ(std::tuple(first.meridianName, first.stRoleLev, first.stLingli), std::tuple("阳脉", 10, 1689));

    model.setMerdianDetail({});
    // Meridians 3 and 6 both had time left, and the later one became current. The empty list in
    // between does not reset it.
    EXPECT_EQ(model.mer25030->meridianId, 6);
    model.setSigleMeridian({.b_mId = 1, .c_currLev = 17});
    // At the maximum of 17 there is no next level, so the need is 0 even though the table has a
    // row for level 18.
    EXPECT_EQ(model.mer25030->stRoleLev, 0);
}

} // namespace
} // namespace korivan::test
