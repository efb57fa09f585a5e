#include "game/actors/NPCChat.hpp"

#include "game/actors/actorLabels.hpp"
#include "ui/Reflection.hpp"


namespace korivan {
namespace {

constexpr double kTextWidth = 165;
constexpr Point kTextPlace{11, 8};
/// The margins round the text, and the tail.
constexpr double kExtraHeight = 34;

} // namespace

// TODO(chat): make `text_` a `FaceTextField(kTextWidth, false, false)`, so that emotes and item links show:
// `appendChatText(html)` and `setColor(color_)` in `setHtmlText`, `clear()` in `hide`, `dispose()` in `dispose`.
NPCChat::NPCChat(std::uint32_t color)
    : color_(color), background_(Reflection::createInstance("chatBG")),
      text_(makeActorLabel({.size = 16, .leading = 4, .letterSpacing = 1})) {
    if (background_) {
        addChild(background_);
    }
    text_->setWordWrap(true);
    text_->setWidth(kTextWidth - 15);
    text_->move(kTextPlace);
    addChild(text_);
}

void NPCChat::setHtmlText(const std::string& html) {
    if (!text_) {
        return;
    }
    text_->setHtmlText(html);
    text_->setTextColor(color_);
    if (background_) {
        background_->setHeight(text_->height() + kExtraHeight);
    }
    hiding_.start(delay, {this, &NPCChat::hide});
}

void NPCChat::hide() {
    removeFromParent();
    text_->setText("");
}

void NPCChat::dispose() {
    const Ref<NPCChat> alive(this);
    hiding_.cancel();
    removeChildren();
    removeFromParent();
    text_.reset();
}

} // namespace korivan
