#include "game/shell/tips/TipHelps.hpp"

#include "game/shell/tips/TipsCanvas.hpp"

namespace korivan {
namespace {

constexpr double kPictureSide = 35;
constexpr Point kOffsetFromTouch{47, 5};

void closeOpenTip() {
    if (TipsCanvas* const canvas = TipsCanvas::existing()) {
        canvas->cancelTip();
    }
}

} // namespace

void TipHelps::setToolTips(const Ref<InteractiveObject>& target, const std::string& text,
                           const Ref<DisplayObject>& picture) {
    if (!target) {
        return;
    }
    target_ = target;
    text_ = text;
    picture_ = picture;
    if (picture) {
        picture->setWidth(kPictureSide);
        picture->setHeight(kPictureSide);
    }
    if (text.empty()) {
        unhook();
    } else {
        playTips();
    }
}

void TipHelps::setTips(const std::optional<std::string>& text, const std::optional<std::string>& secondText,
                       const Ref<DisplayObject>& picture, const Ref<DisplayObject>& secondPicture) {
    text_ = text.value_or(text_);
    if (secondText) {
        secondText_ = secondText;
    }
    if (picture) {
        picture_ = picture;
    }
    if (secondPicture) {
        secondPicture_ = secondPicture;
        secondPicturePlace_ = secondPicture->position();
    } else if (secondPicture_) {
        secondPicture_->move(secondPicturePlace_);
    }
    if (isArmed_) {
        show();
    }
}

void TipHelps::playTips() {
    if (target_) {
        target_->addEventListener(MouseEvent::CLICK, Listener<MouseEvent>(this, &TipHelps::onTap).retained());
    }
}

void TipHelps::stopToolTips() {
    closeOpenTip();
    unhook();
}

void TipHelps::clearFunction() {
    if (target_) {
        isArmed_ = false;
        closeOpenTip();
    }
}

void TipHelps::dispose() {
    // The target may be the last owner.
    const Ref<TipHelps> self = this;
    stopToolTips();
    text_.clear();
    target_.reset();
}

void TipHelps::onTap() {
    isArmed_ = true;
    show();
}

void TipHelps::show() {
    if (const Ref<InteractiveObject> target = target_.lock()) {
        const Point wanted =
            target->localToGlobal(Point(target->mouseX(), target->mouseY()) + kOffsetFromTouch);
        TipsCanvas::getInstance().displayTip(wanted.x, wanted.y, text_, secondText_, picture_,
                                             secondPicture_);
    }
}

void TipHelps::unhook() {
    if (target_) {
        target_->removeEventListener(MouseEvent::CLICK, this, &TipHelps::onTap);
    }
}

} // namespace korivan
