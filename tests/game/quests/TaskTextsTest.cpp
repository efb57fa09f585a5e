#include "game/quests/TaskTexts.hpp"

#include "base/text.hpp"
#include "game/quests/TaskBuilder.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/questFixtures.hpp"
#include "game/role/RoleManager.hpp"

#include <regex>

namespace korivan::test {
namespace {

class TaskTextsTest : public ClientTest {
protected:
    static Ref<TaskVO> quest(const TaskList& record, int level = 1) {
        const Ref<TaskVO> made = TaskBuilder::sortedQuests({&record, 1}, QuestList::kAcceptable).front();
        made->level = level;
        return made;
    }

    /// The words of a text, with each link's value in brackets before its words.
    static std::string outline(const std::string& html) {
        const std::string marked = std::regex_replace(html, std::regex("<a href='event:([^']*)'>"), "[$1]");
        return text::trim(std::regex_replace(marked, std::regex("</?(font|u|a)[^>]*>"), ""));
    }

    static std::string tipOf(const TaskList& record, int level = 1) {
        return outline(TaskTexts::makeTaskTip(*quest(record, level)));
    }
};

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
    };
    for (const auto& [type, extras, text] : cases) {
        const TargetSpec target{.type = type, .id = 7, .name = "甲", .now = 1, .count = 3, .extras = extras};
        EXPECT_EQ(tipOf(questOf(1, {target}), 13), text) << type;
    }
}

TEST_F(TaskTextsTest, AFewQuestsHaveTextsOfTheirOwn) {
    RoleManager::getInstance().roleBaseInfo->career = 3;
    EXPECT_EQ(tipOf(questOf(20417, {{.type = 9}})), "[34]强化装备");
    EXPECT_EQ(tipOf(questOf(83150, {{.isComplete = true}})), "[15]帮派祝福");
    EXPECT_EQ(outline(TaskTexts::makeTaskTip(*quest(questOf(40103, {{.type = 20, .name = "剑"}})),
                                             {.links = false})),
              "打开商城购买剑\n获得天赐紫色神兵[40103,19016]爆炎弓");
}

TEST_F(TaskTextsTest, OnlyAQuestThatMayFlyHasTheMarker) {
    const auto hasMarker = [](int id, int type, int level, int list) {
        const Ref<TaskVO> made = quest(questOf(id, {{}}, type), level);
        made->bigType = list;
        return text::contains(TaskTexts::makeTaskTip(*made), "-");
    };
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
    EXPECT_EQ(labelOf({wolves(1, 3), wolves(0, 5)}), "去桃源村杀灰狼 (1/3)  去桃源村杀灰狼");
    EXPECT_EQ(labelOf({{.type = QuestTarget::kFuseWeapon}}), "打开头像->炼器->熔合熔合武器");
}

TEST_F(TaskTextsTest, TheRewardLineListsOnlyWhatIsGiven) {
    const Ref<TaskVO> made = quest(questOf(1));
    EXPECT_EQ(TaskTexts::makeGoodInfo(*made), "<font size='18' color='#ffffff'></font>");
    made->realmHonor = 2;
    made->experience = 100;
    EXPECT_EQ(outline(TaskTexts::makeGoodInfo(*made)), "经验：100  阵营荣誉：2");
}

} // namespace
} // namespace korivan::test
