/*
 * Builds the window that explains the bless bottle, shows the experience and spirit stored in it
 * and sends the claim when its button is tapped. The constructor keeps two of the widgets, so that
 * the setters can change the stored amounts and the button's state later, and dispose lets go of
 * both.
 */
#include "game/friends/view/FBlessBottleView.hpp"

#include "core/StringTool.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <string>

namespace korivan {
namespace {

constexpr double kWidth = 380;
constexpr double kHeight = 410;
constexpr const char* kIndent = "    ";

std::string helpText() {
    return std::string("<font color='#FFFF00' size='15'>") + std::string(17, ' ') +
           "见证友情的瓶子</font>\n" + kIndent +
           "1.角色38级之前每天可以获得30次好友祝福的机会，每次发起祝福会有额外的经验储存在祝福瓶中！\n" +
           kIndent +
           "2.角色从25级开始(含25级)每升3级，都会有20次被祝福的机会，在原有获得的经验和灵力的基础上，还会获得额外的奖励，额外奖励部分会储存在祝福瓶中！\n" +
           kIndent +
           "3.角色达到38级后祝福瓶将不能继续储存经验和灵力，此时可以点击下面的领取按钮，领取丰厚的经验和灵力奖励！";
}

/// A blue light enough to read on the dark background.
std::string storedText(int exp) {
    // Only the experience is passed in; the second figure is half of it, rounded down by the
    // shift: 1001 shows as 1001 and 500.
    return StringTool::changeTxt("<font color='#5AB4FF'>已储存经验：{0}\n已储存灵力：{1}</font>", exp,
                                 exp >> 1);
}

} // namespace

FBlessBottleView::FBlessBottleView() {
    setName("blessBottleWindow");
    setSize(kWidth, kHeight);
    setImageTitle("BlessBottleTitle");
    placeSymbol(*this, "commonBg1", 10, 10, kWidth - 20, kHeight - 62);
    addHtmlLabel(*this, helpText(),
                 {.x = 20, .y = 16, .width = kWidth - 40, .size = 14, .wrap = true, .leading = 4});
    stored_ =
        addHtmlLabel(*this, "已储存经验：1000\n已储存灵力：1000",
                     {.x = 20, .y = 250, .width = kWidth - 40, .wrap = true, .leading = 4, .name = "stored"});
    claim_ = addButton(*this, "领    取",
                       {.x = (kWidth - 96) / 2, .y = kHeight - 50, .width = 96, .name = "claim"},
                       {this, [] { send(14055); }});
    // The background reaches into the frame's corner: the close button comes back on top of it.
    setHasCloseBtn(true);
}

// Replaces the whole text, the constructor's sample figures included. After dispose stored_ is
// empty and the call does nothing.
void FBlessBottleView::setExpAndSprite(int exp) {
    if (stored_) {
        stored_->setHtmlText(storedText(exp));
    }
}

void FBlessBottleView::setBtnEnable(bool enabled) {
    if (claim_) {
        claim_->setEnabled(enabled);
    }
}

void FBlessBottleView::dispose() {
    PopContainer::dispose();
    // The listener goes first, as claim_ is the only handle this class keeps on the button.
    if (claim_) {
        claim_->removeEventListeners(this);
    }
    stored_.reset();
    claim_.reset();
}

} // namespace korivan
