/*
 * Shows a list of candidates, each with a button that raises the event for a friend request. An
 * update throws away all rows and builds them anew, and the notice for an empty list lives among
 * the rows, so the next update removes it too.
 */
#include "game/friends/view/AddFriendView.hpp"

#include "game/friends/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kListWidth = 392;
constexpr double kRowPitch = 35;

} // namespace

AddFriendView::AddFriendView() {
    setSize(420, 432);
    setImageTitle("title_addFriend");
    placeSymbol(*this, "addFriendList", 14, 32);
    rows_ = place<Sprite>(*this, 14, 65);
}

void AddFriendView::updateList(const std::vector<AddFriendVo>& list) {
    rows_->removeChildren();
    if (list.empty()) {
        addLabel(*rows_, "附近没有其他玩家", {.y = 150, .width = kListWidth, .align = TextAlign::Center});
    }
    for (const AddFriendVo& candidate : list) {
        // The child count is read before the row is added, so the first row lies at 0 and the
        // third at 70. This relies on the container having been emptied above.
        addRow(candidate, rows_->numChildren() * kRowPitch);
    }
}

void AddFriendView::addRow(const AddFriendVo& candidate, double y) {
    const auto row = place<Sprite>(*rows_, 0, y);
    addLabel(*row, candidate.name, {.x = 6, .y = 5, .width = 144, .align = TextAlign::Center});
    addLabel(*row, candidate.realm, {.x = 154, .y = 5, .width = 70, .align = TextAlign::Center});
    addLabel(*row, candidate.sex, {.x = 230, .y = 5, .width = 50, .align = TextAlign::Center});
    addButton(*row, "加为好友", {.x = 294, .y = 1, .width = 88, .height = 31},
              {this, [this, candidate] {
                   // The candidate is captured by value, since the button can be pressed long
                   // after the caller's list is gone.
                   dispatcher.dispatchEvent(EventName::FRIEND_ADD_FRIEND, {candidate.id, candidate.name, 1});
               }});
}

} // namespace korivan
