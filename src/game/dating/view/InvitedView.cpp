/*
 * Shows an invitation to a date and sends back the answer. setvo keeps the invitation and puts the
 * sender's name into the message as a link; a click on that name opens the player menu, while the
 * matchmaker link starts the walk there. Yes and no go out as the same event, told apart by its
 * type. The refusal is tied to hiding through setIsPop, so it matters which way the window is
 * hidden.
 */
#include "game/dating/view/InvitedView.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/dating/events.hpp"
#include "game/dating/view/LovePlayerMenu.hpp"
#include "game/dating/view/loveWindowParts.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr char kPlaceholder[] = "我我我我我";
constexpr int kAccept = 1;
constexpr int kRefuse = 2;

} // namespace

InvitedView::InvitedView() : LoveView("small_love_bg") {
    setName("loveInvitedView");
    menu_ = make<LovePlayerMenu>(*this, LovePlayerMenu::kDateTexts);
    message_ = addHtmlLabel(
        *this, "",
        {.x = 24, .y = 40, .width = 292, .size = 14, .wrap = true, .leading = 8, .name = "message"},
        {this, &InvitedView::onLink});
    showMessage(text::escapeMarkup(kPlaceholder));
    placeLoveButton(*this, "love_i_like_btn", 70, 150, {this, &InvitedView::accept});
    // The button just hides the window; setIsPop sends the refusal on the way.
    placeLoveButton(*this, "love_refuse_btn", 190, 150, {this, [this] { setIsPop(false); }});
}

void InvitedView::showMessage(const std::string& nameLink) {
    message_->setHtmlText(fmt::format("{}邀请您前往“水月洞天”NPC   {}   附近共同完成仙侣情缘任务，您愿意吗？"
                                      "选择【我愿意】后，将自动寻路至夏苏湘处，见到您的有缘人！",
                                      nameLink, matchmakerLink()));
}

void InvitedView::setvo(const SCMD30804& invitation) {
    vo_ = LoverVo{.id = invitation.a_id,
                  .name = invitation.b_name,
                  .career = invitation.c_career,
                  .sex = invitation.d_sex,
                  .type = invitation.e_type};
    showMessage(lovePlayerLink(vo_->id, vo_->name, vo_->career, vo_->sex, true));
}

// The refusal goes out before the base class hides the window. Before setvo has been called there
// is nobody to answer, so hiding sends nothing.
void InvitedView::setIsPop(bool shown) {
    if (!shown && vo_) {
        bus().dispatchEvent(EventName::LOVE_ACCEPT_INVITE,
                            {.type = kRefuse, .id = vo_->id, .typeCost = vo_->type});
    }
    LoveView::setIsPop(shown);
}

void InvitedView::accept() {
    if (vo_) {
        bus().dispatchEvent(EventName::LOVE_ACCEPT_INVITE,
                            {.type = kAccept, .id = vo_->id, .typeCost = vo_->type});
    }
    walkToMatchmaker(true);
    // Not setIsPop(false), which would send a refusal right after the acceptance.
    closeWindow();
}

void InvitedView::onLink(const TextEvent& link) {
    if (link.text == kMatchmakerLink) {
        walkToMatchmaker(true);
    } else {
        menu_->open(link.text);
    }
}

void InvitedView::dispose() {
    if (menu_) {
        menu_->dispose();
    }
    // With the invitation gone, a later setIsPop(false) sends no refusal.
    vo_.reset();
    removeChildren();
    LoveView::dispose();
}

} // namespace korivan
