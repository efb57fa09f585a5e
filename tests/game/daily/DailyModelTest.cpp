/*
 * Checks how daily entries are filtered by platform, loaded from the sample catalogue and turned
 * into display text. The platform filter and the two text helpers are static and are called with
 * literal input, while the catalogue checks read the shared model of a running world. Entries are
 * found there by their own id or by the id of the NPC they lead to.
 */
#include "game/daily/DailyModel.hpp"
#include "formats/Xml.hpp"
#include "game/daily/view/DailyDetailInfoView.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

TEST(DailyPlatforms, AListNamingThePlatformKeepsTheEntryWhateverIsBanned) {
    // A filled first list decides alone: "a,b" rejects 7305 even with nothing banned, and "7305"
    // keeps it even when it is banned too. The banned list counts only when the first is empty.
    // Names must match exactly, so "7305 " with its trailing space does not match.
    for (const auto& [only, banned, kept] : {std::tuple{"7305", "7305", true},
                                             {"a,7305", "", true},
                                             {"a,b", "", false},
                                             {"a", "7305", false},
                                             {"", "7305", false},
                                             {"", "a,b", true},
                                             {"", "", true},
                                             {"7305 ", "", false}}) {
        EXPECT_EQ(DailyModel::isOnPlatform("7305", only, banned), kept) << only << " / " << banned;
    }
}

class DailyCatalogue : public InWorld {};

TEST_F(DailyCatalogue, TheSampleFileIsReadWithItsTargetsTextsAndRewards) {
    const DailyModel& model = DailyModel::getInstance();
    const Ref<DailyTaskVo> cave = model.getDailyTaskVOByID(11001);
    ASSERT_TRUE(cave);
    EXPECT_EQ(cave->findvo, (FindVo{.type = 1, .sceneId = 102, .npcId = 20108, .x = 0, .y = 0}));
    EXPECT_EQ(cave->rulesInfo, "1.组队或单人均可进入。\n2.每日最多进入2次。\n3.击败幽窟魔君即可通关。");
    EXPECT_EQ(cave->operateArr.size(), 2U);
    EXPECT_EQ(model.getDailyTaskVo(20108), cave);

    const Ref<DailyTaskVo> farm = model.getDailyTaskVOByID(21005);
    // An entry without rewards holds one empty string, not an empty list, so code that walks the
    // list meets "" once.
    EXPECT_EQ(farm->rewardsGoodsList, (std::vector<std::string>{""}));
    EXPECT_EQ(farm->findvo, FindVo{});
    EXPECT_FALSE(model.getDailyTaskVOByID(21006)) << "kept only on another platform";
    EXPECT_FALSE(model.getDailyTaskVOByID(21007)) << "banned on this one";
}

TEST_F(DailyCatalogue, ALivenessEntryWritesItsTimesAsTheLivenessPageShowsThem) {
    // Only the activities page turns "11;16;21" into hours; the liveness page shows a time as it stands.
    for (const Ref<DailyTaskVo>& entry : DailyModel::getInstance().getDailyTaskDic()) {
        if (entry->type == DailyTaskVo::kLiveness) {
            EXPECT_EQ(entry->time.find(';'), std::string::npos) << entry->name << ": " << entry->time;
        }
    }
}

TEST_F(DailyCatalogue, AGiftListsItsKnownItemsLinkedAndInTheirColours) {
    // The unknown item 99999 is dropped together with its separator. Each item ends in a space and
    // "; " stands only between two items, hence the trailing space after the last count.
    EXPECT_EQ(DailyDetailInfoView::phaseTxt("24000x5;28201x5;99999x1"),
              "<font color='#00ffff'><a href='event:24000'><u>胭脂</u></a></font> x5 ; "
              "<font color='#00FF33'><a href='event:28201'><u>传送石</u></a></font> x5 ");
    EXPECT_EQ(DailyDetailInfoView::phaseTxt(""), "");
    // The cut runs from the first ASCII bracket to the last, so "领(a)取(b)" loses 取 as well. A
    // space inside the brackets or full-width brackets leave the label whole.
    for (const auto& [label, shown] : {std::pair{"领取礼包(限时)", "领取礼包"},
                                       {"领(a)取(b)", "领"},
                                       {"领取(限 时)", "领取(限 时)"},
                                       {"领取（限时）", "领取（限时）"}}) {
        EXPECT_EQ(DailyDetailInfoView::withoutBrackets(label), shown) << label;
    }
}

} // namespace
} // namespace korivan::test
