/*
 * Passes the shortcut list from the server to `ShortListManage` and the player's changes from the
 * bar to the server. The list and the bag may arrive in either order: a list that comes first
 * waits in `heldBack_` until `onBagLoaded`, and a later one is built at once. Answers to the three
 * change commands are ignored.
 */
#include "game/hud/ShortCutController.hpp"

#include "game/bag/events.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/ShortCutView.hpp"
#include "net/CustomSocket.hpp"

namespace korivan {

void ShortCutController::init() {
    myShortCutView = &ShortCutView::getInstance();
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(13007, this, &ShortCutController::onSavedList);
    // The bar shows what the player did, whatever the server answers.
    for (const int command : {13008, 13009, 13010}) {
        socket.addCmdListener(command, this, [] {});
    }
    dispatcher.addEventListener(EventName::SHORT_CUT_CHANGE, this, &ShortCutController::onShortCutChange);
    dispatcher.addEventListener(EventName::PACK_REFRESH_COMPLETE, this, &ShortCutController::onBagLoaded);
}

void ShortCutController::updateTip() {
    if (ShortCutView* const shortcuts = ShortCutView::existing()) {
        shortcuts->updateTip();
    }
}

void ShortCutController::setKeyBoardEnable(bool enabled) {
    if (ShortCutView* const shortcuts = ShortCutView::existing()) {
        shortcuts->keyBoardEnable = enabled;
    }
}

// None also comes back when the bar exists but has no position to give.
std::optional<double> ShortCutController::leftOfSlots() {
    const ShortCutView* const shortcuts = ShortCutView::existing();
    return shortcuts ? shortcuts->leftOfSlots() : std::nullopt;
}

void ShortCutController::changePage() {
    myShortCutView->changePage();
}

// An empty list is not held back, so it cannot replace a filled one that is already waiting.
void ShortCutController::onSavedList(const SCMD13007& reply) {
    if (isBagLoaded_) {
        ShortListManage::getInstance().createList(reply.a_shortCutList);
    } else if (!reply.a_shortCutList.empty()) {
        heldBack_ = reply.a_shortCutList;
    }
}

void ShortCutController::onBagLoaded() {
    isBagLoaded_ = true;
    // Hands the waiting list over and leaves `heldBack_` empty, so it is built only once. If
    // nothing was waiting, `createList` gets an empty list.
    ShortListManage::getInstance().createList(std::exchange(heldBack_, {}));
}

// Each change sends at most one command. Swapping a slot with itself, say 3 with 3, matches no
// branch and sends nothing.
void ShortCutController::onShortCutChange(const ShortCutChange& change) {
    CustomSocket& socket = CustomSocket::getInstance();
    if (change.myChange == ShortCutChange::kSet) {
        socket.sendMessage(13008,
                           CCMD13008{.a_sit = change.mySit, .b_type = change.myType, .c_id = change.myId});
    } else if (change.myChange == ShortCutChange::kSwap && change.mySit1 != change.mySit2) {
        socket.sendMessage(13010, CCMD13010{.a_sit1 = change.mySit1, .d_sit2 = change.mySit2});
    } else if (change.myChange == ShortCutChange::kClear) {
        socket.sendMessage(13009, CCMD13009{.a_sit = change.mySit});
    }
}

} // namespace korivan
