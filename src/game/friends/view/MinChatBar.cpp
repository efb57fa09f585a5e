/*
 * Keeps one head for each minimised chat partner, using the bar's own children as the only list: a
 * head is found by the name made from its partner's id. Adding or removing a head lays the whole
 * grid out again and tells the notification tray, if there is one, that its neighbour changed. A
 * tapped head is reported by id, and what follows is left to the listener.
 */
#include "game/friends/view/MinChatBar.hpp"

#include "base/text.hpp"
#include "display/events.hpp"
#include "game/chat/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FriendHead.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kColumns = 4;
constexpr double kPitch = MinChatHead::kSize + 3;
/// As much of a name as fits a head.
constexpr int kNameLength = 4;
constexpr const char* kFlash = "flash";

// Both the head's constructor and the bar's lookup go through this, so id 7 is "head7" on either
// side. A child named otherwise would not be found by id.
std::string headName(int id) {
    return fmt::format("head{}", id);
}

} // namespace

MinChatHead::MinChatHead(const ChatPartner& partner)
    : id_(partner.id), name_(partner.name), career_(partner.career), sex_(partner.sex) {
    setName(headName(id_));
    setButtonMode(true);
    setMouseChildren(false);
    // Scaled by the ratio of the two sizes, so the portrait fills the 50 units of the head
    // whatever size it is drawn at.
    add<FriendHead>(career_, sex_)->setScale(kSize / FriendHead::kSize);
    addLabel(*this, text::substr(name_, 0, kNameLength),
             {.y = kSize - 18, .width = kSize, .size = 11, .align = TextAlign::Center});
}

void MinChatHead::setFlash(bool on) {
    flashing_ = on;
    // The old light goes first in either case, so switching on twice still leaves a single one.
    removeChild(getChildByName(kFlash));
    if (on) {
        placeSymbol(*this, "minChatFlash")->setName(kFlash);
    }
}

void MinChatHead::dispose() {
    removeEventListeners(this);
    setMouseEnabled(false);
}

MinChatBar::MinChatBar() {
    setName("minChatBar");
    setMouseEnabled(false);
}

void MinChatBar::addHead(const ChatPartner& partner) {
    if (check(partner.id)) {
        return;
    }
    layOut();
    const auto head = add<MinChatHead>(partner);
    // Only the id is captured, because `partner` is a reference that need not outlive this call.
    onTap(head, {this, [this, id = partner.id] { dispatchEvent(PERSONAL_CHAT_SELECTED, id); }});
    layOut();
}

void MinChatBar::removeHead(int id) {
    if (const Ref<MinChatHead> head = headOf(id)) {
        head->dispose();
        removeChild(head);
        layOut();
    }
}

bool MinChatBar::check(int id) const {
    return static_cast<bool>(headOf(id));
}

void MinChatBar::setFlash(int id, bool on) {
    if (const Ref<MinChatHead> head = headOf(id)) {
        head->setFlash(on);
    }
}

Ref<MinChatHead> MinChatBar::headOf(int id) const {
    return findChild<MinChatHead>(headName(id));
}

// Places follow the child order, so heads after a removed one move up to close the gap. Index 5 is
// row 1, column 1, at x 53 and y -53; the minus sign makes rows grow upwards.
void MinChatBar::layOut() {
    for (int index = 0; index < numChildren(); ++index) {
        const int row = index / kColumns;
        getChildAt(index)->move(index % kColumns * kPitch, -row * kPitch);
    }
    if (NotificationsManager* const tray = NotificationsManager::existing()) {
        tray->neighbourChanged();
    }
}

} // namespace korivan
