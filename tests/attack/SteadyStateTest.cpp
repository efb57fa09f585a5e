// Scene changes and window openings, over and over: once the first have filled the caches and the capped
// lists, the live objects and the allocated memory stay at their level.
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/friends/events.hpp"
#include "game/guide/events.hpp"
#include "game/practice/records.hpp"
#include "game/quests/events.hpp"
#include "harness/InWorld.hpp"
#include "harness/windowOpenings.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopContainer.hpp"

#include <fmt/format.h>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; its allocator does not fill in the C library's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace korivan::test {
namespace {

/// A scene change's round goes there and back.
constexpr int kRounds = 200;

constexpr int kSettling = 60'000;

/// What the allocator's bookkeeping, the fonts' glyph caches and the like may add without a leak.
constexpr std::size_t kAllowedGrowth = 512 * 1024;

std::size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class SteadyState : public InWorld {
protected:
    /// Runs `round` for half the rounds, notes the level, and runs the other half. The first half fills the
    /// caches, and lists with a cap such as the messages on screen.
    void expectSteady(const std::string& what, int rounds, const std::function<void()>& round) {
        round();
        // What the world loads in the background by itself comes in meanwhile.
        advance(kSettling);
        for (int count = 1; count < rounds / 2; ++count) {
            round();
        }
        const std::size_t objects = Census::liveCount();
        const std::size_t bytes = allocatedBytes();
        for (int count = rounds / 2; count < rounds; ++count) {
            round();
        }
        const std::size_t grown = Census::liveCount() > objects ? Census::liveCount() - objects : 0;
        EXPECT_EQ(grown, 0U) << what
                             << " leaves objects behind: " << text::join(Census::describeNewest(grown), ", ");
        const std::size_t after = allocatedBytes();
        EXPECT_LE(after, bytes + kAllowedGrowth) << what << " leaves " << (after - bytes) / 1024
                                                 << " KiB more allocated after " << rounds << " rounds";
        EXPECT_TRUE(takeFailures().empty());
    }

    void closeWindows() {
        for (const Ref<Alert>& alert : screen.findAll<Alert>()) {
            alert->close();
        }
        for (const Ref<PopContainer>& window : screen.findAll<PopContainer>()) {
            window->setIsPop(false);
        }
    }
};

TEST_F(SteadyState, SceneChangesLeaveNothingBehind) {
    expectSteady("a scene change", kRounds / 2, [this] {
        enterScene(102, {5, 22});
        advance(500);
        enterScene(101, {12, 22});
        advance(500);
    });
}

class SteadyWindow : public SteadyState, public testing::WithParamInterface<WindowOpening> {
protected:
    SteadyWindow() {
        // The practice window opens at the server's account of a practice that the role can take up.
        server.on(33000,
                  [](const SeenRequest& request) { request.reply(SCMD33000{.a_type = SCMD33000::kIdle}); });
    }
};

template <class Payload, class... Given>
void raise(Event<Payload> event, Given&&... payload) {
    GameDispatcher::getInstance().dispatchEvent(event, std::forward<Given>(payload)...);
}

/// Those that the attacks go through, and others that open without a word from the server.
std::vector<WindowOpening> openings() {
    std::vector<WindowOpening> all(everyWindowOpening().begin() + 1, everyWindowOpening().end());
    all.insert(all.end(), {
                              {"addFriend", [] { raise(EventName::OPEN_ADD_FRIEND); }},
                              {"wardrobe", [] { raise(EventName::SHOW_UI_ClothesRoom); }},
                              {"repair", [] { raise(EventName::SHOW_UI_EQUIPFIX); }},
                              {"growth", [] { raise(EventName::SHOW_GROW_KNOWLEDGE); }},
                              {"rename", [] { raise(EventName::SHOW_UI_CHANGENAME, 1); }},
                              {"essenceShop", [] { raise(EventName::SHOW_JINGDOWIN_BUY); }},
                          });
    return all;
}

TEST_P(SteadyWindow, OpeningsLeaveNothingBehind) {
    expectSteady(fmt::format("opening the {} window", GetParam().name), kRounds, [this] {
        GetParam().open();
        advance(100);
        ASSERT_TRUE(screen.has<PopContainer>()) << "the window does not open";
        closeWindows();
        advance(100);
    });
}

INSTANTIATE_TEST_SUITE_P(Each, SteadyWindow, testing::ValuesIn(openings()),
                         [](const testing::TestParamInfo<WindowOpening>& window) {
                             return std::string(window.param.name);
                         });

} // namespace
} // namespace korivan::test
