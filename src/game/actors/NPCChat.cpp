#include "game/actors/NPCChat.hpp"

#include "game/chat/FaceText.hpp"
#include "ui/Reflection.hpp"

namespace korivan {
namespace {

constexpr double kTextWidth = 165;
constexpr Point kTextPlace{11, 8};
/// The margins round the text, and the tail.
constexpr double kExtraHeight = 34;

} // namespace

NPCChat::NPCChat(std::uint32_t color)
    : color_(color), background_(Reflection::createInstance("chatBG")), text_(makeFaceText(kTextWidth)) {
    if (background_) {
        addChild(background_);
    }
    text_->addEventListener(FaceText::CONVERTED, this, &NPCChat::fitBackground);
    text_->move(kTextPlace);
    addChild(text_);
}

void NPCChat::setHtmlText(const std::string& html) {
    if (!text_) {
        return;
    }
    text_->appendChatText(html);
    text_->setColor(color_);
    fitBackground();
    hiding_.start(delay, {this, &NPCChat::hide});
}

void NPCChat::fitBackground() {
    if (background_) {
        background_->setHeight(text_->height() + kExtraHeight);
    }
}

void NPCChat::hush() {
    hiding_.cancel();
    hide();
}

void NPCChat::hide() {
    removeFromParent();
    text_->clear();
}

void NPCChat::dispose() {
    const Ref<NPCChat> alive(this);
    hiding_.cancel();
    removeChildren();
    removeFromParent();
    if (text_) {
        text_->dispose();
    }
    text_.reset();
}

} // namespace korivan
