/*
 * Lets the player pick a friend from a combo box, shows a head that fits the friend's career and
 * sex, and passes the chosen name on as an event. Each list entry carries a RollBookFriend; choose
 * copies it into the view's fields, and call reads only those fields. The list is filled by
 * updateFriendList, which works only while isPop_ is true, so the window has to be marked as shown
 * before a refill has any effect.
 */
#include "game/festivals/view/valentine/RollBookView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/arena/ArenaManager.hpp"
#include "game/festivals/events.hpp"
#include "game/friends/FriendModel.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/Control.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

/// Who an entry of the list names.
struct RollBookFriend {
    // The default zeros mean that sex and career are unknown; choose shows no head for them.
    std::string playerName;
    int playerSex = 0;
    int playerCarrer = 0;
};

constexpr int kCallButtonStyle = 12;

} // namespace

RollBookView::RollBookView() {
    setName("rollBookView");
    const auto body = placeSymbol<Sprite>(*this, "rollbackcard");
    const auto banner = body->child("topBanner");
    banner->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { startDrag(); });
    banner->addEventListener(MouseEvent::MOUSE_UP, this, [this] { stopDrag(); });
    setCloseButton(body->child("closeBtn"));
    onTap(closeButton(), {this, [this] { setIsPop(false); }});
    const auto description = body->child<TextField>("desTxt");
    description->setSelectable(false);
    description->setWordWrap(true);
    description->setText("   点名后,对方将会接受1个点名任务,完成后点名双方都可获得任务奖励,奖励由邮件发送。");
    head_ = body->child<MovieClip>("playerHead");
    // Stopped and hidden until choose has picked a frame, so the clip does not run through its
    // heads.
    head_->stop();
    head_->setVisible(false);

    list_ = place<CustomComboBox>(*this, 30, 150);
    list_->setName("rollBookFriends");
    list_->setSize(160, 26);
    list_->addEventListener(Control::CHANGE, this, &RollBookView::choose);
    addButton(*this, "点名",
              {.x = 200, .y = 146, .width = 70, .height = 34, .style = kCallButtonStyle, .name = "rollCall"},
              {this, &RollBookView::call});

    // Friend updates also arrive while the window is hidden; updateFriendList drops those itself.
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_FRIEND, this,
                                                &RollBookView::updateFriendList);
    GameDispatcher::getInstance().addEventListener(EventName::SCREENSIZE_CHANGE, this, &RollBookView::centre);
    centre();
}

RollBookView::~RollBookView() = default;

void RollBookView::centre() {
    move((StageProxy::width() - width()) / 2, (StageProxy::height() - height()) / 2);
}

// Does not fill the list. Whoever opens the window calls updateFriendList afterwards, or the list
// waits for the next friend update.
void RollBookView::setIsPop(bool shown) {
    isPop_ = shown;
    if (shown) {
        // An already displayed window is not added again, so its place among the top layer's
        // children stays the same.
        if (!parent()) {
            LayerManager::topLayer()->addChild(this);
        }
    } else {
        removeFromParent();
    }
}

void RollBookView::updateFriendList() {
    if (!isPop_) {
        return;
    }
    // Emptied first, since every refill adds the whole friend list and would otherwise double the
    // entries.
    list_->removeAll();
    // The header carries a RollBookFriend too, because choose reads that type from whichever entry
    // is selected.
    list_->addItem(
        {.label = std::string(kHeader), .data = RollBookFriend{.playerName = std::string(kHeader)}});
    for (const FriendVo& friendVo : FriendModel::getInstance().friendList()) {
        list_->addItem({.label = friendVo.name,
                        .data = RollBookFriend{.playerName = friendVo.name,
                                               .playerSex = friendVo.sex,
                                               .playerCarrer = friendVo.professional}});
    }
}

void RollBookView::choose() {
    const ListItem* item = list_->selectedItem();
    // With nothing selected, the earlier choice and its head stay.
    if (item == nullptr) {
        return;
    }
    const auto& chosen = item->as<RollBookFriend>();
    _friendName = chosen.playerName;
    _friendSex = chosen.playerSex;
    _friendCarrer = chosen.playerCarrer;
    // The header can be selected like a friend, so it is told apart by its text.
    const bool isFriend = !chosen.playerName.empty() && chosen.playerName != kHeader;
    // The head's frame is worked out from both numbers, so a friend with either at 0 gets no head
    // but can still be called.
    if (isFriend && _friendCarrer != 0 && _friendSex != 0) {
        head_->gotoAndStop(ArenaManager::getPlayerImageType(_friendCarrer, _friendSex));
        head_->setVisible(true);
    } else {
        head_->setVisible(false);
    }
}

// Refuses three cases alike: no choice made yet, an empty name, and the header. Otherwise it only
// announces the name; the window stays open and sends nothing itself.
void RollBookView::call() {
    if (!_friendName || _friendName->empty() || *_friendName == kHeader) {
        toast("请先选择您要点名的在线好友");
        return;
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::CHOSED_PLAYER_IN_ROLLBOOKCARD, *_friendName);
}

} // namespace korivan
