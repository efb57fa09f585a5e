/*
 * Checks the client's knowledge of treasures without any requests: the tables that link skill
 * books, skills and levels, the tooltip texts built from them, and the partial updates of the own
 * treasure. setDate() turns a server record into a free-standing object, whereas initMineDate()
 * makes a record the own treasure, which the skill tooltips and the update methods then work on.
 * Tests therefore have to load it before they expect anything but the loading text.
 */
#include "game/treasures/SubweaponModel.hpp"
#include "core/GameDispatcher.hpp"
#include "game/treasures/events.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

class SubweaponModelTest : public InWorld {
protected:
    static SubweaponModel& model() { return SubweaponModel::getInstance(); }

    // The values return in the tooltips: step 3 as 潜能 3级, the grade as 品阶, property 0 as 全抗 +12.
    static SCMD46000 treasure(std::vector<SubWeaponSkill> skills, int grade = 5) {
        return {.a_playerId = 7,
                .b_subWeaponName = "玉衡剑",
                .c_color = 4,
                .d_step = 3,
                .g_familiarLev = grade,
                .r_skillArr = std::move(skills),
                .s_Prop1Arr = {{.a_propId = 0, .b_propValue = 12}, {.a_propId = 1, .b_propValue = 30}}};
    }
};

TEST_F(SubweaponModelTest, BooksFindTheirLevelsAndLevelsTheirBooks) {
    // The first book of a skill is found with level 0, not 1, while the later ones carry their
    // real level: 32038 gives 0, 32039 gives 2 and 32041 gives 4.
    const struct {
        int book;
        int skill;
        int level;
    } cases[] = {{32038, 90002, 0}, {32042, 90003, 0}, {32045, 90004, 0}, {32047, 90005, 0},
                 {32039, 90002, 2}, {32041, 90002, 4}, {32044, 90003, 3}, {32046, 90004, 2}};
    for (const auto& [book, skill, level] : cases) {
        const SWSkillVO* const found = model().getSkillBySkbook(book);
        ASSERT_NE(found, nullptr) << book;
        EXPECT_EQ(found->id, skill) << book;
        EXPECT_EQ(found->lv, level) << book;
    }
    EXPECT_EQ(model().getSkillBySkbook(32000), nullptr);
    EXPECT_EQ(model().getSkbookBySkillId(90002, 2), 32039);
    // There is no book for level 5 of this skill, and 0 says so.
    EXPECT_EQ(model().getSkbookBySkillId(90002, 5), 0);
    ASSERT_NE(model().getBasicSubweapon(7), nullptr);
    EXPECT_EQ(model().getBasicSubweapon(7)->name, "摇光剑");
    EXPECT_EQ(model().getBasicSubweapon(7)->skillArr.size(), 4U);
    EXPECT_EQ(model().getBasicSubweapon(8), nullptr);
}

TEST_F(SubweaponModelTest, TheTreasureTooltipListsPropertiesAndOnlyLearnedSkills) {
    // Level 0 means not learned. With no learned skill the heading for special skills is left out
    // too.
    const Ref<SubweaponVO> none = SubweaponModel::setDate(treasure({{90002, 0}, {90003, 0}}));
    const std::string head =
        "<font color='#FF00FF' size = '15'>玉衡剑</font>\n\t\t\t类型：法宝类\n\t\t\t品阶：5阶"
        "\n\t\t\t潜能：3级\n附加属性：<font color='#FF00FF'>\n全抗 +12\n" +
        treasurePropName(1) + " +30</font>";
    EXPECT_EQ(model().getSubweaponTips(*none), head);
    // One of the two skills is learned, so the heading appears with that one below it.
    const Ref<SubweaponVO> learned = SubweaponModel::setDate(treasure({{90002, 2}, {90003, 0}}));
    EXPECT_EQ(model().getSubweaponTips(*learned),
              head + "<font color='#F8EF38'>\n\n特殊技能：\n◆星芒击空  +2级</font>");
}

TEST_F(SubweaponModelTest, SkillTooltipsShowTheLevelTheNextAndTheGradeThatIsLacking) {
    // Nothing has been loaded as the own treasure yet.
    EXPECT_EQ(model().getDynSkillTooltip(90002, true, true), "技能信息正在加载中...");
    // Grade 5 lies between the grades wanted below. Level 1 of 90002 wants 4 and level 1 of 90003
    // wants 5, so both stay plain; level 2 of 90003 wants 6 and turns red.
    model().initMineDate(treasure({{90002, 0}, {90003, 1}}, 5));
    EXPECT_EQ(
        model().getDynSkillTooltip(90002, true, true),
        "<font color='#00FF00'size = '13'>星芒击空(未学习)</font>\n<font color='#00FF00'>\n下一等级：</font>"
        "\n技能等级：1<font >\n需要品阶：4</font>\n<font color='#00B0F0'>技能描述：法宝造成伤害时，有一定概率额外消耗"
        "对方10%法宝伤害的法力。</font>");
    EXPECT_EQ(
        model().getDynSkillTooltip(90003, true, false),
        "<font color='#00FF00'size = '13'>天魔舞</font>\n技能等级：1<font >\n需要品阶：5</font>"
        "\n<font color='#00B0F0'>技能描述：法宝造成伤害时，有一定概率减少目标所有抗性8%</font>"
        "\n<font color='#00FF00'>\n下一等级：</font>\n技能等级：2<font color='#FF0000'>\n需要品阶：6</font>"
        "\n<font color='#00B0F0'>技能描述：法宝造成伤害时，有一定概率减少目标所有抗性13%</font>");
    // The treasure is loaded now but has no entry for this skill, which gives the same text as no
    // treasure.
    EXPECT_EQ(model().getDynSkillTooltip(90004, true, true), "技能信息正在加载中...");
    // This tooltip takes its skill from the caller, so it works for a skill the own treasure
    // lacks.
    const SubWeaponSkill given{90004, 2};
    EXPECT_EQ(
        model().getBasicSkillTooltip(&given),
        "<font color='#00FF00'size = '13'>狱龙破灭</font>\n技能等级：2<font color='#FF0000'>\n需要品阶：7</font>"
        "\n<font color='#00B0F0'>技能描述：法宝造成伤害时，有一定概率减少目标移动速度30%，持续3秒</font>");
    EXPECT_EQ(model().getBasicSkillTooltip(nullptr), "技能信息正在加载中...");
}

TEST_F(SubweaponModelTest, PartialUpdatesChangeTheOwnTreasureAndTellTheBus) {
    // Without an own treasure the update has to pass without effect rather than fail.
    model().updateProp3(1, 2, 3);
    SCMD46000 record = treasure({});
    record.t_Prop2Arr = {{.a_propId = 2, .b_propValue = 9}};
    record.u_proChangeArr = {{.a_propId = 2, .b_changeState = 1}};
    model().initMineDate(record);
    // Registered after loading, so just the three updates below are counted.
    Heard changes(bus(), EventName::SUBWEAPON_CHANGE);
    model().updateProp3(40, 100, 6);
    EXPECT_EQ(model().subweaponVO->familiar, 40);
    EXPECT_EQ(model().subweaponVO->familiarLev, 6);
    // An empty list clears the stored one. The vectors are spelled out because a bare {} would
    // make an empty optional, which means something else.
    model().updateProp5(std::vector<SubWeaponProp>{{.a_propId = 3, .b_propValue = 5}},
                        std::vector<SubWeaponProp>{}, std::vector<SubWeaponPropState>{});
    EXPECT_EQ(model().subweaponVO->Prop1Arr.size(), 1U);
    EXPECT_TRUE(model().subweaponVO->Prop2Arr.empty());
    EXPECT_TRUE(model().subweaponVO->proChangeArr.empty());
    // nullopt leaves a list as it is: the first keeps its one entry while the second is replaced.
    model().updateProp5(std::nullopt, std::vector<SubWeaponProp>{{.a_propId = 4}}, std::nullopt);
    EXPECT_EQ(model().subweaponVO->Prop1Arr.size(), 1U);
    EXPECT_EQ(model().subweaponVO->Prop2Arr.size(), 1U);
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
} // namespace korivan::test
