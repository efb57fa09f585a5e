/*
 * Builds a small pop-up with one code input, a submit button, a cancel button and a link to the
 * newcomer-card web page. The constructor creates the children and then calls switchType, which
 * sets the texts for the newcomer card and can later turn the same window over to the other kind.
 * Submitting sends the typed text through the dispatcher without hiding the window, while hiding
 * it clears the input.
 */
#include "game/festivals/view/GiftCardView.hpp"

#include "core/ConfigManager.hpp"
#include "core/GlobalUtil.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/openWebPage.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 290;
constexpr double kHeight = 170;
constexpr int kInputStyle = 3;
constexpr double kInputWidth = 250;
constexpr double kInputHeight = 35;
constexpr std::string_view kPrompt = "请输入激活码";

} // namespace

GiftCardView::GiftCardView() {
    setName("giftCardView");
    setSize(kWidth, kHeight);
    prompt_ = addLabel(
        *this, kPrompt,
        {.x = (kWidth - 100) / 2, .y = 14, .width = 100, .color = 0xFFEE77, .align = TextAlign::Center});
    // Centred by the spare width: (290 - 250) / 2 gives x = 20.
    input_ = place<CustomTextInput>(*this, (kWidth - kInputWidth) / 2, 42, kInputStyle);
    input_->setName("giftCardInput");
    input_->setSize(kInputWidth, kInputHeight);
    input_->setRestrict("0-9a-zA-Z");
    input_->setMaxChars(kMostCharacters);
    input_->setTextFormat({.size = 16, .color = 0xFFFFFF, .align = TextAlign::Center, .leading = 3});
    addButton(*this, "确定", {.x = 40, .y = 90, .name = "giftCardSubmit"}, {this, &GiftCardView::submit});
    addButton(*this, "取消", {.x = 167, .y = 90, .name = "giftCardCancel"},
              {this, [this] { setIsPop(false); }});
    newcomerLink_ = addHtmlLabel(*this, "<u>没有新手卡的玩家请点击此处</u>",
                                 {.y = 136,
                                  .width = kWidth,
                                  .size = 14,
                                  .color = 0x66FF66,
                                  .align = TextAlign::Center,
                                  .name = "newcomerCardLink"});
    newcomerLink_->setSelectable(false);
    newcomerLink_->setMouseEnabled(true);
    onTap(newcomerLink_, {this, &GiftCardView::openNewcomerPage});
    // Writes to prompt_ and newcomerLink_, so it has to come after both are created.
    switchType(GREENHAND_CARD);
    setCenter();
}

// Defined here because the header only forward-declares the input and text field classes that the
// Ref members point to.
GiftCardView::~GiftCardView() = default;

// A switch leaves the typed code in place; only the title, the prompt and the link change.
void GiftCardView::switchType(std::string_view type) {
    if (type != ATIVITY_CARD && type != GREENHAND_CARD) {
        return;
    }
    const bool isNewcomerCard = type == GREENHAND_CARD;
    setImageTitle(isNewcomerCard ? "GiftCardViewTitle" : "GetGiftpack");
    prompt_->setText(kPrompt);
    newcomerLink_->setVisible(isNewcomerCard);
}

void GiftCardView::reset() {
    input_->setText("");
}

void GiftCardView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (!shown) {
        reset();
    }
}

// Sends the input as it stands, an empty one included.
void GiftCardView::submit() {
    GameDispatcher::getInstance().dispatchEvent(EventName::PRESENTS_SUBMIT, input_->text());
}

void GiftCardView::openNewcomerPage() {
    openNamedWebPage("newGuy", {}, "_blank");
}

} // namespace korivan
