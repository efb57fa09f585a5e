/*
 * Shows windows that come by themselves one after another: a newcomer opens at once, or joins a
 * queue while another such window, a show, an away holder or a talk is in the way. The free
 * functions share one `Turns` object, which keeps the front window, the queue, the holds and the
 * occasions already closed. Windows report shows and hides through `noteWindowShown`; a hide, like
 * the end of a hold or talk, schedules the next opening after the frame. `openNext` then checks
 * the obstacles afresh, and leaves the queue untouched if one remains.
 */
#include "ui/windows/openInTurn.hpp"
#include "platform/Clock.hpp"

#include "base/Instances.hpp"
#include "display/Stage.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Loop.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/TakesTurns.hpp"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace korivan {
namespace {

// Null for a null window as well as for one that takes no turns, so callers need only this one
// check.
TakesTurns* turnTaker(DisplayObject* window) {
    return dynamic_cast<TakesTurns*>(window);
}

bool isShown(DisplayObject* window) {
    const TakesTurns* taker = turnTaker(window);
    return taker != nullptr && taker->isPop();
}

// The window is held weakly: waiting does not keep it alive, and `openNext` skips one that is
// gone.
struct Invitation {
    Weak<DisplayObject> window;
    std::string occasion;
};

struct Turns : Object, Single<Turns> {
    Weak<DisplayObject> front;
    // Empty while the front window names no occasion; such a window is not remembered as closed
    // and may come again.
    std::string frontOccasion;
    std::deque<Invitation> waiting;
    std::set<std::string> dealtWith;
    std::vector<Weak<DisplayObject>> holdingShows;
    std::vector<Weak<DisplayObject>> openTalks;
    // Compared by address only and never dereferenced. Unlike shows and talks, a holder is not
    // pruned when it disappears, so it must let go itself.
    std::vector<const void*> awayHolders;
    std::vector<Callback<>> afterTalks;
    std::vector<Callback<>> afterHolds;
    // Set only while `stepBack` hides the window, so that the window can ask `isSteppingBack` from
    // within its own closing.
    const DisplayObject* steppingBack = nullptr;
    bool nextIsDue = false;

    /// A show or a talk that went from the stage without saying so holds nothing.
    static bool anyOnStage(std::vector<Weak<DisplayObject>>& pieces) {
        std::erase_if(pieces, [](const Weak<DisplayObject>& piece) {
            const Ref<DisplayObject> shown = piece.lock();
            return !shown || !shown->isOnStage();
        });
        return !pieces.empty();
    }

    bool held() { return anyOnStage(holdingShows) || !awayHolders.empty(); }

    bool talking() { return anyOnStage(openTalks); }

    void wait(const Ref<DisplayObject>& window, std::string occasion) {
        const auto queued = std::ranges::find_if(
            waiting, [&](const Invitation& entry) { return entry.window.get() == window.get(); });
        // A window waits once at most: asked for again, it keeps its place and takes the newer
        // occasion.
        if (queued != waiting.end()) {
            queued->occasion = std::move(occasion);
        } else {
            waiting.push_back({window, std::move(occasion)});
        }
    }

    /// The invitation in front goes back to the head of the queue, to open again as it was.
    void stepBack() {
        const Ref<DisplayObject> shown = front.lock();
        if (!isShown(shown.get())) {
            return;
        }
        Invitation again{shown, std::exchange(frontOccasion, {})};
        // The front is cleared before the window hides, or `noteWindowShown` would take the hide
        // for the player's closing and put the occasion among those dealt with.
        front = nullptr;
        steppingBack = shown.get();
        turnTaker(shown.get())->setIsPop(false);
        steppingBack = nullptr;
        // Queued only after the hide, because `noteWindowShown` withdraws the window from the
        // queue on hides too.
        waiting.push_front(std::move(again));
    }

    bool frontShows() const {
        const Ref<DisplayObject> shown = front.lock();
        return isShown(shown.get());
    }

    void withdraw(const DisplayObject& window) {
        std::erase_if(waiting, [&](const Invitation& entry) { return entry.window.get() == &window; });
    }

    /// After the frame, so that a close-all or a window that replaces another has done.
    void openNextLater() {
        // The flag is raised only when something waits, and several closings within a frame then
        // share one delayed call.
        if (waiting.empty() || std::exchange(nextIsDue, true)) {
            return;
        }
        Loop::getInstance().delay(0, {this, [this] {
                                          // Lowered before opening, so that a window closing
                                          // during `openNext` can schedule another round.
                                          nextIsDue = false;
                                          openNext();
                                      }});
    }

    void openNext() {
        if (frontShows() || held() || talking() || anyWindowOpen()) {
            return;
        }
        // Entries whose window is gone, already shows, or whose occasion was closed meanwhile are
        // dropped on the way. With A closed before and B and C waiting behind it, A is dropped, B
        // opens and C stays queued.
        while (!waiting.empty()) {
            const Invitation next = waiting.front();
            waiting.pop_front();
            const Ref<DisplayObject> window = next.window.lock();
            if (window && !isShown(window.get()) && !dealtWith.contains(next.occasion)) {
                show(window, next.occasion);
                // It comes in turn, as the one before it goes, maybe under the finger that closed that one.
                guardUnderBusyFinger(*window);
                return;
            }
        }
    }

    static bool anyWindowOpen(const DisplayObject* besides = nullptr) {
        const Ref<Sprite> layer = PopManage::getInstance().layer;
        return layer && std::ranges::any_of(layer->children(), [besides](const Ref<DisplayObject>& child) {
                   return child.get() != besides && isShown(child.get());
               });
    }

    void show(const Ref<DisplayObject>& window, const std::string& occasion) {
        // Front and occasion are set before the window opens, so that a report or question
        // arriving during `setIsPop` already finds it in front.
        front = window;
        frontOccasion = occasion;
        turnTaker(window.get())->setIsPop(true);
    }

    /// A window that comes by itself where the player is tapping what was there a moment ago takes none of
    /// those taps.
    static void guardUnderBusyFinger(DisplayObject& window) {
        Stage::getInstance().guardArrival(window, PopManage::kReachMilliseconds);
    }
};

} // namespace

void openInTurn(const Ref<DisplayObject>& window, std::string occasion) {
    Turns& turns = Turns::getInstance();
    if (turnTaker(window.get()) == nullptr || (!occasion.empty() && turns.dealtWith.contains(occasion))) {
        return;
    }
    // The window already in front passes through and only renews its occasion. A window that the
    // player opened does not make a newcomer wait here, though `openNext` does wait for it.
    if (turns.held() || (turns.frontShows() && turns.front.get() != window.get()) ||
        (turns.talking() && !isShown(window.get()))) {
        turns.wait(window, std::move(occasion));
        return;
    }
    turns.show(window, occasion);
    // What the player's own press or key opens, or the server's answer to it, is what the player asked for
    // and takes taps at once; what the server sends unasked may come under a finger busy elsewhere.
    if (!Stage::getInstance().isAnsweringPlayer() &&
        !CustomSocket::getInstance().isAnsweringPlayersRequest()) {
        Turns::guardUnderBusyFinger(*window);
    }
}

bool waitsBehindOpenWindows(const Ref<DisplayObject>& window) {
    if (turnTaker(window.get()) == nullptr || isShown(window.get()) || !Turns::anyWindowOpen(window.get())) {
        return false;
    }
    // Without an occasion the entry survives `putAwayInvitations`.
    Turns::getInstance().wait(window, {});
    return true;
}

void stopWaiting(const DisplayObject& window) {
    if (Turns* const turns = Turns::existing()) {
        turns->withdraw(window);
    }
}

bool isTurnTaken() {
    Turns* const turns = Turns::existing();
    return turns != nullptr && (turns->frontShows() || turns->held());
}

std::string occasionEnding(std::string_view name, int secondsLeft) {
    constexpr std::int64_t kMinute = 60;
    // The end is rounded to the nearest minute, so that small shifts between two messages give the
    // same key: ends from 5970 to 6029 seconds all give 100. A negative rest counts as 0.
    const std::int64_t ends = Clock::getInstance().now() / 1000 + std::max(secondsLeft, 0);
    return std::string(name) + ":" + std::to_string((ends + kMinute / 2) / kMinute);
}

void putAwayInvitations() {
    Turns* const turns = Turns::existing();
    if (turns == nullptr) {
        return;
    }
    // Only an event's invitation, which names its occasion, belongs to the scene; a window such as the daily
    // hub at login stays the player's to use wherever it takes the role.
    std::erase_if(turns->waiting, [](const Invitation& entry) { return !entry.occasion.empty(); });
    if (turns->frontShows() && !turns->frontOccasion.empty()) {
        // The hide runs through `noteWindowShown`, which records the occasion as dealt with. The
        // queue was cleared first, so no other event's invitation can follow it.
        turnTaker(turns->front.lock().get())->setIsPop(false);
    }
}

void holdInvitationsDuring(DisplayObject& show, bool playing) {
    Turns& turns = Turns::getInstance();
    // Removed first in either case, so a show that reports its beginning twice is still listed
    // once.
    std::erase_if(turns.holdingShows, [&](const Weak<DisplayObject>& each) { return each.get() == &show; });
    if (playing) {
        turns.holdingShows.emplace_back(&show);
        turns.stepBack();
    } else if (!turns.frontShows()) {
        turns.openNextLater();
    }
}

void holdInvitationsAway(const void* holder, bool holding) {
    Turns& turns = Turns::getInstance();
    const bool wasHeld = !turns.awayHolders.empty();
    std::erase(turns.awayHolders, holder);
    if (holding) {
        turns.awayHolders.push_back(holder);
        // A second holder finds no front window showing, and `stepBack` then does nothing.
        turns.stepBack();
    } else if (wasHeld && turns.awayHolders.empty()) {
        if (!turns.frontShows()) {
            turns.openNextLater();
        }
        // The list is swapped out before it runs, so a callback that calls `afterTheHoldAway`
        // again does not change the list being walked.
        for (Callback<>& then : std::exchange(turns.afterHolds, {})) {
            then();
        }
    }
}

void holdInvitationsWhileTalking(DisplayObject& talk, bool open) {
    Turns& turns = Turns::getInstance();
    std::erase_if(turns.openTalks, [&](const Weak<DisplayObject>& each) { return each.get() == &talk; });
    if (open) {
        turns.openTalks.emplace_back(&talk);
        return;
    }
    if (!turns.frontShows()) {
        turns.openNextLater();
    }
    if (!turns.afterTalks.empty()) {
        Loop::getInstance().delay(0, {&turns, [&turns] {
                                          // One talk may give way to another within the frame; the
                                          // callbacks then stay listed until that one closes.
                                          if (turns.talking()) {
                                              return;
                                          }
                                          for (Callback<>& then : std::exchange(turns.afterTalks, {})) {
                                              then();
                                          }
                                      }});
    }
}

void stepInvitationAsideForTalk() {
    Turns* const turns = Turns::existing();
    // A front window without an occasion is left standing.
    if (turns != nullptr && turns->frontShows() && !turns->frontOccasion.empty()) {
        turns->stepBack();
    }
}

void holdInvitationsWhilePrompting(DisplayObject& prompt, bool shown) {
    holdInvitationsWhileTalking(prompt, shown);
}

void afterTheTalk(Callback<> then) {
    Turns& turns = Turns::getInstance();
    if (turns.talking()) {
        turns.afterTalks.push_back(std::move(then));
    } else {
        then();
    }
}

void afterTheHoldAway(Callback<> then) {
    Turns& turns = Turns::getInstance();
    // Asks only about away holders; a playing show does not delay the callback.
    if (turns.awayHolders.empty()) {
        then();
    } else {
        turns.afterHolds.push_back(std::move(then));
    }
}

bool isSteppingBack(const DisplayObject& window) {
    const Turns* const turns = Turns::existing();
    return turns != nullptr && turns->steppingBack == &window;
}

void noteWindowShown(DisplayObject& window, bool shown) {
    Turns* const turns = Turns::existing();
    if (turns == nullptr) {
        return;
    }
    // However the window came to show, it no longer needs its turn.
    turns->withdraw(window);
    if (shown) {
        return;
    }
    // Any hide of the front window counts as its occasion let pass, except during `stepBack`,
    // which has cleared `front` by then.
    if (turns->front.get() == &window) {
        if (!turns->frontOccasion.empty()) {
            turns->dealtWith.insert(std::exchange(turns->frontOccasion, {}));
        }
        turns->front = nullptr;
    }
    // Reached also when a window that was not in front hides, since a queued one may have been
    // waiting for just that.
    if (!turns->frontShows()) {
        turns->openNextLater();
    }
}

} // namespace korivan
