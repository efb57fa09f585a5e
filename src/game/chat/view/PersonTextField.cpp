/*
 * A chat line is built from two stacked fields: a wrapped name row on top and a face-capable text
 * field under it. addMessage either fills both or, for a line flagged msg, puts the whole text in
 * the name row and hides the lower field. height() is worked out afresh from both fields, so a
 * holder that stacks these lines has to measure again after RESIZED.
 */
#include "game/chat/view/PersonTextField.hpp"

#include "base/text.hpp"
#include "game/chat/PersonModel.hpp"
#include "game/chat/chatMarkup.hpp"
#include "game/chat/view/FaceTextField.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <cmath>

namespace korivan {
namespace {

constexpr double kIndent = 15;
constexpr double kContentInset = 18;

} // namespace

PersonTextField::PersonTextField(double width)
    : width_(width),
      nameRow_(addLabel(*this, "", {.width = width, .size = 14, .wrap = true})),
      content_(place<FaceTextField>(*this, kIndent, 0, width - kContentInset, false, true)) {
    nameRow_->setMouseEnabled(true);
    // An item's link has four fields too, and must not be taken for a player's.
    content_->addEventListener(TextEvent::LINK, this, [](const TextEvent& link) { link.stopPropagation(); });
    // Converting faces happens inside the content field, so its notice is passed on under this
    // class's own event.
    content_->addEventListener(FaceTextField::CONVERTED, this, [this] { dispatchEvent(RESIZED); });
}

void PersonTextField::addMessage(const ChatInfo& line) {
    if (line.msg) {
        nameRow_->setHtmlText(chatMarkup::colored(line.nameColor, line.content));
        content_->setVisible(false);
        return;
    }
    std::string heading = chatMarkup::colored(
        line.nameColor, fmt::format("<u>{}</u>  [{}]", text::escapeMarkup(line.name), line.time));
    // The own name gets no link; a partner's name carries id, name, career and sex.
    if (line.id != ownRole().id) {
        heading = fmt::format("<a href='event:{}'>{}</a>",
                              chatMarkup::playerTarget({line.id, line.name, line.career, line.sex}), heading);
    }
    nameRow_->setHtmlText(heading);
    // The name row wraps, so its height is known only once the heading is set: 33.4 puts the text
    // at 34.
    content_->setY(std::ceil(nameRow_->height()));
    content_->appendChatText(chatMarkup::playerText(line.content));
}

void PersonTextField::playPersonal(bool on) {
    if (on) {
        content_->playFace();
    } else {
        content_->stopFace();
    }
}

double PersonTextField::height() const {
    return std::ceil(nameRow_->height()) + (content_->visible() ? std::ceil(content_->height()) : 0);
}

void PersonTextField::dispose() {
    nameRow_->setText("");
    content_->dispose();
    removeChildren();
}

} // namespace korivan
