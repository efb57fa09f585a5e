/*
 * Takes the name of a partner, typed or picked from a box of suitable friends, and sends a
 * proposal after a question. The box is only a way to fill the name field: chooseFriend copies its
 * entry there, and propose reads the field alone. The box is filled on construction and again
 * whenever the friend model announces a change.
 */
#include "game/marriage/view/StartMarryView.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/marriage/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "net/send.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <cstdint>

namespace korivan {
namespace {

constexpr std::string_view kHeading = "好友列表";
constexpr int kLongestName = 10;
constexpr int kOnline = 1;

} // namespace

StartMarryView::StartMarryView() : skin_(placeSymbol<Sprite>(*this, "StartMarryBG")) {
    setName("startMarryView");
    addHtmlLabel(
        *this,
        "提亲对象必须是亲密度<font color='#FF0000'>9000</font>或以上的好友哦！赶紧向您心仪的她提亲吧！",
        {.x = 22, .y = 50, .width = 316, .size = 14, .color = 0xFFFFFF, .wrap = true});
    _name = place<CustomTextInput>(*this, 70, 104);
    _name->setName("partnerName");
    _name->setAlign(TextAlign::Left);
    _name->setSize(130, 28);
    _name->setMaxChars(kLongestName);
    _friend = place<CustomComboBox>(*this, 214, 104, 2);
    _friend->setName("friendBox");
    _friend->setSize(120, 28);
    _friend->addEventListener(Control::CHANGE, this, &StartMarryView::chooseFriend);
    addLabel(*this, "提亲需要\n518720铜币", {.x = 230, .y = 166, .size = 14, .color = 0xFFFF00});
    // The update event only reports later changes, so the friends already known are put in here.
    setFriendBox();

    onTap(skin_->child("startBtn"), {this, &StartMarryView::propose});
    onTap(skin_->child("cancelBtn"), {this, [this] { setIsPop(false); }});
    setCloseButton(skin_->child("closeBtn"));
    onTap(closeButton(), {this, [this] { setIsPop(false); }});
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_FRIEND, this,
                                                &StartMarryView::setFriendBox);
}

void StartMarryView::setIsPop(bool shown) {
    if (!shown) {
        removeFromParent();
        return;
    }
    // Asking to show a window already on the stage neither centres it again nor adds it a second
    // time.
    if (!isPop()) {
        move((StageProxy::width() - skin_->width() * scaleX()) / 2,
             (StageProxy::height() - skin_->height() * scaleY()) / 2);
        LayerManager::windowLayer()->addChild(this);
    }
}

// Offers friends who are online, female and at kIntimacy or above; exactly kIntimacy is enough.
void StartMarryView::setFriendBox() {
    // The first entry is the heading, so the box is never empty and friends start at index 1.
    std::vector<ListItem> entries{{std::string(kHeading), std::string(kHeading)}};
    for (const FriendVo& friendVo : FriendModel::getInstance().friendList()) {
        if (friendVo.online == kOnline && friendVo.sex == PlayerBaseVo::kFemale &&
            friendVo.intimacy >= kIntimacy) {
            entries.push_back({friendVo.name, friendVo.name});
        }
    }
    _friend->setItems(std::move(entries));
    // Each rebuild falls back to the heading, while a name already in the field stays.
    _friend->setSelectedIndex(0);
}

void StartMarryView::chooseFriend() {
    const ListItem* const chosen = _friend->selectedItem();
    // Index 0 is the heading, which must not end up in the field as a name.
    if (chosen == nullptr || _friend->selectedIndex() == 0) {
        return;
    }
    _name->setText(chosen->as<std::string>());
}

void StartMarryView::propose() {
    RoleManager& roles = RoleManager::getInstance();
    // Both kinds of copper count towards the cost. Widening the first makes the sum 64-bit, so
    // 2,000,000,000 and 1,000,000,000 add up without overflowing an int.
    const std::int64_t copper = std::int64_t{roles.roleInfo->copper()} + roles.roleInfo->lockCopper();
    if (roles.roleBaseInfo->sex() == PlayerBaseVo::kFemale) {
        Message::show("女方是无法主动发起提亲的");
        return;
    }
    if (copper < kCost) {
        Message::show("您的铜币不足");
        return;
    }
    // A partner's name on the player's record means married.
    if (!roles.roleBaseInfo->peiou().empty()) {
        Message::show("您已经结婚了");
        return;
    }
    const std::string name = _name->text();
    if (name.empty()) {
        Message::show("请输入玩家的名字");
        return;
    }
    // The name is escaped for the question, which takes markup, but the request carries it as
    // typed. It is captured by value, so later edits to the field do not change whom the proposal
    // goes to.
    Alert::show(StringTool::changeTxt("您确定要向{0}提亲吗？", text::escapeMarkup(name)), "温馨提示",
                Alert::kQuestion, {this, [name] { send(48000, CCMD48000{.a_name = name}); }}, {}, "确定",
                "取消");
}

} // namespace korivan
