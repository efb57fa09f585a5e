/*
 * Reports objects left over by a test, adds and restarts clients around the scope that keeps the
 * first one current, and tries a window's close button.
 */
#include "harness/ClientTest.hpp"

#include "base/text.hpp"
#include "display/DisplayObject.hpp"

namespace korivan::test {

LeakCheck::~LeakCheck() {
    // `LeakCheck` is a base listed before `HeadlessClient`, so this runs after every client and
    // its registry are gone.
    if (Census::liveCount() > liveAtStart_) {
        ADD_FAILURE() << "Objects outlived the client, most likely in a cycle of Refs: "
                      << text::join(Census::describeNewest(Census::liveCount() - liveAtStart_), ", ");
    }
}

HeadlessClient& ClientTest::addClient() {
    firstStaysCurrent_.reset();
    others_.push_back(std::make_unique<HeadlessClient>(this));
    firstStaysCurrent_.emplace(instances());
    return *others_.back();
}

void ClientTest::restart() {
    // The scope was opened on the registry that the restart destroys, so it ends first.
    firstStaysCurrent_.reset();
    HeadlessClient::restart();
}

void ClientTest::expectClosesByItsButton(std::string_view window, std::int64_t settleMs) {
    // Most of the button must show: a panel drawn over the frame's corner takes its taps.
    constexpr double kLeastShown = 0.7;
    const std::string path(window);
    const Ref<DisplayObject> close = screen.get(path + "/closeBtn");
    EXPECT_GT(screen.shownShare(close), kLeastShown) << window;
    player.tap(close);
    if (settleMs > 0) {
        advance(settleMs);
    }
    EXPECT_FALSE(screen.has(path)) << window;
}

} // namespace korivan::test
