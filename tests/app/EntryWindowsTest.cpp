#include "core/GameDispatcher.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/championshipRecords.hpp"
#include "game/crossserver/events.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/standInAnswer.hpp"
#include "platform/Input.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/TakesTurns.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

/// What a plate above a window's frame takes, in the middle of its top edge.
constexpr double kTitleHeight = 40;

/// A veteran in the city, on a server that tells of every event at entry that is held at the hour: the siege,
/// the guild war, the hot spring (in its half hour from 13:00), the double trade rewards and the battlefield,
/// and puts the lantern riddle that is due. The god-evil event is held in the evening.
class EveryEventAtEntry : public BeforeStandIn {
protected:
    EveryEventAtEntry() {
        standIn.settings.clockShift = *standin::clockShiftTo("13:05", kStartTime);
        standIn.advanceTo(kStartTime);
        standIn.settings.wars = true;
        standIn.settings.leisure = true;
        standIn.settings.battlefield = true;
        standIn.settings.riddles = true;
        role.record.j_level = 40;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }

    /// The windows shown on the window layer, back to front: the window base's, and the plain ones that take
    /// their turns among them, as the lantern riddle.
    std::vector<Ref<DisplayObject>> shownWindows() {
        std::vector<Ref<DisplayObject>> shown;
        for (const Ref<DisplayObject>& child : LayerManager::windowLayer()->children()) {
            if (const auto* window = dynamic_cast<const TakesTurns*>(child.get());
                window && window->isPop() && child->visible()) {
                shown.push_back(child);
            }
        }
        return shown;
    }

    static Ref<DisplayObject> closeButtonOf(const DisplayObject& window) {
        const auto* closable = dynamic_cast<const Closable*>(&window);
        return closable ? closable->closeButton() : nullptr;
    }

    static Rect titleOf(const DisplayObject& window) {
        const Rect box = window.stageBounds();
        return {box.x + box.width * 0.3, box.y, box.width * 0.4, kTitleHeight * window.scaleY()};
    }

    /// No window that opened by itself hides the title or the close button of another.
    void expectTitlesAndCloseButtonsClear(const std::string& when) {
        const std::vector<Ref<DisplayObject>> shown = shownWindows();
        for (std::size_t lower = 0; lower < shown.size(); ++lower) {
            DisplayObject& window = *shown[lower];
            for (std::size_t upper = lower + 1; upper < shown.size(); ++upper) {
                const Rect over = shown[upper]->stageBounds();
                EXPECT_FALSE(over.intersects(titleOf(window)))
                    << when << ": " << describe(*shown[upper]) << " hides the title of " << describe(window);
                if (const Ref<DisplayObject> close = closeButtonOf(window)) {
                    EXPECT_FALSE(over.intersects(close->stageBounds()))
                        << when << ": " << describe(*shown[upper]) << " hides the close button of "
                        << describe(window);
                }
            }
        }
    }
};

class EntryWindows : public EveryEventAtEntry, public testing::WithParamInterface<WindowSize> {};

TEST_P(EntryWindows, OpenOneAtATimeEachReadableAndEscapeClosesTheFrontOne) {
    deviceWindow.resize(GetParam());
    enterWorld();
    // The harness closes the daily hub that a role finds open at its entry; here it stands, as for a player.
    DailyTaskController::getInstance().openAtEntry(1);
    std::vector<std::string> seen;
    for (int step = 0; step < 60; ++step) {
        advance(100);
        expectTitlesAndCloseButtonsClear(fmt::format("{} ms after entry", step * 100));
        EXPECT_LE(shownWindows().size(), 1U) << step * 100 << " ms after entry: one window at a time";
    }
    screen.shot(fmt::format("entry-{}", GetParam().width));
    for (int round = 0; round < 8 && !shownWindows().empty(); ++round) {
        const Ref<DisplayObject> front = shownWindows().back();
        seen.push_back(front->name());
        EXPECT_TRUE(player.canReach(closeButtonOf(*front))) << describe(*front);
        screen.shot(fmt::format("entry-{}-{}", GetParam().width, round));
        player.key(KeyCode::ESCAPE);
        advance(300);
        EXPECT_FALSE(dynamic_cast<const TakesTurns&>(*front).isPop())
            << "Escape closes the front window, " << describe(*front);
        expectTitlesAndCloseButtonsClear(fmt::format("after {} closed", front->name()));
    }
    EXPECT_TRUE(shownWindows().empty());
    EXPECT_GE(seen.size(), 4U) << "each invitation still comes, in turn";
    EXPECT_THAT(seen, testing::IsSupersetOf({"dailyTaskWindow", "siegeIntroView", "hotspringEnterPage",
                                             "sportEnterWindow", "caidengmiView"}));
}

TEST_F(EveryEventAtEntry, TheEventServerInvitesToNothingOfHomeAndHomeDoesNotRepeatWhatWasClosed) {
    role.record.j_level = 60;
    enterWorld();
    advance(6000);
    const std::vector<std::string> invitations{"godEvilFightingEnterPage", "siegeIntroView",
                                               "hotspringEnterPage", "sportEnterWindow",
                                               "battlegroundSignupView"};
    for (int round = 0; round < 8 && !shownWindows().empty(); ++round) {
        player.key(KeyCode::ESCAPE);
        advance(300);
    }
    ASSERT_TRUE(shownWindows().empty());

    // The championship lets a role in that signed up before Monday 15:00, while Monday's selection is
    // fought: the server's clock goes there for the entry and comes back once the role is in.
    const std::int64_t clock = standIn.settings.clockShift;
    role.record.zz1_fightingValueArr = {{.a_type = 1, .b_value = 8'000}};
    standIn.settings.clockShift = *standin::clockShiftTo("Mon,14:00", kStartTime);
    const auto signedUp = standInAnswer<SCMD45101>(*this, 45101);
    ASSERT_TRUE(signedUp);
    ASSERT_EQ(signedUp->a_result, 1);
    standIn.settings.clockShift = *standin::clockShiftTo("Mon,16:10", kStartTime);
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    player.tap("serGymkSingleView/index6");
    settle();
    ASSERT_TRUE(advanceUntil([] {
        return baseSceneId(SceneManager::getInstance().currentId) == SerGymkSingleManager::kRestAreaScene;
    }));
    standIn.settings.clockShift = clock;
    player.tap("registSGView/gotIt");
    advance(6000);
    for (const std::string& name : invitations) {
        EXPECT_FALSE(screen.has(name)) << name << " on the event server";
    }
    screen.shot("entry-event-server");

    player.tap("serGymkLeave");
    player.tapText("是");
    settle();
    ASSERT_TRUE(advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == 300; }));
    advance(6000);
    for (const std::string& name : invitations) {
        EXPECT_FALSE(screen.has(name)) << name << " again at home, though it was closed";
    }
    screen.shot("entry-back-home");
}

INSTANTIATE_TEST_SUITE_P(Screens, EntryWindows,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace korivan::test
