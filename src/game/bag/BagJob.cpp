/*
 * Puts the steps shared by the bag's jobs in one place: a request for the backpack's list, a
 * redraw through two singletons, and a text shown twice unless empty.
 */
#include "game/bag/BagJob.hpp"

#include "game/bag/BagController.hpp"
#include "game/bag/records.hpp"
#include "game/hud/ShortListManage.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {

void BagJob::reloadBackpack() {
    socket.sendMessage(15010, CCMD15010{BagId::kBackpack});
}

void BagJob::redraw() {
    BagController::getInstance().createList();
    ShortListManage::getInstance().updataList();
}

void BagJob::report(const std::string& text) {
    if (!text.empty()) {
        Message::show(text);
        Message::systemShow(text);
    }
}

} // namespace korivan
