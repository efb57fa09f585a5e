/*
 * Ties a tooltip's texts and pictures to a target and passes them to the shared canvas when the
 * target is tapped. A press notes how many windows have been opened, the click compares that count
 * and shows the tip, and a roll-out or removal from the stage closes it. The canvas is told who
 * shows the tip, so one tooltip's closing listeners leave another's tip alone.
 */
#include "game/shell/tips/TipHelps.hpp"

#include "game/shell/tips/TipsCanvas.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr double kPictureSide = 35;

// Closes whatever tip is open, even another owner's or one held by a menu, unlike `close`.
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
        // The canvas moves the picture itself when it lays out a tip, so the place it had when it
        // was given is put back.
        secondPicture_->move(secondPicturePlace_);
    }
    // A tip that is open takes the new texts at once; one that has gone shows them at the next tap.
    if (isArmed_ && TipsCanvas::getInstance().isShownBy(this)) {
        show();
    }
}

void TipHelps::playTips() {
    if (target_) {
        // This listener alone is retained, which is how the target keeps the tooltip alive;
        // `unhook` gives that up.
        target_->addEventListener(MouseEvent::CLICK, Listener<MouseEvent>(this, &TipHelps::onTap).retained());
        target_->addEventListener(MouseEvent::MOUSE_DOWN, this, &TipHelps::onPress);
        target_->addEventListener(MouseEvent::ROLL_OUT, this, &TipHelps::close);
        target_->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, &TipHelps::close);
    }
}

void TipHelps::stopToolTips() {
    closeOpenTip();
    unhook();
}

void TipHelps::clearFunction() {
    if (target_) {
        // The next tap sets this again, since the listeners stay.
        isArmed_ = false;
        closeOpenTip();
    }
}

void TipHelps::dispose() {
    // The target may be the last owner.
    const Ref<TipHelps> self = this;
    // This must come before the target is let go, because `unhook` needs it to remove the
    // listeners.
    stopToolTips();
    text_.clear();
    target_.reset();
}

void TipHelps::onPress() {
    // If the count is 4 here and 5 at the click, a window has opened in between and no tip shows.
    windowsAtPress_ = PopManage::getInstance().openings();
}

void TipHelps::onTap() {
    isArmed_ = true;
    // A tap that opened a window has been answered: the tip would only cover the window.
    if (windowsAtPress_ && *windowsAtPress_ != PopManage::getInstance().openings()) {
        return;
    }
    show();
}

void TipHelps::show() {
    if (const Ref<InteractiveObject> target = target_.lock(); target && target->isOnStage()) {
        TipsCanvas::getInstance().displayTipBeside(target->stageBounds(), text_, secondText_, picture_,
                                                   secondPicture_, this);
    }
}

void TipHelps::close() {
    if (TipsCanvas* const canvas = TipsCanvas::existing()) {
        canvas->cancelTipOf(this);
    }
}

void TipHelps::unhook() {
    if (target_) {
        target_->removeEventListener(MouseEvent::CLICK, this, &TipHelps::onTap);
        target_->removeEventListener(MouseEvent::MOUSE_DOWN, this, &TipHelps::onPress);
        target_->removeEventListener(MouseEvent::ROLL_OUT, this, &TipHelps::close);
        target_->removeEventListener(DisplayObject::REMOVED_FROM_STAGE, this, &TipHelps::close);
    }
}

} // namespace korivan
