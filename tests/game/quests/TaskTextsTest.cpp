/*
 * Checks the strings that quest records turn into: the tip of a quest, the tracker's label and the
 * reward line. A record from questOf goes through TaskBuilder to become a TaskVO, TaskTexts makes
 * markup from that, and outline reduces the markup to plain words with link values in brackets.
 * The expected strings therefore pin down wording, links and the flying marker, a hyphen, all at
 * once. Font tags are left out of the comparison except in the reward test.
 */
#include "game/quests/TaskTexts.hpp"

#include "base/text.hpp"
#include "game/quests/TaskBuilder.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/questFixtures.hpp"
#include "game/role/ownRole.hpp"

#include <regex>

namespace korivan::test {
namespace {

class TaskTextsTest : public ClientTest {
protected:
    // Builds from a span of one record, so front() is that quest. It is built as an acceptable
    // one, and the level is written over afterwards, which means a test sets it here and not
    // through b_level.
    static Ref<TaskVO> quest(const TaskList& record, int level = 1) {
        const Ref<TaskVO> made = TaskBuilder::sortedQuests({&record, 1}, QuestList::kAcceptable).front();
        made->level = level;
        return made;
    }

    /// The words of a text, with each link's value in brackets before its words.
    static std::string outline(const std::string& html) {
        // Links have to be rewritten first: the next pattern drops every a tag together with its
        // href, and the value would be lost. A link to 4 around 背包 becomes [4]背包.
        const std::string marked = std::regex_replace(html, std::regex("<a href='event:([^']*)'>"), "[$1]");
        return text::trim(std::regex_replace(marked, std::regex("</?(font|u|a)[^>]*>"), ""));
    }

    static std::string tipOf(const TaskList& record, int level = 1) {
        return outline(TaskTexts::makeTaskTip(*quest(record, level)));
    }
};

// Every row uses the same target, so differences between rows come from type and extras alone.
// Extras split at #&: in row 4, "9#&狼#&1#&2" puts 9 in the link in place of id 7, names 狼 as what
// to kill, and adds 1 and 2 to the link's end. Type 5 with just three parts gives an empty text.
// Rows such as 37 and 46 expect 0/1 although the target stands at 1 of 3, so they don't print its
// counters.
TEST_F(TaskTextsTest, EachTargetTypeHasItsWordsAndLinks) {
    const struct {
        int type;
        std::string extras;
        std::string text;
    } cases[] = {
        {0, "", "去[1,101,7]桃源村找[1,101,7]甲-"},
        {2, "", "去[2,101,7]桃源村杀[2,101,7]甲-(1/3)"},
        {2, "12#&30", "去[2,101,7,12,30]桃源村杀[2,101,7,12,30]甲-(1/3)"},
        {4, "9#&狼#&1#&2", "去[2,101,9,1,2]桃源村杀[2,101,9,1,2]狼-,收集3份[2,101,9,1,2]甲(1/3)"},
        {5, "9#&狼#&1", ""},
        {6, "", "打开[4]背包装备[4]甲"},
        {7, "8#&商人", "去[0,101]桃源村找[1,101,8]商人-购买甲"},
        {9, "", ""},
        {17, "", "打开[11]头像->炼器->熔合熔合武器"},
        {21, "9#&草#&1#&2", "去[2,101,9,1,2]桃源村采3份[2,101,9,1,2]甲(1/3)"},
        {24, "", "去[0,101]桃源村找[1,101,7]甲-进入Korivan战场"},
        {28, "8", ""},
        {29, "", "击败任意7级以上怪物(1/3)"},
        {39, "", "去[1,101,7]甲找[1,101,7]甲打开仓库(13级)"},
        {42, "", "先找到[19]宝藏地点，然后[20]发掘宝藏，得到神秘宝物。"},
        {46, "", "通关大唐狩猎(0/1)"},
        {50, "", "去[0,901]大唐狩猎杀任意3只怪物(1/3)"},
        {56, "", "[29]竞技场挑战(1/3)"},
        {1, "", "去[1,101,7]桃源村找[1,101,7]甲-"},
        {3, "", "去[1,101,7]桃源村找[1,101,7]甲-"},
        {5, "9#&狼#&1#&2", "去[2,101,9,1,2]桃源村杀[2,101,9,1,2]狼-,收集3份[2,101,9,1,2]甲(1/3)"},
        {8, "", "打开[4]背包学习[4]甲"},
        {11, "", "打开[5] 选择阵营面板 选择阵营"},
        {12, "", "打开[4]背包使用[4]甲"},
        {13, "", "打开[6]媚人面板让媚人出战"},
        {14, "", "打开[7]加好友面板添加好友"},
        {15, "", "打开[8]帮派面板加入帮派"},
        {16, "", "打开[9]伯乐榜点击‘拜师申请’或者点击'收徒登记"},
        {18, "", "打开[4]背包坐上坐骑"},
        {19, "", ""},
        {20, "", "打开[10]商城购买[10]甲"},
        {26, "", "每天上线通过活动日常快速升级到7"},
        {27, "", "战场击杀(1/3),时间见活动日常"},
        {30, "", "去[1,101,7]甲找[1,101,7]甲，参加一场完整的帮派之战"},
        {31, "", "开始[13]仙侣情缘之旅。"},
        {32, "", "打开[12]神之庄园"},
        {33, "", "击杀非己阵营玩家(1/3)"},
        {35, "", "打开[14]炼器中的装备附魔，选择一件装备进行附魔。"},
        {36, "", "[15]帮派祝福"},
        {37, "", "打开[16]强化面板，强化一件装备(0/1)。"},
        {38, "", "[17]探宝"},
        {40, "", "领取并使用媚人天赋宝典。"},
        {41, "", "打开[6]媚人面板，升级媚人技巧。"},
        {43, "", "和伴侣完成仙侣情缘任务(0/1)"},
        {44, "", "赠送伴侣一次玫瑰花(0/1)"},
        {45, "", "在温泉和伴侣互动(1/3)"},
        {47, "", "打开[21]被动技巧面板，升级被动技巧(0/1)。"},
        {48, "", "打开[22]坐骑面板，完成坐骑出战。"},
        {49, "", "打开[23]坐骑展示面板，更改坐骑外形。"},
        {51, "", "去[24]竞技场，挑战任意一名玩家。"},
        {52, "", "参与[25]Korivan传说"},
        {53, "", "参与[26]斗兽，挑战其他玩家坐骑一次。"},
        {54, "", "对爱侣[27]表达爱意"},
        {55, "", "[28]斗兽挑战(1/3)"},
        {57, "", "[30]使用桃子(1/3)"},
        {58, "", "[31]在线3小时"},
        {59, "", "[32]活跃度100"},
        {60, "", "[33]商城任意购物"},
        {61, "", ""},
    };
    for (const auto& [type, extras, text] : cases) {
        // Scene 101 and the unfinished state come from the defaults of TargetSpec; the id 7 shows
        // up in the links and also as a number in rows 26 and 29.
        const TargetSpec target{.type = type, .id = 7, .name = "甲", .now = 1, .count = 3, .extras = extras};
        // Level 13 matters: the marker test below expects no hyphen on a daily quest at 12. It
        // also matches the 13级 of row 39. The type is printed on failure to tell which row broke.
        EXPECT_EQ(tipOf(questOf(1, {target}), 13), text) << type;
    }
    // The same type 21 as in the table, but the small type changes the words from gathering to
    // finding and catching. The id is left at its default, and the link still reads 9 because
    // extras supply it.
    TaskList capture =
        questOf(1, {{.type = 21, .name = "甲", .now = 1, .count = 3, .extras = "9#&狐#&1#&2"}});
    // Has to be set before tipOf, which builds the TaskVO from the record.
    capture.c2_smallType = QuestSmallType::kCapture;
    EXPECT_EQ(tipOf(capture, 13), "去[2,101,9,1,2]桃源村找[2,101,9,1,2]狐-捉3个[2,101,9,1,2]甲(1/3)");
}

TEST_F(TaskTextsTest, AFewQuestsHaveTextsOfTheirOwn) {
    ownRole().career = 3;
    // Type 9 gives an empty text in the table above, so these words come from the quest's id and
    // not from its target.
    EXPECT_EQ(tipOf(questOf(20417, {{.type = 9}})), "[34]强化装备");
    EXPECT_EQ(tipOf(questOf(83150, {{.isComplete = true}})), "[15]帮派祝福");
    // With links off, 商城 and 剑 lose the link 10 that type 20 has in the table, while the weapon's
    // own link stays.
    EXPECT_EQ(outline(TaskTexts::makeTaskTip(*quest(questOf(40103, {{.type = 20, .name = "剑"}})),
                                             {.links = false})),
              "打开商城购买剑\n获得天赐紫色神兵[40103,19016]爆炎弓");
}

TEST_F(TaskTextsTest, OnlyAQuestThatMayFlyHasTheMarker) {
    // The default target's words contain no hyphen of their own, so any hyphen found is the
    // marker. The list is set after building because quest() builds every record as acceptable.
    const auto hasMarker = [](int id, int type, int level, int list) {
        const Ref<TaskVO> made = quest(questOf(id, {{}}, type), level);
        made->bigType = list;
        return text::contains(TaskTexts::makeTaskTip(*made), "-");
    };
    // The first two cases differ in level alone, 13 against 12. The two guild cases differ in list
    // alone: acceptable has the marker, received has not. Ids 82003 and 73005 go without it
    // although their type and level pass for quest 1.
    EXPECT_TRUE(hasMarker(1, QuestType::kDaily, 13, QuestList::kReceived));
    EXPECT_FALSE(hasMarker(1, QuestType::kDaily, 12, QuestList::kReceived));
    EXPECT_FALSE(hasMarker(1, QuestType::kNovice, 13, QuestList::kAcceptable));
    EXPECT_FALSE(hasMarker(82003, QuestType::kDaily, 13, QuestList::kAcceptable));
    EXPECT_FALSE(hasMarker(1, QuestType::kGuild, 13, QuestList::kReceived));
    EXPECT_TRUE(hasMarker(1, QuestType::kGuild, 13, QuestList::kAcceptable));
    EXPECT_FALSE(hasMarker(73005, QuestType::kDaily, 13, QuestList::kReceived));
}

TEST_F(TaskTextsTest, TheTrackersLabelIsCutOnlyAtMarkers) {
    const auto labelOf = [](const std::vector<TargetSpec>& targets) {
        return outline(TaskTexts::makeTrackerLabel(*quest(questOf(1, targets), 13)));
    };
    // Two spaces part the targets, and the marker before the count has become one space. The
    // second target, at 0 of 5, is expected without a count.
    EXPECT_EQ(labelOf({wolves(1, 3), wolves(0, 5)}), "去桃源村杀灰狼 (1/3)  去桃源村杀灰狼");
    // The hyphens inside the arrows are part of the words and have to survive the cutting.
    EXPECT_EQ(labelOf({{.type = QuestTarget::kFuseWeapon}}), "打开头像->炼器->熔合熔合武器");
}

TEST_F(TaskTextsTest, TheRewardLineListsOnlyWhatIsGiven) {
    const Ref<TaskVO> made = quest(questOf(1));
    // Compared as raw markup, since outline would strip the font tag and leave nothing to check.
    EXPECT_EQ(TaskTexts::makeGoodInfo(*made), "<font size='18' color='#ffffff'></font>");
    made->realmHonor = 2;
    made->experience = 100;
    // Experience comes first although honour was set first: the order belongs to the line, not to
    // the caller.
    EXPECT_EQ(outline(TaskTexts::makeGoodInfo(*made)), "经验：100  阵营荣誉：2");
}

} // namespace
} // namespace korivan::test
