/*
 * Keeps a copy of all announcements and rebuilds one markup label whenever the tab or the list
 * changes, so the two may be set in either order.
 */
#include "game/daily/view/AffichePage.hpp"

#include "base/text.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

AffichePage::AffichePage() {
    text_ = addHtmlLabel(*this, "", {.x = 10, .y = 6, .width = kWidth - 20, .wrap = true, .leading = 6});
    text_->setName("afficheText");
    show();
}

void AffichePage::setContent(int content) {
    content_ = content;
    show();
}

void AffichePage::setAffiches(const SCMD34002& affiches) {
    affiches_ = affiches.a_affiches;
    show();
}

double AffichePage::height() const {
    // Counts the space above the text and 10 below it: with the field at 6, a text 100 high gives
    // 116.
    return text_->y() + text_->textHeight() + 10;
}

void AffichePage::show() {
    std::string html;
    for (const AfficheNode& node : affiches_) {
        if (node.a_tab == content_) {
            // The title is escaped as plain text, while the body goes in unchanged because it is
            // already markup.
            html += "<font color='#FFCC33' size='18'><b>" + text::escapeMarkup(node.b_title) +
                    "</b></font>\n" + node.c_text + "\n\n";
        }
    }
    text_->setHtmlText(html.empty() ? "<font color='#AAAAAA'>暂无公告</font>" : html);
}

} // namespace korivan
