/*
 * Pops up each festival window in turn and checks that a tap on its close button shuts it. No
 * event list is pushed: the controllers' accessors provide the windows, except that the gift card
 * window is first called up by its event.
 */
#include "core/GameDispatcher.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/PresentsController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/view/ActivityView.hpp"
#include "game/festivals/view/GiftCardView.hpp"
#include "game/festivals/view/PresentsView.hpp"
#include "game/festivals/view/anniversary/BlessGoodsView.hpp"
#include "game/festivals/view/labourday/GuessingView.hpp"
#include "game/festivals/view/recharge/RechargeBlessView.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

class FestivalCloseButtons : public InWorld {
protected:
    /// A tap at the middle of the close button reaches it, whatever the window has drawn over its frame.
    void closesByItsButton(const Ref<PopContainer>& window, const char* what) {
        window->setIsPop(true);
        advance(300);
        // Taps a point on the stage instead of naming the button, so anything drawn on top would
        // catch the tap and the window would stay open.
        player.tap(window->closeBtn->stageBounds().center());
        advance(300);
        EXPECT_FALSE(window->isPop()) << what;
    }
};

TEST_F(FestivalCloseButtons, EachWindowClosesByItsOwnButton) {
    KaiFuActivityController& events = KaiFuActivityController::getInstance();
    closesByItsButton(PresentsController::getInstance().systemPresentView(), "presents");
    closesByItsButton(events.guessingView(), "guessing");
    closesByItsButton(events.rechargeBlessView()->introView(), "recharge rules");
    closesByItsButton(events.blessGoodView(), "bless goods");
    closesByItsButton(events.activityView(), "events");
    // Announces the type of card before the controller is asked for its view.
    GameDispatcher::getInstance().dispatchEvent(EventName::PRESENTS_GIFT_CARD, std::string("ativityCard"));
    closesByItsButton(PresentsController::getInstance().giftCardView(), "gift card");
}

} // namespace
} // namespace korivan::test
