/*
 * Keeps the fight's lines as HTML and rebuilds the whole field from them at each addition, so
 * callers must escape plain text themselves.
 */
#include "game/mounts/view/BeastFightingSystemMessage.hpp"

#include "display/text/TextField.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

BeastFightingSystemMessage::BeastFightingSystemMessage(double width, double height) {
    setName("fightMessages");
    field_ = addHtmlLabel(
        *this, "", {.width = width, .size = 13, .align = TextAlign::Center, .wrap = true, .leading = 5});
    // A fixed size makes long text scroll where the field would otherwise grow.
    field_->setAutoSize(TextFieldAutoSize::NONE);
    field_->setSize(width, height);
}

void BeastFightingSystemMessage::addMsg(std::string_view html) {
    lines_.emplace_back(html);
    show();
}

void BeastFightingSystemMessage::clean() {
    lines_.clear();
    field_->setHtmlText("");
}

void BeastFightingSystemMessage::show() {
    std::string html;
    for (const std::string& line : lines_) {
        html += line + "<br>";
    }
    field_->setHtmlText(html);
    // Read after the new text is set, since the last scroll position depends on it.
    field_->setScrollV(field_->maxScrollV());
}

} // namespace korivan
