// The build rules, the workshop's mirror of the bag, its candidate filters and its slot cache.

#include "formats/Xml.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/BuildRules.hpp"
#include "game/workshop/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

// Builds one strengthen rule as XML. The family goes into the type element, which is matched
// against the family derived from a piece's subtype, not always the subtype itself.
std::string rule(int stone, int level, int ratio, int money, int family) {
    return fmt::format("<rule><stoneId>{}</stoneId><strenLevel>{}</strenLevel><successRatio>{}</successRatio>"
                       "<money>{}</money><type>{}</type></rule>",
                       stone, level, ratio, money, family);
}

// The parser is given the sections inside the root element, so a body may hold several sections,
// even two of one type.
BuildRules rulesOf(const std::string& body) {
    BuildRules rules;
    rules.parse(Xml::parse("<buildrule>" + body + "</buildrule>").children());
    return rules;
}

// The rules overlap on purpose. Two share stone 21102, level 7 and family 26, one leaves out its
// money, and a second section of type 1 contradicts the first.
TEST(BuildRulesTest, TheFirstSectionOfATypeAndTheFamilyOfTheSubtypeChooseTheStrengthenRule) {
    const BuildRules rules =
        rulesOf("<strengthen type='1'>" + rule(21102, 7, 20, 100000, 26) + rule(21102, 7, 30, 1, 26) +
                rule(21202, 7, 20, 50000, 4) + rule(21102, 7, 25, 90000, 3) +
                "<rule><stoneId>21100</stoneId>"
                "<strenLevel>1</strenLevel><successRatio>100</successRatio><type>3</type></rule>"
                "</strengthen><strengthen type='1'>" +
                rule(21100, 1, 1, 1, 3) + "</strengthen>");
    // The earlier of the two matching rules wins, so the result is 100000 at 20 and not 1 at 30.
    EXPECT_EQ(rules.strengthen(7, 21102, 26).money, 100000);
    EXPECT_EQ(rules.strengthen(7, 21102, 26).successRatio, 20);
    // Subtype 10 belongs to family 3, and the three subtypes below to family 4, so they find rules
    // that do not carry their own number.
    EXPECT_EQ(rules.strengthen(7, 21102, 10).money, 90000);
    for (const int subtype : {23, 19, 24}) {
        EXPECT_EQ(rules.strengthen(7, 21202, subtype).money, 50000) << subtype;
    }
    // A subtype without a rule gives a rule of zeros and no failure, so callers must read a money
    // of 0 as possibly meaning no rule.
    EXPECT_EQ(rules.strengthen(7, 21102, 27).money, 0);
    // The ratio of 100 comes from the first section; the second would give 1. The money left out
    // of that rule reads as 0.
    EXPECT_EQ(rules.strengthen(1, 21100, 10).successRatio, 100);
    EXPECT_EQ(rules.strengthen(1, 21100, 10).money, 0);
    EXPECT_EQ(rules.strengthen(2, 21100, 10).successRatio, 0);
}

TEST(BuildRulesTest, InlayTakesTheLastRuleOfAGemAndPerforatingCostsByHoles) {
    const BuildRules rules = rulesOf(
        "<mosaic type='4'><rule><stoneId>21300</stoneId><equipmentType>1</equipmentType></rule>"
        "<rule><stoneId>21300</stoneId><equipmentType>9,10,11</equipmentType><lowLevel>30</lowLevel></rule></mosaic>"
        "<perforate type='3'><rule><stoneId>21700</stoneId><money>1</money></rule></perforate>"
        "<compose type='6'><rule><stoneId>21300</stoneId><money>5000</money></rule>"
        "<rule><stoneId>21300</stoneId><money>6000</money></rule></compose>");
    const MosaicRuleVO inlay = rules.mosaic(21300);
    // Inlay works the other way round from strengthening and composing: the later rule replaces
    // the earlier one, so type 1 is gone. For composing, the first rule with its 5000 stands.
    EXPECT_THAT(inlay.equipmentType, ElementsAre("9", "10", "11"));
    // The low level is inclusive: 30 is allowed and 29 is not. A type outside the list is refused
    // at any level, and so is everything for a gem without a rule.
    EXPECT_TRUE(inlay.allows(10, 30));
    EXPECT_FALSE(inlay.allows(10, 29));
    EXPECT_FALSE(inlay.allows(12, 40));
    EXPECT_FALSE(rules.mosaic(21301).allows(10, 40));
    EXPECT_EQ(rules.compose(21300).money, 5000);
    // Perforating does not read the parsed rules, whose money is 1 here. The cost follows from the
    // holes already made, and at three it is 0.
    const std::pair<int, double> costs[] = {{0, 10000}, {1, 30000}, {2, 50000}, {3, 0}};
    for (const auto& [holes, money] : costs) {
        EXPECT_EQ(BuildRules::perforate(holes).money, money) << holes;
    }
}

class WorkshopModelTest : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        stockBag(server, {sword, robe, purpleSword, stones, otherStones, ring});
        server.clear();
        // The model holds its own mirror of the bag, so it has to be loaded once the bag has been
        // stocked.
        controller().loadBackpackData();
    }
    static BuildModel& model() { return BuildModel::getInstance(); }
    static BuildController& controller() { return BuildController::getInstance(); }
    // Reduces records to their ids in the order given, so that a matcher can check selection and
    // sorting together.
    static std::vector<int> ids(const std::vector<Ref<GoodInfo>>& records) {
        std::vector<int> found;
        for (const Ref<GoodInfo>& record : records) {
            found.push_back(record->id);
        }
        return found;
    }

    const SampleItem sword{.id = 701, .typeId = SampleGoods::kIronSword};
    const SampleItem robe{.id = 702, .typeId = SampleGoods::kRobe};
    const SampleItem purpleSword{.id = 703, .typeId = 19002};
    const SampleItem stones{.id = 704, .typeId = 21101, .count = 2};
    // A second stack of the same template, needed to see the search move on when the first is used
    // up.
    const SampleItem otherStones{.id = 705, .typeId = 21101, .count = 3};
    const SampleItem ring{.id = 706, .typeId = SampleGoods::kRing};
};

TEST_F(WorkshopModelTest, StrengthenCandidatesComeByColourThenTemplateAndOthersByTemplate) {
    // The ring and the stones are left out for strengthening. For enchanting the ring joins and
    // comes first, as the order there is by template.
    const auto strengthen = model().getGoodsInfoByPos(10, nullptr, ConfigTypes::EQUIPMENT_STRENGTHEN);
    EXPECT_THAT(ids(strengthen), ElementsAre(sword.id, robe.id, purpleSword.id));
    const auto enchant = model().getGoodsInfoByPos(10, nullptr, ConfigTypes::ATTACH_MAGIC);
    EXPECT_THAT(ids(enchant), ElementsAre(ring.id, sword.id, robe.id, purpleSword.id));
    // The colour filter is passed as a pointer, with null meaning no filter. Colour 4 leaves the
    // purple sword alone.
    const std::vector<int> purple{4};
    EXPECT_THAT(ids(model().getGoodsInfoByPos(10, nullptr, -1, &purple)), ElementsAre(purpleSword.id));
}

TEST_F(WorkshopModelTest, AReloadKeepsRecordsAndTheirCountersAndDropsWhatLeftTheBag) {
    // Holding the record itself lets the test tell later whether the reload kept this object or
    // put an equal one in its place.
    const Ref<GoodInfo> before = model().getGoodById(sword.id);
    server.push(15014, SCMD15014{{{.a_id = sword.id,
                                   .b_holds = 2,
                                   .c_strengthen = 4,
                                   .d_failAddedProb = 3,
                                   .e_unCheckNum = 1,
                                   .f_embedStoneNum = 1}}});
    EXPECT_EQ(before->failAddProb, 3);
    EXPECT_EQ(before->holdsCount, 2);
    // Has to listen before the reload, which is what announces the records that go.
    Heard removed(model(), BuildModel::REMOVE_GOOD);
    stockBag(server, {sword, robe});
    controller().loadBackpackData();
    // Compares the objects and not their contents. Views holding a record stay valid over a
    // reload, and the counters from 15014, which the bag data here does not carry, survive in it.
    EXPECT_EQ(model().getGoodById(sword.id), before);
    EXPECT_EQ(before->failAddProb, 3);
    EXPECT_EQ(model().getGoodById(stones.id), nullptr);
    std::vector<int> gone;
    for (const Ref<GoodInfo>& record : removed.all) {
        gone.push_back(record->id);
    }
    // Leaves order and further removals open; what matters is that the four items no longer
    // stocked are among those announced.
    EXPECT_THAT(gone, testing::IsSupersetOf({purpleSword.id, stones.id, otherStones.id, ring.id}));
}

TEST_F(WorkshopModelTest, TheSlotCacheCountsPlacementsAndHidesStacksThatAreUsedUp) {
    constexpr int kCategory = ConfigTypes::EQUIPMENT_STRENGTHEN;
    const std::vector<int> subtype{10};
    const Ref<GoodInfo> first = model().getGoodById(stones.id);
    model().addCacheGood(*first, kCategory);
    // One of the two stones of stack 704 is placed, so one is left and the search still returns
    // that stack.
    EXPECT_EQ(model().getGoodByTypeID(15, &subtype, 21101, kCategory)->id, stones.id);
    model().addCacheGood(*first, kCategory);
    // Placing the same stack again raises the count of its entry instead of adding a second one.
    // With both stones placed, the search passes on to stack 705.
    ASSERT_EQ(model().getCacheData(kCategory).size(), 1U);
    EXPECT_EQ(model().getCacheData(kCategory).front().num, 2);
    EXPECT_EQ(model().getGoodByTypeID(15, &subtype, 21101, kCategory)->id, otherStones.id);
    model().reduceCacheGoodsbyID(stones.id, kCategory);
    EXPECT_EQ(model().getCacheGoodsByID(stones.id, kCategory)->num, 1);
    // Taking back the last placement removes the entry, so the lookup gives null and not an entry
    // with a count of 0.
    model().reduceCacheGoodsbyID(stones.id, kCategory);
    EXPECT_EQ(model().getCacheGoodsByID(stones.id, kCategory), nullptr);

    model().addCacheGood(*model().getGoodById(sword.id), kCategory, 0);
    // The cache is kept per category: the placed sword is greyed for strengthening and stays free
    // for appraisal.
    EXPECT_TRUE(model().isGoodsGray(sword.id, kCategory));
    EXPECT_FALSE(model().isGoodsGray(sword.id, ConfigTypes::EQUIPMENT_APPRAISAL));
}

} // namespace
} // namespace korivan::test
