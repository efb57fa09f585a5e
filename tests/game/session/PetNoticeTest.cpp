/*
 * Checks that finished trainings reported by the server gather in one notice, which opens the pet
 * window when tapped and can appear again afterwards.
 */
#include "core/GameDispatcher.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

constexpr const char* kNotice = "您的女神已经完成训练！";

class PetNoticeTest : public InWorld {
protected:
    void finishTraining() {
        server.push(41045, SCMD41045{});
        // Gives the notice time to appear before it is tapped or photographed.
        advance(600);
    }
};

TEST_F(PetNoticeTest, FinishedTrainingsShareOneNoticeThatOpensThePetWindow) {
    Heard<bool> opened(GameDispatcher::getInstance(), EventName::SHOW_UI_PET);
    finishTraining();
    finishTraining();
    screen.shot("pet-training-notice");
    player.tapText(kNotice);
    EXPECT_THAT(opened.all, testing::ElementsAre(true));
    // Two trainings were reported but one tap leaves no notice, so they shared it.
    EXPECT_FALSE(screen.has<PopNotification>());

    // The tap must not silence later trainings, so a new one brings the notice back.
    finishTraining();
    EXPECT_TRUE(screen.shows(kNotice));
}

} // namespace
} // namespace korivan::test
