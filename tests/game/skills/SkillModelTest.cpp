/*
 * Checks the skill model without a server: XML text is parsed into skills, the role's level, money
 * and culture are set, and the tooltips, costs and cooldowns that result are compared. The
 * manager, the role, the goods list and the cooldown list are shared instances, so a tooltip
 * depends on what a test has put into them beforehand. The last two tests read reply bytes and the
 * sample tables in place of hand-written input.
 */
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillTexts.hpp"
#include "game/skills/events.hpp"
#include "game/skills/records.hpp"
#include "harness/ClientTest.hpp"
#include "harness/Heard.hpp"
#include "harness/hex.hpp"
#include "harness/paths.hpp"
#include "net/RecordCodec.hpp"

#include <fstream>

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The first level has every field that the long tooltip below prints; the second leaves out the
// cooldown, the distance and the attack, which then read as 0 or drop out. 0.29 is an awkward
// share: 0.29 * 100 is 28.999999999999996 in a double, so plain truncation would print 28%.
constexpr std::string_view kTwoLevels =
    "<lv><condition>[{lv,5},{coin,100},{culture,10}]</condition><mp_out>30</mp_out><cd>1500</cd>"
    "<att_area>2</att_area><att>12</att><level_desc>一</level_desc></lv>"
    "<lv><condition>[{lv,10},{coin,500},{culture,20}]</condition><mp_out>0.29</mp_out>"
    "<level_desc>二</level_desc></lv>";

class SkillModel : public ClientTest {
protected:
    // The id is fixed at 7, so a further call replaces the skill and starts again from an
    // unlearned one. The braces inside levels are harmless, as fmt does not look for fields in its
    // arguments. Since fields comes before the name, a name given there is met first.
    Ref<SkillVo> addSkill(std::string_view fields, std::string_view levels) {
        skills.parseSkillXML(Xml::parse(fmt::format(
            "<skill><item><id>7</id>{}<name>斩</name><lvs>{}</lvs></item></skill>", fields, levels)));
        return skills.getSkill(7);
    }

    // Splits the copper between the free and the bound purse, 99 becoming 49 and 50, so a
    // requirement is met only if both are added up.
    void setRole(int level, int copper, int culture) {
        role.roleBaseInfo->setLev(level);
        role.roleInfo->setCopper(copper / 2);
        role.roleInfo->setLockCopper(copper - copper / 2);
        role.roleInfo->setXiuwei(culture);
    }

    // Type 0 lands in the passive list and type 1 in the combat list. The first text holds the **
    // mark twice, which shows that one mark alone is replaced by the level's amount.
    void loadPassives() {
        skills.parseBeiDongSkill(Xml::parse(
            "<any><a><item><id>1</id><type>0</type><name>攻</name><levelDes>加**点**</levelDes><inc>4</inc></item>"
            "<item><id>2</id><type>1</type><name>御</name><levelDes>降**%</levelDes><inc>0.1</inc></item></a>"
            "<b><item level='1' coin='35' culture='80'/></b></any>"));
    }

    SkillManager& skills = SkillManager::getInstance();
    RoleManager& role = RoleManager::getInstance();
};

TEST_F(SkillModel, BracketsHoldAMapOrAList) {
    // Covers the odd entries of a map: the second lv wins, 1.9 is cut to 1 and its extra 7
    // ignored, and a value that is no number, or is absent, counts as 0.
    const BracketValue map = SkillManager::parseStr("[{lv,10},{coin,1.9,7},{culture,x},{lv,11},{bare}]");
    EXPECT_THAT(map.pairs, ElementsAre(std::pair("bare", 0), std::pair("coin", 1), std::pair("culture", 0),
                                       std::pair("lv", 11)));
    EXPECT_EQ(map["absent"], 0);
    EXPECT_TRUE(map.items.empty());
    EXPECT_THAT(SkillManager::parseStr("[30,0.8]").items, ElementsAre("30", "0.8"));
    // The outermost brackets are dropped and the text around them is kept, so this becomes a[b],cd
    // before it is split at the comma. With the brackets in the wrong order, as in the last case,
    // nothing is dropped.
    EXPECT_THAT(SkillManager::parseStr("a[[b],c]d").items, ElementsAre("a[b]", "cd"));
    EXPECT_THAT(SkillManager::parseStr("[]").items, ElementsAre(""));
    EXPECT_THAT(SkillManager::parseStr("]{[").items, ElementsAre("]{["));
}

TEST_F(SkillModel, EveryHundredthReadsAsItsOwnPercentage) {
    // Walks from 0.01 to 2.99, as many hundredths have no exact binary form. Rounding to the
    // nearest would not do either: 0.159 has to give 15%.
    for (int percent = 1; percent < 300; ++percent) {
        EXPECT_EQ(SkillTexts::changeNum(fmt::format("{}.{:02}", percent / 100, percent % 100)),
                  fmt::format("{}%", percent));
    }
    EXPECT_EQ(SkillTexts::changeNum("0.159"), "15%");
    EXPECT_EQ(SkillTexts::changeNum("25"), "25");
}

TEST_F(SkillModel, TheCostIsAnAmountOrAShareOfTheMaximum) {
    role.roleBaseInfo->setMaxMp(1234);
    // 0.1 of 1234 is 123.4 and is cut to 123, as 30.5 is cut to 30. A value of 1 costs the whole
    // maximum, though its line prints a bare 1.
    const struct {
        const char* mpOut;
        int cost;
        const char* line;
    } cases[] = {{"30.5", 30, "耗费内力：30.5<"},
                 {"0.1", 123, "耗费内力：最大内力的10%<"},
                 {"1", 1234, "耗费内力：1<"}};
    for (const auto& each : cases) {
        const auto skill = addSkill("", fmt::format("<lv><mp_out>{}</mp_out></lv>", each.mpOut));
        EXPECT_EQ(skill->getMp(), 0) << "not learned";
        skill->setLevel(1);
        EXPECT_EQ(skill->getMp(), each.cost);
        EXPECT_THAT(skill->getTips(), HasSubstr(each.line));
    }
}

TEST_F(SkillModel, EachEffectIsWordedForItsKindOfSkill) {
    // The same field is worded by type, obj and mod together. Some values are factors, told by
    // what they take away: a hurt_del of 0.9 is 10% less, and 0.8 in last_def_del is 20% less.
    // Under mod 1 def_add is such a factor, 25% for 0.75, while under mod 2 it is a plain gain of
    // 75%. The 2500 ms of lastime read 2.5 seconds for poison but whole seconds for dizziness.
    const struct {
        int type, obj, mod;
        const char* effect;
        const char* line;
    } cases[] = {
        {1, 2, 1, "<att>0</att>", ""},
        {2, 1, 1, "<att>0.2</att>", "增加攻击：20%"},
        {3, 1, 1, "<att>5</att>", "增加攻击力：5"},
        {1, 2, 1, "<hp>5</hp>", ""},
        {2, 1, 1, "<hp>5</hp>", "增加气血：5"},
        {3, 1, 1, "<hp>5</hp>", "回复气血：5"},
        {3, 3, 1, "<hp>5</hp>", "回复目标气血：5"},
        {2, 1, 1, "<hurt_del>0.9</hurt_del>", "减少自身伤害：10%"},
        {1, 2, 1, "<crit>5</crit>", "附加额外暴击点：5"},
        {2, 1, 1, "<hit_add>5</hit_add>", "增加命中：5"},
        {2, 1, 1, "<def_add>0.75</def_add>", "降低自身防御：25%"},
        {2, 1, 2, "<def_add>0.75</def_add>", "增加防御力：75%"},
        {2, 2, 2, "<speed>0.4</speed>", "降低范围内目标移动速度：40%"},
        {1, 2, 1, "<drug>15</drug>", "使目标中毒，每秒造成15的伤害，持续2.5秒"},
        {1, 2, 1, "<last_def_del>[30,0.8]</last_def_del>", "30%概率降低目标防御：20%"},
        {1, 2, 1, "<last_def_del>[{a,30}]</last_def_del>", ""},
        {1, 2, 2, "", "攻击范围：0"},
        {3, 3, 2, "", "作用范围：0"},
        {1, 2, 1, "<dizzy>1</dizzy>", "眩晕：2秒"},
        {1, 2, 1, "<double>7</double>", "暴击概率：7%"},
        {1, 2, 1, "<base_att>1.13</base_att>", "基础伤害增加：113%"},
    };
    for (const auto& each : cases) {
        const auto skill =
            addSkill(fmt::format("<type>{}</type><obj>{}</obj><mod>{}</mod>", each.type, each.obj, each.mod),
                     fmt::format("<lv><lastime>2500</lastime>{}</lv>", each.effect));
        const std::string line =
            *each.line != 0 ? fmt::format("<font color='#ffff00'>{}</font>\n", each.line) : "";
        // The match runs to the end of the text, so a case with an empty line also proves that
        // nothing is printed after the distance.
        EXPECT_THAT(skill->getLevelTips(1), EndsWith("施放距离：0</font>\n" + line)) << each.effect;
    }
}

TEST_F(SkillModel, TheTooltipShowsThisLevelAndWhatTheNextOneLacks) {
    const auto skill = addSkill("<type>1</type>", kTwoLevels);
    // Exactly what level 1 asks for. Copper of 99 in the next call is one short, and the skill no
    // longer counts as learnable.
    setRole(5, 100, 10);
    EXPECT_THAT(skill->getTips(), HasSubstr("可以学习该技能\n\n下一等级：1\n<font color='#ffffff'>"));
    EXPECT_THAT(skill->getTips(false), EndsWith("可以学习该技能\n\n<font color='#97CBFF'>一</font>"));
    setRole(5, 99, 10);
    EXPECT_THAT(skill->getTips(), HasSubstr("尚未学习该技能"));

    skill->setLevel(1);
    // The role of level 5 with 99 copper and 10 culture misses all three needs of level 2, so each
    // gets a red line. The closing description is that of the current level, not of the next.
    EXPECT_EQ(skill->getTips(), "<p align='center'><font color='#ff9900' size='14'>斩</font></p>\n"
                                "<font color='#ffff00'>主动技能</font>\n\n"
                                "当前等级:1\n"
                                "<font color='#ffffff'>耗费内力：30</font>\n"
                                "<font color='#ffffff'>冷却时间：1.5秒</font>\n"
                                "<font color='#ffffff'>持续时间：0秒</font>\n"
                                "<font color='#ffffff'>施放距离：2</font>\n"
                                "<font color='#ffff00'>附加攻击力：12</font>\n\n"
                                "下一等级：2\n"
                                "<font color='#ff0000'>需要等级:10</font>\n"
                                "<font color='#ff0000'>需要修为:20</font>\n"
                                "<font color='#ff0000'>需要铜币:500</font>\n"
                                "<font color='#ffffff'>耗费内力：最大内力的29%</font>\n"
                                "<font color='#ffffff'>冷却时间：0秒</font>\n"
                                "<font color='#ffffff'>持续时间：0秒</font>\n"
                                "<font color='#ffffff'>施放距离：0</font>\n\n"
                                "<font color='#97CBFF'>一</font>");
    setRole(10, 500, 20);
    EXPECT_THAT(skill->getTips(), HasSubstr("下一等级：2\n可以升级该技能\n"));
    skill->setLevel(2);
    EXPECT_THAT(skill->getTips(), EndsWith("已是最高等级\n\n<font color='#97CBFF'>二</font>"));
}

TEST_F(SkillModel, ShowingABuffsLevelLeavesTheLearnedLevelAlone) {
    const auto skill = addSkill("", kTwoLevels);
    skill->setLevel(1);
    EXPECT_THAT(skill->getTipsAt(2, false), HasSubstr("当前等级:2\n"));
    // Level 9 is beyond the two that exist: the heading still names it, and no details follow.
    EXPECT_THAT(skill->getTipsAt(9, false), EndsWith("当前等级:9\n\n"));
    EXPECT_EQ(skill->level(), 1);
}

TEST_F(SkillModel, ASkillWithoutLevelsShowsOnlyItsHeading) {
    EXPECT_THAT(addSkill("<type>2</type>", "")->getTips(), EndsWith("辅助技能</font>\n\n"));
    EXPECT_THAT(addSkill("<name>暖慈光</name>", "")->getTips(),
                EndsWith("双击可以开启或关闭自动释放</font></p>\n"));
}

TEST_F(SkillModel, PassiveSkillsDescribeAnyLevelAndCombatSkillsNeedTheirBook) {
    loadPassives();
    const auto passive = skills.getBeiDongSkill(1);
    const auto combat = skills.getBeiDongSkill(2);
    EXPECT_THAT(skills.currentBeiDongSkills(), ElementsAre(passive));
    EXPECT_THAT(skills.currentFuZhuSkills(), ElementsAre(combat));
    EXPECT_EQ(skills.beiDongSkillLevelArr().at(0).culture, 80);
    // 0.1 * 3 is 0.30000000000000004 in a double, yet the text has to read 0.3.
    EXPECT_EQ(combat->getLevelTips(3), "降0.3%");

    EXPECT_THAT(passive->getTips(),
                EndsWith("可以学习该技能\n\n下一等级：1\n<font color='#97CBFF'>加4点**</font>\n"));
    passive->level = 2;
    EXPECT_THAT(passive->getTips(),
                HasSubstr("加8点**</font>\n\n下一等级：3\n<font color='#00ff00'>可以升级该技能"));
    passive->needCoin = 1;
    EXPECT_THAT(passive->getTips(), HasSubstr("需要铜币:1</font>\n<font color='#97CBFF'>加12点"));
    passive->level = 100;
    EXPECT_THAT(passive->getTips(), EndsWith("已是最高等级\n\n"));

    EXPECT_THAT(combat->getTips(), HasSubstr("尚未学习该技能"));
    // The book shares the number 2 with the combat skill. Once an item of that type is in the bag,
    // the skill no longer reads as unlearned, with its level untouched.
    const auto book = make<GoodsBasic>();
    book->goods_id = 2;
    GoodsListManage::getInstance().setGoodsBasic({{2, book}});
    GoodsListManage::getInstance().createList({{.a_id = 50, .b_typeId = 2, .c_sitGrid = 1, .d_number = 1}});
    EXPECT_THAT(combat->getTips(), Not(HasSubstr("尚未学习该技能")));
}

TEST_F(SkillModel, AUsedSkillCoolsDownOnceAndFallsBackToTheNormalAttack) {
    Heard changes(skills, SkillManager::CHANGESKILL);
    Heard coolDowns(GoodsCDList::getInstance(), GoodsCDList::GOODS_CD_CHANGE);
    const auto skill = addSkill("", kTwoLevels);
    // Neither an unlearned skill nor an unknown id may start a cooldown.
    skills.reset(7);
    skills.reset(999);
    EXPECT_EQ(coolDowns.count(), 0);

    skill->setLevel(1);
    skills.setCurrentSkillId(7);
    skills.setCurrentSkillId(7);
    EXPECT_EQ(skills.currentSkill(), skill);
    // The second reset comes while the skill is still cooling down and starts no new cooldown. In
    // this test reset and setCurrentSkillId are called six times in all, and six changes are
    // heard, repeats included.
    skills.reset(7);
    skills.reset(7);
    EXPECT_FALSE(skills.currentSkill());
    EXPECT_EQ(changes.count(), 6);
    ASSERT_EQ(coolDowns.count(), 1);
    EXPECT_EQ(coolDowns.last().goodsID, 7);
}

TEST_F(SkillModel, FlightNeedsTheLightFootSkill) {
    Heard changes(GameDispatcher::getInstance(), EventName::FLY_SKILL_CHANGE);
    // The wish to fly is set before there is a skill and has no effect yet. It is not set again
    // below, so canFly() turns true through the skill alone, and the running cooldown does not
    // turn it off.
    skills.setCanFly(true);
    skills.resetFlyCd();
    EXPECT_FALSE(skills.canFly());
    EXPECT_FALSE(GoodsCDList::getInstance().getCDGoods(2, 4));

    skills.setFlySkill({.level = 1, .range = 30, .cd = 10});
    skills.resetFlyCd();
    EXPECT_TRUE(skills.canFly());
    EXPECT_EQ(changes.count(), 1);
    // The skill's cd is given in seconds and the list counts in ticks, so 10 comes back as 10,000
    // ms.
    EXPECT_EQ(GoodsCDList::getInstance().getCDGoods(2, 4)->allTimes() * GoodsCDVo::kTickMs, 10'000);
}

TEST_F(SkillModel, RepliesReadTheServersBytes) {
    // Numbers are big-endian: a two-byte count of 2, then two entries of a four-byte id and one
    // more byte, where 61A8 is 25000. The text in the next reply has its length, 0002, in front of
    // it.
    const auto list = mappingObject<SCMD21002>(hex("0002 000061A8 01 000061A9 00"));
    ASSERT_EQ(list.a_skillList.size(), 2U);
    EXPECT_EQ(list.a_skillList[1].a_id, 25001);
    EXPECT_EQ(mappingObject<SCMD21001>(hex("00 0002 6E6F 000061A8")).c_id, 25000);
    EXPECT_EQ(mappingObject<SCMD21006>(hex("0003 0000005A")).b_time, 90);
}

TEST_F(SkillModel, TheSampleTablesServeEveryCareer) {
    const auto read = [](const char* name) {
        std::ifstream file(sourceFolder() / "sample/assets/config" / name);
        return Xml::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    };
    skills.parseSkillXML(read("data_skill.xml"));
    skills.parseBeiDongSkill(read("beidongSkill_data.xml"));
    setRole(1, 0, 0);
    // The first skill of a career lies 100 ids after that of the one before, so career 3 starts at
    // 25200. With level 1 and no copper or culture, its first level must ask for nothing more.
    for (int career = 1; career <= 5; ++career) {
        const auto first = skills.getSkill(25000 + (career - 1) * 100);
        EXPECT_EQ(first->career, career);
        EXPECT_TRUE(first->levs.at(0).needs().areMet()) << "a new role can learn its first skill";
    }
    EXPECT_EQ(std::ssize(skills.beiDongSkillLevelArr()), BeiDongSKillVo::LEVEL_LENGTH);
}

} // namespace
} // namespace korivan::test
