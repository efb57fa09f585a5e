/*
 * Checks the pet rules that give plain values: titles and colours by band, skills read from XML,
 * tip markup, and the odds and costs behind the pages. Inputs sit on or next to the limits where a
 * result changes. PetModel is a single shared instance, so tests that look up skills first load
 * their own small XML into it and then read from it by id.
 */
#include "formats/Xml.hpp"
#include "game/pets/NewPetSkillVO.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/petTip.hpp"
#include "game/pets/records.hpp"
#include "game/pets/view/PTrainingView.hpp"
#include "game/pets/view/PUpGrowView.hpp"
#include "game/pets/view/PUpQualityView.hpp"
#include "game/pets/view/PetSkillBufItem.hpp"
#include "harness/ClientTest.hpp"

#include <limits>

namespace korivan::test {
namespace {

class PetRulesTest : public ClientTest {};

TEST_F(PetRulesTest, QualityAndGrowthTitlesChangeAtTheLowerBoundOfEachBand) {
    // Quality and growth have separate bands for the same number: growth leaves band 0 at 30,
    // quality not until 35. At 79 they stand at 4 and 5.
    const struct {
        int value;
        int qualityBand;
        std::string_view qualityTitle;
        int growthBand;
    } cases[] = {{29, 0, "", 0},         {30, 0, "", 1},         {34, 0, "", 1},
                 {35, 1, "知书达理", 1}, {79, 4, "风华绝代", 5}, {99, 5, "尽善尽美", 6},
                 {100, 6, "精妙绝伦", 6}};
    for (const auto& each : cases) {
        const PetDesignation quality = PetModel::getQualityDesignation(each.value);
        EXPECT_EQ(quality.index, each.qualityBand) << each.value;
        EXPECT_EQ(quality.desig, each.qualityTitle) << each.value;
        EXPECT_EQ(PetModel::getGrowDesig(each.value).index, each.growthBand) << each.value;
    }
    // Below the first quality band the title is empty, but the value still holds a word to show.
    EXPECT_EQ(PetModel::getQualityDesignation(34).value, "无");
    EXPECT_EQ(PetModel::getGrowDesig(80).desig, "倾国倾城");
    EXPECT_NE(PetModel::getQualityDesignation(55).msg.find("<font color = '#ff'>仪态万千"),
              std::string::npos);
}

TEST_F(PetRulesTest, NameColoursFollowTheirThreeScales) {
    // The free function and the PetVo method of the same name keep different scales: the function
    // turns white at 35, while the method has white at 30 and another colour from 31.
    EXPECT_EQ(getPetNameColor(34), 0x808080U);
    EXPECT_EQ(getPetNameColor(35), 0xFFFFFFU);
    EXPECT_EQ(getPetNameColor(45), 0x008000U);
    EXPECT_EQ(getPetNameColor(100), 0x8800FFU);
    PetVo pet;
    for (const auto& [quality, color] :
         {std::pair{30, 0xFFFFFFU}, {31, 0x00FF33U}, {50, 0x00FFFFU}, {61, 0x8800FFU}}) {
        pet.o1_quality = quality;
        EXPECT_EQ(pet.getPetNameColor(), color) << quality;
    }
}

TEST_F(PetRulesTest, FightSkillsAreReadWithWholeSecondsAndRoundedChances) {
    PetModel& model = PetModel::getInstance();
    model.parseXMLList(
        Xml::parse("<PetSkill><item><id>9001</id><name>一级试炼</name><lv>1</lv><type>att</type>"
                   "<cd>15500</cd><rate>0.29</rate><next>9002</next></item>"
                   "<item><id>9002</id><name>二级试炼</name><lv>2</lv><type>att</type><cd>5000</cd>"
                   "<rate>0.14</rate><next>0</next></item></PetSkill>")
            .children("item"));
    const PetFightSkillVo* first = model.getSkillVoById(9001);
    ASSERT_NE(first, nullptr);
    // 15500 ms gives 15, so the rest is cut off; rounding would give 16.
    EXPECT_EQ(first->skillTimeOut, 15);
    // 0.29 times 100 comes out just under 29 in a double, so cutting it off would give 28; the
    // chance has to be rounded.
    EXPECT_EQ(first->skillProbability, 29);
    EXPECT_EQ(model.getSkillVoById(9002)->skillTimeOut, 5);
    EXPECT_NE(model.getFightSkillProp(9001, true).find("下一等级 "), std::string::npos);
    EXPECT_NE(model.getPetFightSkillVoById(0, 3).skillMsg.find("55"), std::string::npos);
    EXPECT_NE(model.getPetFightSkillVoById(-1).skillMsg.find("20"), std::string::npos);
    // An id that is not in the list gives a record with skill id 0 here, whereas getSkillVoById
    // hands out a pointer that has to be checked. The ids 0 and -1 above have messages of their
    // own.
    EXPECT_EQ(model.getPetFightSkillVoById(123).skillId, 0);
}

TEST_F(PetRulesTest, TipsEscapeTheNameAndLineUpTheLaterSkills) {
    // The tip takes its skill texts from this table, so it has to be loaded before a pet with
    // skills is described.
    PetModel::getInstance().createPetSkillXml(
        Xml::parse("<petSkill><item id='24200' effect='气血增加'/><item id='24201' effect='法力增加'/>"
                   "<item id='24202' effect='攻击增加'/></petSkill>")
            .children("item"));
    // The name goes into markup, so its own tags must not survive as tags. With no skills yet, the
    // heading for them is left out too.
    SCMD41023 pet{.a_error = 1, .c_name = "<b>小紫</b>", .j_aptitude = 50};
    EXPECT_EQ(getPetTip(pet).find("<b>小紫"), std::string::npos);
    EXPECT_EQ(getPetTip(pet).find("已学技巧"), std::string::npos);
    pet.m_skillArray = {{.a_id = 24200, .c_skillLadder = 2},
                        {.a_id = 24201, .c_skillLadder = 1},
                        {.a_id = 24202, .c_skillLadder = 3}};
    const std::string tip = getPetTip(pet);
    EXPECT_NE(tip.find("已学技巧:</font><font color='#6699FF'>二阶气血增加"), std::string::npos);
    // The first skill shares a line with the heading; a later one is set in by 13 non-breaking
    // spaces to stand below it.
    std::string indent;
    for (int i = 0; i < 13; ++i) {
        indent += "&nbsp;";
    }
    EXPECT_NE(tip.find(indent + "三阶攻击增加"), std::string::npos);
    EXPECT_EQ(NewPetSkillVO::getSkillLadderStr(0), "零阶");
    EXPECT_EQ(PetModel::getInstance().getPetSkillDescript(1), "");
    EXPECT_EQ(PetModel::getInstance().getSkillNewVoBySkillId(0, 2), "女神技巧经验蛋");
    EXPECT_EQ(PetSkillBufItem::ladderNumeral(4), "四");
    // A tier without a numeral of its own falls back to the one for 1.
    EXPECT_EQ(PetSkillBufItem::ladderNumeral(7), "一");
}

TEST_F(PetRulesTest, PagesWorkOutTheirFiguresFromTheirOwnTables) {
    // The second argument earns a bonus, here 10 for 10, none for 3 and 20 for 15, which is taken
    // off the first and shown apart. For 130 that leaves 110, capped at 100.
    EXPECT_EQ(PUpQualityView::successText(60, 10), "50%+10%");
    EXPECT_EQ(PUpQualityView::successText(35, 3), "35%");
    EXPECT_EQ(PUpQualityView::successText(130, 15), "100%+20%");
    // The smallest int less 20 lies outside the range of int, so the subtraction has to be done in
    // a wider type.
    EXPECT_EQ(PUpQualityView::successText(std::numeric_limits<int>::min(), 15), "-2147483668%+20%");
    // The odds drop between 44 and 45 while the floor stays at 40. The floor is not simply the
    // growth cut to tens: 12 gives 20 and 85 gives 70.
    for (const auto& [growth, percent, floor] :
         {std::tuple{44, 40, 40}, {45, 35, 40}, {54, 10, 50}, {59, 10, 50}, {85, 5, 70}, {12, 100, 20}}) {
        EXPECT_EQ(PUpGrowView::oddsOf(growth).percent, percent) << growth;
        EXPECT_EQ(PUpGrowView::oddsOf(growth).floor, floor) << growth;
    }
    const PTrainingView::Cost three = PTrainingView::costOf(10, 3);
    EXPECT_EQ(three.seconds, 18'000);
    EXPECT_EQ(three.gold, 30);
    EXPECT_EQ(three.copper, 45'000);
    // In both results copper is two and a half times the seconds and gold is one per 600 seconds;
    // 4,000 / 600 is 6.67, which is charged as 7.
    const PTrainingView::Cost one = PTrainingView::costOf(25, 1);
    EXPECT_EQ(one.seconds, 4'000);
    EXPECT_EQ(one.gold, 7);
    EXPECT_EQ(one.copper, 10'000);
}

} // namespace
} // namespace korivan::test
