/*
 * Invites one player to a date by name. The mode given at construction selects the texts, the
 * friends on offer and the kind of invitation. The input field is what counts: choosing a friend
 * only copies the name into it, and confirm reads nothing else. The drop-down is refilled whenever
 * the friend model reports UPDATE_FRIEND.
 */
#include "game/dating/view/FindFavorView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/dating/events.hpp"
#include "game/dating/view/loveWindowParts.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/controls/Control.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr char kHeading[] = "好友列表";
constexpr int kMostChars = 10;
constexpr int kFavouriteKind = 1;
constexpr int kGivenLoverKind = 3;
// Compared with the player's gold before sending; nothing is deducted here.
constexpr int kFavouriteCost = 30;
constexpr int kLoverIntimacy = 16000;
constexpr char kNoGold[] = "元宝不足，无法使用此功能！";

} // namespace

FindFavorView::FindFavorView(std::string mode) : LoveView("small_love_bg"), mode_(std::move(mode)) {
    // isGivenLover can be asked already, since mode_ is set in the initialiser list.
    setName(isGivenLover() ? "loveGivenLoverView" : "loveFindFavorView");
    addLabel(*this,
             isGivenLover() ? "只有双方亲密度在16000点，也就是心有灵犀之上时，才能指定您心中的那个TA哦~"
                            : "快来输入您心中心仪的情人吧~",
             {.x = 24, .y = 40, .width = 292, .size = 14, .wrap = true, .name = "intro"});
    placeSymbol(*this, "love_heart", 24, 96);
    placeSymbol(*this, "love_name_bg", 54, 94);
    nameInput_ = place<CustomTextInput>(*this, 60, 96, 3);
    nameInput_->setName("nameInput");
    nameInput_->setSize(128, 26);
    nameInput_->setAlign(TextAlign::Left);
    nameInput_->setMaxChars(kMostChars);
    friends_ = place<CustomComboBox>(*this, 204, 94);
    friends_->setMyStyle(2);
    friends_->setName("friends");
    friends_->setWidth(112);
    friends_->addEventListener(Control::CHANGE, this, &FindFavorView::onChoice);
    placeLoveButton(*this, "love_confirm_btn", 60, 146, {this, &FindFavorView::confirm});
    placeLoveButton(*this, "love_cancel_btn", 180, 146, {this, [this] { setIsPop(false); }});
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_FRIEND, this,
                                                &FindFavorView::setFriendBox);
    // Fills the list with the friends known now, without waiting for the next update event.
    setFriendBox();
}

void FindFavorView::setFriendBox() {
    friends_->removeAll();
    // The heading takes index 0 and doubles as the "nothing chosen" entry that onChoice skips.
    friends_->addItem({kHeading, std::string(kHeading)});
    for (const FriendVo& each : FriendModel::getInstance().friendList()) {
        // An online friend with an intimacy of 15999 is offered as a favourite but not as a given
        // lover; at 16000 both modes list the friend.
        if (each.online == 1 && (!isGivenLover() || each.intimacy >= kLoverIntimacy)) {
            friends_->addItem({each.name, each.name});
        }
    }
    // Goes back to the heading, which onChoice ignores, so a name already in the input field
    // survives a refill.
    friends_->setSelectedIndex(0);
}

void FindFavorView::onChoice() {
    const ListItem* chosen = friends_->selectedItem();
    if (chosen == nullptr || chosen->label == kHeading) {
        return;
    }
    nameInput_->setText(chosen->as<std::string>());
}

void FindFavorView::confirm() {
    const std::string name = nameInput_->text();
    if (name.empty()) {
        return;
    }
    if (isGivenLover()) {
        bus().dispatchEvent(EventName::LOVE_SEND_DATE_INVITE, {.type = kGivenLoverKind, .name = name});
        setIsPop(false);
    } else if (RoleManager::getInstance().roleInfo->glod() >= kFavouriteCost) {
        bus().dispatchEvent(EventName::LOVE_SEND_DATE_INVITE, {.type = kFavouriteKind, .name = name});
        setIsPop(false);
    } else {
        toast(kNoGold);
    }
}

void FindFavorView::dispose() {
    // This listener sits on the shared model and not on a child, so removing the children would
    // not end it.
    FriendModel::getInstance().removeEventListeners(this);
    if (friends_) {
        friends_->removeEventListeners(this);
        friends_->removeAll();
    }
    removeChildren();
    LoveView::dispose();
}

} // namespace korivan
