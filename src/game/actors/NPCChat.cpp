/*
 * Shows a text on a stretched background and takes itself off its parent after `delay`. Setting a
 * text fits the background and starts the timer; when the timer runs out, or hush() is called, the
 * bubble is removed and its text cleared. The bubble itself remains usable, so its owner can set
 * the next text and attach it again.
 */
#include "game/actors/NPCChat.hpp"

#include "game/chat/FaceText.hpp"
#include "ui/Reflection.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kTextWidth = 165;
constexpr Point kTextPlace{11, 8};
/// The margins round the text, and the tail.
constexpr double kExtraHeight = 34;
/// The background's foot, which keeps its size: the body ends 18 above it, and the tail, x 79 to 93,
/// reaches down to 3 above it. Each has the stroke's width round it.
constexpr double kFoot = 17;
constexpr double kTailLeft = 78;
constexpr double kTailRight = 94;
constexpr double kTailEnd = 2;

} // namespace

NPCChat::NPCChat(std::uint32_t color)
    : color_(color), background_(Reflection::createInstance("chatBG")), text_(makeFaceText(kTextWidth)) {
    if (background_) {
        addChild(background_);
    }
    // The text's height can change when it is converted, after setHtmlText() has fitted the
    // background, so it is fitted again.
    text_->addEventListener(FaceText::CONVERTED, this, &NPCChat::fitBackground);
    text_->move(kTextPlace);
    addChild(text_);
}

void NPCChat::setHtmlText(const std::string& html) {
    // There is no text field after dispose().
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
        // A text 30 high gives a background of 64: 8 above the text and 26 below it, which takes
        // in the foot.
        background_->setHeight(text_->height() + kExtraHeight);
    }
}

std::vector<Rect> NPCChat::drawnArea() const {
    if (!background_ || !isOnStage()) {
        return {};
    }
    const Rect box = background_->getBounds(*this);
    if (box.isEmpty()) {
        return {};
    }
    // Both corners are converted and then put in order, so width and height stay positive even if
    // the bubble is drawn mirrored.
    const auto onStage = [this](const Rect& local) {
        const Point from = localToGlobal({local.x, local.y});
        const Point to = localToGlobal({local.right(), local.bottom()});
        return Rect{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                    std::abs(to.y - from.y)};
    };
    // Cutting to the box keeps the sizes from going negative. A box of 187 by 64 at the origin
    // gives a body 47 high and a tail from x 78 to 94 and y 47 to 62.
    const double foot = std::min(kFoot, box.height);
    const double left = std::min(kTailLeft, box.width);
    const double right = std::min(kTailRight, box.width);
    return {onStage({box.x, box.y, box.width, box.height - foot}),
            onStage({box.x + left, box.bottom() - foot, right - left, std::max(foot - kTailEnd, 0.0)})};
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
    // Cancelled before the text goes, since hide() uses text_ without a check.
    hiding_.cancel();
    removeChildren();
    removeFromParent();
    if (text_) {
        text_->dispose();
    }
    text_.reset();
}

} // namespace korivan
