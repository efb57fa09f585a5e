/*
 * Hosts the soul page in a pop-up window, asks for new data each time it is shown, and stops
 * automatic catching when it is hidden.
 */
#include "game/mounts/view/HorseCatchSoulPanel.hpp"

#include "game/mounts/events.hpp"
#include "game/mounts/view/HorseCatchSoulView.hpp"
#include "ui/place.hpp"

namespace korivan {

HorseCatchSoulPanel::HorseCatchSoulPanel() {
    setName("horseSoulWindow");
    setSize(800, 430);
    setImageTitle("horse_soul_title", 1);
    horseCatchSoulView_ = place<HorseCatchSoulView>(*this, 0, 0);
    // The page covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void HorseCatchSoulPanel::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (!shown) {
        horseCatchSoulView_->setAutoCatchSoul(false);
        return;
    }
    setCenter();
    dispatcher.dispatchEvent(EventName::HORSE_RE_LIST_SOUL);
    dispatcher.dispatchEvent(EventName::HORSE_RE_LIST_GETSOUL_BUTTONS);
    // Draws what the model holds now; the page redraws itself when the update events for the two
    // requests arrive.
    horseCatchSoulView_->updateHorseSouls();
}

void HorseCatchSoulPanel::setAutoCatchSoul(bool on) {
    horseCatchSoulView_->setAutoCatchSoul(on);
}

} // namespace korivan
