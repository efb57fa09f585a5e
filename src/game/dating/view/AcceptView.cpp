/*
 * Builds the window where one of two gifts is picked for the accepted partner, and sends the
 * decisions over the event bus. setvo stores the partner in vo_; sending a gift, giving up and
 * chatting dispatch nothing while it is empty. Links in the message and in the gift lines all
 * arrive at onLink, which sorts them by their text. Hiding through setIsPop only asks a question,
 * and confirming that leads through giveUp to closeWindow.
 */
#include "game/dating/view/AcceptView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/chat/events.hpp"
#include "game/dating/events.hpp"
#include "game/dating/view/LovePlayerMenu.hpp"
#include "game/dating/view/loveWindowParts.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr char kGiveUpQuestion[] = "放弃约会将会错过这次缘分，并且不可获得奖励，您确定要放弃吗？";
constexpr char kNoGift[] = "请选择一个要赠送的礼物！";

// The link text does three jobs: it is the event text of the anchor, the name of the check box
// and, with "Text" added, the name of the label.
struct GiftLine {
    const char* link;
    const char* name;
    const char* price;
};

constexpr GiftLine kGifts[] = {{"gift1", "鸳鸯镯", "消耗2万铜币，双方获得正常经验奖励"},
                               {"gift2", "天使之泪", "消耗15元宝，双方获得双倍经验奖励"}};

} // namespace

AcceptView::AcceptView() : LoveView("middle_love_bg") {
    setName("loveAcceptView");
    menu_ = make<LovePlayerMenu>(*this, LovePlayerMenu::kDateTexts);
    message_ = addHtmlLabel(
        *this, "",
        {.x = 24, .y = 36, .width = 332, .size = 14, .wrap = true, .leading = 4, .name = "message"},
        {this, &AcceptView::onLink});
    showMessage("");
    for (int i = 0; i < 2; ++i) {
        const double y = 148 + i * 30;
        // Array indices start at 0, while pick and the gift type in the event start at 1, hence i
        // + 1.
        gifts_[i] = addCheckBox(*this, "", {40, y}, {this, [this, i] { pick(i + 1); }});
        gifts_[i]->setStyle(6);
        gifts_[i]->setName(kGifts[i].link);
        addHtmlLabel(*this,
                     fmt::format("<a href='event:{}'><font color='#ffff00'><u>{}</u></font></a>{}",
                                 kGifts[i].link, kGifts[i].name, kGifts[i].price),
                     {.x = 66, .y = y, .size = 14, .name = std::string(kGifts[i].link) + "Text"},
                     {this, &AcceptView::onLink});
    }
    placeLoveButton(*this, "love_send_btn", 30, 214, {this, &AcceptView::sendGift});
    placeLoveButton(*this, "love_give_up_btn", 140, 214, {this, &AcceptView::askToGiveUp});
    placeLoveButton(*this, "love_chat_btn", 250, 214, {this, &AcceptView::chat});
}

void AcceptView::showMessage(const std::string& nameLink) {
    message_->setHtmlText(fmt::format(
        "{}非常愿意与您约会，请在天涯海角   {}   处耐心等待对方的来到。先挑选一个好的约会地点再赠送礼物吧！"
        "送完礼物后才会开启鲜花效果，这漫天花雨将见证你们的浪漫时光！鲜花效果持续2分钟，"
        "双方在天涯海角内两人每隔15秒可获得一次经验！",
        nameLink, matchmakerLink()));
}

void AcceptView::setvo(const SCMD30805& answer) {
    vo_ = LoverVo{.id = answer.b_id, .name = answer.c_name, .career = answer.d_career, .sex = answer.e_sex};
    showMessage(lovePlayerLink(vo_->id, vo_->name, vo_->career, vo_->sex, true));
    for (const Ref<CustomCheckBox>& gift : gifts_) {
        gift->setSelected(false);
    }
}

// Hiding a window that is already hidden does nothing, so the question is not raised for it.
void AcceptView::setIsPop(bool shown) {
    if (shown) {
        LoveView::setIsPop(true);
    } else if (isPop()) {
        askToGiveUp();
    }
}

void AcceptView::pick(int gift) {
    const Ref<CustomCheckBox>& chosen = gifts_[gift - 1];
    if (chosen->selected()) {
        // The index 2 - gift is the other box: gift 1 sits at index 0 and clears index 1, gift 2
        // sits at 1 and clears 0. Unticking clears nothing else, so both boxes can end up empty.
        gifts_[2 - gift]->setSelected(false);
    }
}

void AcceptView::sendGift() {
    int type = 0;
    if (gifts_[0]->selected()) {
        type = 1;
    } else if (gifts_[1]->selected()) {
        type = 2;
    }
    // Type 0 means that neither box is ticked, which is also the state setvo leaves behind.
    if (type == 0) {
        toast(kNoGift);
        return;
    }
    if (vo_) {
        bus().dispatchEvent(EventName::LOVE_SEND_GIFT, {.id = vo_->id, .type = type});
    }
}

void AcceptView::askToGiveUp() {
    Alert::show(kGiveUpQuestion, "", Alert::kQuestion, {this, &AcceptView::giveUp});
}

void AcceptView::giveUp() {
    if (vo_) {
        bus().dispatchEvent(EventName::LOVE_GIVE_UP_INVITE, vo_->id);
    }
    // Calls closeWindow and not setIsPop(false), which would raise the same question again.
    closeWindow();
}

void AcceptView::chat() {
    if (vo_) {
        bus().dispatchEvent(
            ChatEvent::CREATE_PRIVATE_CHAT,
            {.id = vo_->id, .name = vo_->name, .career = vo_->career, .sex = vo_->sex, .autoInput = true});
    }
}

void AcceptView::onLink(const TextEvent& link) {
    if (link.text == kMatchmakerLink) {
        walkToMatchmaker(false);
    } else if (link.text == kGifts[0].link || link.text == kGifts[1].link) {
        const int gift = link.text == kGifts[0].link ? 1 : 2;
        gifts_[gift - 1]->setSelected(!gifts_[gift - 1]->selected());
        // pick must follow the toggle, because it reads the new state of the box to decide whether
        // the other one is cleared.
        pick(gift);
    } else {
        // Whatever is neither the matchmaker nor a gift is taken for the player link and handed to
        // the menu.
        menu_->open(link.text);
    }
}

void AcceptView::dispose() {
    if (menu_) {
        menu_->dispose();
    }
    vo_.reset();
    removeChildren();
    LoveView::dispose();
}

} // namespace korivan
