/*
 * Checks how AchievementModel turns definitions and server records into lists of summaries, titles
 * and rewards. Definitions must be there first, since a record is matched to one by its id and can
 * be left out without it. The tests hand records straight to the model, so no request or window
 * takes part.
 */
#include "game/achievements/AchievementModel.hpp"
#include "formats/Xml.hpp"
#include "game/achievements/records.hpp"
#include "game/role/ownRole.hpp"
#include "harness/InWorld.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AchievementModelTest : public InWorld {
protected:
    static AchievementModel& model() { return AchievementModel::getInstance(); }

    static std::vector<int> idsOf(const std::vector<AchieveTitleVo>& titles) {
        std::vector<int> ids;
        for (const AchieveTitleVo& title : titles) {
            ids.push_back(title.id);
        }
        return ids;
    }
};

TEST_F(AchievementModelTest, DefinitionsReadTheirGroupsAndEmptyAttributesAsNothing) {
    // Empty attributes read as 0, and the text of idGroup is cut at each bar; an empty idGroup
    // gives an empty list, not one empty string.
    model().parseAchievementXml(Xml::parse(R"(<achievement>
        <item rank="" typeId="7" name="双珠" id="720" goodsId="" title="" point="3">
          <info><![CDATA[完成<b>两项</b>]]></info><idGroup><![CDATA[111|311]]></idGroup></item>
        <item id="721" name="无组"><info/><idGroup/></item></achievement>)"));
    const AchievementVo* const both = model().definition(720);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->rank, 0);
    EXPECT_EQ(both->goodsId, 0);
    EXPECT_EQ(both->info, "完成<b>两项</b>");
    EXPECT_THAT(both->idGroup, ElementsAre("111", "311"));
    EXPECT_THAT(model().definition(721)->idGroup, IsEmpty());
    EXPECT_EQ(model().getTitleName(1), "新科状元");
    EXPECT_EQ(model().getTitleName(4242), "");
    // For these ids the category is the leading digit.
    EXPECT_EQ(AchievementModel::categoryOf(611), 6);
    EXPECT_EQ(AchievementModel::categoryOf(7), 7);
    EXPECT_EQ(AchievementModel::categoryOf(0), 0);
}

TEST_F(AchievementModelTest, EmptyProgressStillGivesSixSummaries) {
    // 999 has no definition, so even its entry adds nothing, and the six summaries exist with
    // zeros.
    model().updateAchievement(SCMD38000{.a_taskArray = {{999, 1, 1, 1}}});
    ASSERT_EQ(model().sixAchieve.size(), 6U);
    for (const AchieveSummary& summary : model().sixAchieve) {
        EXPECT_EQ(summary.current + summary.total + summary.point, 0);
    }
    model().updateTreasureList(SCMD38002{});
    EXPECT_THAT(model().treasureList, IsEmpty());
}

TEST_F(AchievementModelTest, TitlesKeepTheirOwnCampAndNormalTimesAreNeverNegative) {
    // Realm 1 keeps 903 and realm 2 keeps 904, a newcomer keeps none, and realm 7 keeps the full
    // list, 905 included.
    const struct {
        int realm;
        std::vector<int> kept;
    } cases[] = {{2, {904}}, {1, {903}}, {PlayerBaseVo::kNewcomerRealm, {}}, {7, {903, 904, 905}}};
    for (const auto& each : cases) {
        ownRole().realm = each.realm;
        model().updateTitleList(
            SCMD38008{.a_achieveList = {{111, 0, 1, 1}, {211, 0, 1, 0}},
                      .b_normalList = {{112, -5, 1, 1}, {999, 0, 0, 0}},
                      .c_specialList = {{903, -5, 0, 0}, {904, -5, 0, 1}, {905, -5, 0, 0}}});
        EXPECT_EQ(idsOf(model().specialTitle), each.kept) << each.realm;
    }
    // 211 grants no title; an achievement title is never marked as worn.
    EXPECT_THAT(idsOf(model().achieveTitle), ElementsAre(111));
    EXPECT_EQ(model().achieveTitle[0].used, 0);
    // The lists are those of the last case, realm 7. A normal title's time of -5 is raised to 0,
    // while special title 903 keeps its -5.
    EXPECT_EQ(model().normalTitle[0].time, 0);
    EXPECT_EQ(model().specialTitle[0].time, -5);
    EXPECT_EQ(model().specialTitle[0].label, 1);
}

} // namespace
} // namespace korivan::test
