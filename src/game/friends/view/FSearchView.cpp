/*
 * Looks a player up by name and offers to befriend or blacklist the one found. search sends the
 * trimmed name out as an event of this window; the answer comes in through setProperty, which
 * fills six fields or shows the not-found line. lastResult_ holds the answer that the two buttons
 * work on, and while it is empty they do nothing. Their requests go through dispatcher instead,
 * and closing the window clears the result.
 */
#include "game/friends/view/FSearchView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/events.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 330;
constexpr double kHeight = 250;
constexpr int kNameChars = 8;
constexpr int kLastCareer = 5;
constexpr int kLastRealm = 3;
constexpr const char* kCaptions[] = {"名称：", "等级：", "职业：", "性别：", "阵营：", "帮派："};
constexpr const char* kValueNames[] = {"name", "level", "career", "sex", "camp", "guild"};

} // namespace

FSearchView::FSearchView() {
    setName("searchWindow");
    setSize(kWidth, kHeight);
    setImageTitle("searchfriend_title");
    placeSymbol(*this, "roleName_title", 20, 18);
    placeSymbol(*this, "inputBg", 100, 14, 130, 28);
    txtName = place<CustomTextInput>(*this, 100, 14, 5);
    txtName->setName("txtName");
    txtName->setSize(130, 28);
    txtName->setMaxChars(kNameChars);
    // A little smaller than the input's own size, so the prompt keeps clear of the field's edges.
    txtName->setTextFormat({.size = 16, .color = 0xFFFFFF, .align = TextAlign::Center});
    txtName->setText(kPrompt);
    // The prompt is real text in the field, so it is swapped out on focus and put back when the
    // field is left empty.
    txtName->addEventListener(FocusEvent::FOCUS_IN, this, [this] {
        if (txtName->text() == kPrompt) {
            txtName->setText("");
        }
    });
    txtName->addEventListener(FocusEvent::FOCUS_OUT, this, [this] {
        if (txtName->text().empty()) {
            txtName->setText(kPrompt);
        }
    });
    addButton(*this, "查找", {.x = 240, .y = 10, .width = 70, .height = 34, .name = "find"},
              {this, &FSearchView::search});

    placeSymbol(*this, "text_bg", 16, 54, kWidth - 32, 120);
    for (int index = 0; index < 6; ++index) {
        // Two columns of three: index 3 lands at x = 28 + 146 = 174 and y = 64 + 36 = 100.
        const double x = 28 + (index % 2) * 146;
        const double y = 64 + (index / 2) * 36;
        captions_.at(index) = addLabel(*this, kCaptions[index], {.x = x, .y = y, .color = 0xFFE9A0});
        values_.at(index) =
            addLabel(*this, "", {.x = x + 52, .y = y, .width = 92, .name = kValueNames[index]});
    }
    notFound_ = addLabel(*this, "用户不存在或对方已下线",
                         {.x = 16,
                          .y = 102,
                          .width = kWidth - 32,
                          .color = 0xFF6040,
                          .align = TextAlign::Center,
                          .name = "notFound"});
    addButton(*this, "添加好友", {.x = 60, .y = 188, .width = 96, .name = "addFriend"},
              {this, &FSearchView::addFriend});
    addButton(*this, "黑名单", {.x = 176, .y = 188, .width = 96, .name = "addBlack"},
              {this, &FSearchView::addBlack});
    addEventListener(CLOSE_CONTAINER, this, &FSearchView::clearResult);
    // Runs last, since it touches the input, the rows and the not-found line made above.
    clearResult();
}

void FSearchView::search() {
    const std::string name = text::trim(txtName->text());
    // The prompt counts as no name, and so does a name of blanks only.
    if (name.empty() || txtName->text() == kPrompt) {
        raiseSystemMessage("请输入玩家名称！");
        return;
    }
    dispatchEvent(EventName::FRIEND_SEARCH, name);
}

void FSearchView::setProperty(const SCMD14010& reply) {
    if (reply.a_result != SCMD14010::kFound) {
        // An earlier find is dropped, so that the buttons can't act on a player who is no longer
        // shown.
        lastResult_.reset();
        showRows(false);
        notFound_->setVisible(true);
        return;
    }
    lastResult_ = reply;
    txtName->setText(reply.f_name);
    const int career = reply.d_professional;
    const int realm = reply.h_horde;
    // The values stand in the order of kCaptions and kValueNames. A career outside 1 to 5 or a
    // realm outside 1 to 3 leaves its field blank, and a sex other than 1 reads as female.
    const std::array<std::string, 6> values{
        reply.f_name,
        number::toText(static_cast<int>(reply.b_level)),
        career >= 1 && career <= kLastCareer ? RoleManager::careerName(career) : "",
        reply.c_sex == 1 ? "男" : "女",
        realm >= 1 && realm <= kLastRealm ? RoleManager::realmName(realm) : "",
        reply.e_gangName};
    for (int index = 0; index < 6; ++index) {
        values_.at(index)->setText(values.at(index));
    }
    showRows(true);
    notFound_->setVisible(false);
}

void FSearchView::addFriend() {
    if (!lastResult_) {
        return;
    }
    const int id = lastResult_->b_id;
    if (FriendModel::getInstance().hasFriend(id)) {
        raiseSystemMessage("已存在好友名单中！");
    } else if (id == ownRole().id) {
        raiseSystemMessage("不能把自己加为好友！");
    } else {
        dispatcher.dispatchEvent(EventName::FRIEND_ADD_FRIEND, {id, "", CCMD14001::kFromName});
        // openWindow flips the current state, so from the open window it closes it; the two
        // refusals above leave the window up for another try.
        openWindow();
    }
}

void FSearchView::addBlack() {
    if (lastResult_) {
        dispatcher.dispatchEvent(EventName::FRIEND_ADD_BLACK, lastResult_->b_id);
        openWindow();
    }
}

void FSearchView::clearResult() {
    lastResult_.reset();
    txtName->setText(kPrompt);
    showRows(false);
    notFound_->setVisible(false);
}

// The rows have to be hidden while the not-found line shows: its y of 102 meets the second row's
// 100.
void FSearchView::showRows(bool shown) {
    for (int index = 0; index < 6; ++index) {
        captions_.at(index)->setVisible(shown);
        values_.at(index)->setVisible(shown);
    }
}

} // namespace korivan
