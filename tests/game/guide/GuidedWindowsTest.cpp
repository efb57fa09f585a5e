/*
 * Checks that receiving certain quests brings the shared arrow into the window that the quest is
 * about. A test first lists its quest with receive, then opens what the quest leads through, and
 * finally asks pointsInto where the arrow ended up.
 */
#include "game/dialog/DialogFixture.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "resources/BitmapMovieClip.hpp"

namespace korivan::test {
namespace {

class GuidedWindowsTest : public BesideNpc {
protected:
    void receive(int questId) {
        list({questOf(questId, {wolves(0, 1)}, QuestType::kMain)});
        advance(500);
    }

    /// Whether the shared arrow shows inside that window.
    bool pointsInto(const std::string& window) {
        advance(500);
        screen.shot("guide-arrow-" + window);
        const Ref<BitmapMovieClip> arrow = TaskArrowStatic::getInstance().taskArrow();
        // There is a single arrow, so its place among the window's children tells where it points.
        // The width rules out an arrow that is attached but has nothing to draw.
        return screen.get<Sprite>(window)->contains(arrow) && arrow->width() > 0;
    }
};

TEST_F(GuidedWindowsTest, TheWarehouseQuestLeadsThroughTheDialogIntoTheWarehouse) {
    constexpr int kQuest = 83200;
    receive(kQuest);
    EXPECT_TRUE(screen.shows("存放用不着的物品"));
    talk({{{line("要存些什么？"), node(DialogueTypeConst::PERSONAL_STORE, "进入个人仓库")}}},
         {{kQuest, 2, "存放物品"}});
    advance(500);
    screen.shot("guide-arrow-dialog");
    EXPECT_TRUE(screen.has("answerArrow"));
    player.tap("answerStrip");
    EXPECT_TRUE(pointsInto(std::string(OverPaneName::OVER_13_WAREHOUSE)));
}

TEST_F(GuidedWindowsTest, ThePassiveSkillQuestPointsIntoTheSkillWindow) {
    receive(20357);
    EXPECT_TRUE(pointsInto("skillWindow"));
}

} // namespace
} // namespace korivan::test
