/*
 * Plays the opening of a new role against the clock: the intro that covers the screen, its wording
 * for a female role, and the quest line from the first dialog to the last reward. readOn makes one
 * move in whatever dialog is open and counts the quizzes it meets. The long test alternates it
 * with waits for the next dialog.
 */
#include "game/dialog/view/DialogueView.hpp"
#include "game/dialog/view/TaskItem.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "ui/LayerManager.hpp"

namespace korivan::test {
namespace {

constexpr int kLongWalkMs = 240'000;
constexpr int kLastReward = 16000;

class NewRoleTest : public WithStandIn {
protected:
    /// Does what the open dialog invites: picks its quest, turns its page, or gives its answer.
    void readOn() {
        Player reader = player.within("dialogView");
        // The quiz goes first because its answer is picked by its text, while the branches below
        // tap by name.
        if (screen.within("dialogView").shows("小还丹")) {
            screen.shot("dialog-quiz");
            reader.tapText("小还丹");
            ++quizzesAnswered;
        } else if (screen.has<TaskItem>()) {
            reader.tap("0");
        } else {
            reader.tap(screen.has("questButton") ? "questButton" : "answerStrip");
        }
    }

    int quizzesAnswered = 0;
};

TEST_F(NewRoleTest, TheIntroStoryCoversTheScreenForFourteenSeconds) {
    LayerManager::plotLayer()->setVisible(true);
    Heard finishes(DialogueView::getInstance(), DialogueView::DIALOGUE_FINISH);
    EXPECT_TRUE(screen.shows("混沌初开"));
    EXPECT_FALSE(player.canReach("taskBtn"));
    screen.shot("dialog-intro");

    advance(6000);
    EXPECT_TRUE(screen.shows("封印崩裂"));
    advance(5500);
    EXPECT_TRUE(screen.shows("醒来吧"));
    EXPECT_EQ(finishes.count(), 0);
    // The waits add up to 6000 + 5500 + 3500 = 15000 ms, so the single finish must fall after 11.5
    // s and by 15 s.
    advance(3500);
    EXPECT_EQ(finishes.count(), 1);
    EXPECT_FALSE(screen.has("introStory"));
    EXPECT_TRUE(player.canReach("taskBtn"));
    screen.shot("dialog-after-intro");
}

class NewHeroineTest : public BeforeStandIn {
protected:
    // Set before enterWorld, so that the role already has this sex when the world opens.
    NewHeroineTest() { role.record.i_sex = 2; }
};

TEST_F(NewHeroineTest, TheIntroStoryWakesAMaiden) {
    enterWorld();
    LayerManager::plotLayer()->setVisible(true);
    advance(11'500);
    EXPECT_TRUE(screen.shows("醒来吧，应劫而生的少女！"));
    EXPECT_FALSE(screen.shows("少年"));
}

TEST_F(NewRoleTest, TheWholeStoryCanBePlayedByTaps) {
    advance(1000);
    player.tap("taskBtn");
    ASSERT_TRUE(advanceUntil([&] { return screen.has("dialogView"); }));
    screen.shot("dialog-greeting");
    readOn();
    screen.shot("dialog-offer");
    readOn();
    screen.shot("dialog-accept");
    readOn();
    advance(1000);
    player.tap("taskBtn");

    // The reward in the bag ends the loop, however many dialogs the story takes.
    while (standin::countItems(role, kLastReward) == 0) {
        if (!advanceUntil([&] { return screen.has("dialogView"); }, kLongWalkMs)) {
            screen.fail("the story has come to a halt");
        }
        readOn();
        advance(600);
    }
    EXPECT_EQ(role.sceneId(), 300);
    EXPECT_EQ(quizzesAnswered, 1);
}

} // namespace
} // namespace korivan::test
