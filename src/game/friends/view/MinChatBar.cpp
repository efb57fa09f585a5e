#include "game/friends/view/MinChatBar.hpp"

#include "base/text.hpp"
#include "game/chat/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FriendHead.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kColumns = 4;
constexpr double kHeadSize = 50;
constexpr double kPitch = kHeadSize + 3;
/// As much of a name as fits a head.
constexpr int kNameLength = 4;
constexpr const char* kFlash = "flash";

std::string headName(int id) {
    return fmt::format("head{}", id);
}

} // namespace

MinChatBar::MinChatBar() {
    setName("minChatBar");
    setMouseEnabled(false);
}

void MinChatBar::addHead(const ChatPartner& partner) {
    if (check(partner.id)) {
        return;
    }
    const auto head = add<Sprite>();
    head->setName(headName(partner.id));
    head->setButtonMode(true);
    head->setMouseChildren(false);
    head->add<FriendHead>(partner.career, partner.sex)->setScale(kHeadSize / FriendHead::kSize);
    addLabel(*head, text::substr(partner.name, 0, kNameLength),
             {.y = kHeadSize - 18, .width = kHeadSize, .size = 11, .align = TextAlign::Center});
    onTap(head, {this, [this, id = partner.id] { dispatchEvent(PERSONAL_CHAT_SELECTED, id); }});
    layOut();
}

void MinChatBar::removeHead(int id) {
    removeChild(headOf(id));
    layOut();
}

bool MinChatBar::check(int id) const {
    return static_cast<bool>(headOf(id));
}

void MinChatBar::setFlash(int id, bool on) {
    if (const Ref<Sprite> head = headOf(id)) {
        head->removeChild(head->getChildByName(kFlash));
        if (on) {
            placeSymbol(*head, "minChatFlash")->setName(kFlash);
        }
    }
}

Ref<Sprite> MinChatBar::headOf(int id) const {
    return findChild<Sprite>(headName(id));
}

void MinChatBar::layOut() {
    for (int index = 0; index < numChildren(); ++index) {
        const int row = index / kColumns;
        getChildAt(index)->move(index % kColumns * kPitch, -row * kPitch);
    }
}

} // namespace korivan
