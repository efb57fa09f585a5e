/*
 * Shows the leave prompt and counts the seconds on its leave button down from kSeconds while it is
 * up. Showing it restarts the countdown; hiding it stops the countdown and sets FB_id to 0. Both
 * buttons end in answer(), which hides the prompt before it dispatches LEAVE_CLICK, so listeners
 * find it already down.
 */
#include "game/sync/view/FBLeaveView.hpp"

#include "core/Countdown.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "net/CustomSocket.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/openInTurn.hpp"

namespace korivan {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 150;
constexpr int kTitleDrop = 19;
constexpr int kButtonY = 94;
constexpr int kButtonWidth = 100;

} // namespace

FBLeaveView::FBLeaveView() : PopContainer(1, false, false), countdown_(make<Countdown>()) {
    setSize(kWidth, kHeight);
    setHasCloseBtn(false);
    setImageTitle("Friendly_Notice", kTitleDrop);
    addLabel(*this, "已经完成副本，是否离开？", {.y = 52, .width = kWidth, .align = TextAlign::Center});
    leaveButton_ =
        addButton(*this, "", {.x = 36, .y = kButtonY, .width = kButtonWidth}, {this, &FBLeaveView::leave});
    addButton(*this, "暂不离开", {.x = 164, .y = kButtonY, .width = kButtonWidth},
              {this, &FBLeaveView::answer});
    // The button was made with an empty label, so this gives it its first one, "离开(20)".
    showSeconds(kSeconds);
}

FBLeaveView::~FBLeaveView() = default;

void FBLeaveView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    // The countdown leaves the dungeon when it runs out: nothing that comes by itself may hide it meanwhile.
    holdInvitationsWhilePrompting(*this, shown);
    if (shown) {
        showSeconds(kSeconds);
        countdown_->start(kSeconds, {this, &FBLeaveView::showSeconds}, {this, [this] { showSeconds(0); }});
    } else {
        FB_id = 0;
        countdown_->stop();
    }
}

void FBLeaveView::showSeconds(int seconds) {
    leaveButton_->setLabel(fmt::format("离开({})", seconds));
}

void FBLeaveView::leave() {
    // Goes out before answer(): hiding the prompt zeroes FB_id, and the message would then carry
    // 0.
    CustomSocket::getInstance().sendMessage(12030, CCMD12030{FB_id});
    answer();
}

void FBLeaveView::answer() {
    setIsPop(false);
    dispatcher.dispatchEvent(EventName::LEAVE_CLICK);
}

} // namespace korivan
