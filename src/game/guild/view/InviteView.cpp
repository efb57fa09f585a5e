/*
 * Collects a player's name and sends it out as an invitation event. The name can be typed, or
 * copied into the input by double-clicking a friend, which sends nothing by itself. Both ways end
 * in the same input, and invite reads it from there when the button is pressed.
 */
#include "game/guild/view/InviteView.hpp"

#include "base/text.hpp"
#include "game/guild/events.hpp"
#include "ui/controls/List.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 320;
constexpr double kHeight = 410;

/// A friend's name only.
class FriendListCellRenderer : public ListRow<SCMDFriendInfo> {
public:
    FriendListCellRenderer() {
        setColumns({kWidth - 60});
        // The list's double-click event, which takeFriend relies on, needs rows that accept double
        // clicks.
        setDoubleClickEnabled(true);
    }

    // The column takes markup, so the name is escaped to show as it is written.
    void show(const SCMDFriendInfo& record) override { showColumns({text::escapeMarkup(record.a_name)}); }
};

} // namespace

InviteView::InviteView() {
    setName("inviteWindow");
    setSize(kWidth, kHeight);
    setImageTitle("InviteViewTitle");
    addLabel(*this, "玩家名:", {.x = 20, .y = 44, .color = 0xF5D77A});
    _name = place<CustomTextInput>(*this, 90, 38);
    _name->setName("inviteName");
    _name->setSize(130, 30);
    _name->setAlign(TextAlign::Left);
    addButton(*this, "邀请", {.x = 228, .y = 36, .width = 72, .name = "invite"}, {this, &InviteView::invite});
    placeSymbol(*this, "FriendListHeadBg", 20, 80, kWidth - 40, 26);
    _friendList = place<CustomList>(*this, 20, 108);
    _friendList->setName("inviteFriends");
    _friendList->setSize(kWidth - 40, 280);
    _friendList->setCellRenderer<FriendListCellRenderer>();
    _friendList->addEventListener(ListEvent::ITEM_DOUBLE_CLICK, this, &InviteView::takeFriend);
}

void InviteView::updateFriendList(const std::vector<SCMDFriendInfo>& records) {
    _friendList->setRows(records);
}

void InviteView::takeFriend(const ListEvent& tapped) {
    // The name comes from the record and not from the row's text, so the input gets it without the
    // escaping.
    _name->setText(tapped.item.as<SCMDFriendInfo>().a_name);
}

/// The dialog stays with the name, so that more invitations can follow.
void InviteView::invite() {
    const std::string name = _name->text();
    // An empty input is ignored without a message.
    if (!name.empty()) {
        dispatcher.dispatchEvent(EventName::GUILD_INVITE, name);
    }
}

} // namespace korivan
