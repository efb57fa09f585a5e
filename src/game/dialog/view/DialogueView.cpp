/*
 * Plays story lines as a chain of fades: setContent builds the black cover once and queues the
 * lines, then startRun calls itself through each tween's onComplete until the queue is empty and
 * finish fades the view. setContent has to come first, since it creates the caption that startRun
 * animates. A non-null caption_ marks the view as running, and release clears it.
 */
#include "game/dialog/view/DialogueView.hpp"

#include "display/Tween.hpp"
#include "platform/Loop.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kCaptionHeight = 150;
constexpr double kFontSize = 50;
constexpr double kHoldSeconds = 1;
constexpr double kFadeSeconds = 1;
constexpr double kLastFadeSeconds = 2;
constexpr int kFinishDelayMs = 500;

} // namespace

void DialogueView::setContent(std::vector<std::string> lines) {
    if (!isRunning()) {
        build();
    }
    queue_.insert(queue_.end(), lines.begin(), lines.end());
    // The move comes last because the queue needs its own copies first.
    content_ = std::move(lines);
}

void DialogueView::build() {
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    setName("introStory");
    // The previous run's closing fade ended at alpha 0, so a reused view would stay invisible
    // without this.
    setAlpha(1);
    graphics().fillRect({0, 0, width, height}, 0x000000, 1);
    caption_ = place<CustomTextfield>(*this, 0, (height - kCaptionHeight) / 2, false);
    caption_->setSize(width, kCaptionHeight);
    caption_->setSize(kFontSize);
    caption_->setAlign(TextAlign::Center);
    LayerManager::plotLayer()->addChild(this);
}

void DialogueView::startRun() {
    if (queue_.empty()) {
        finish();
        return;
    }
    // A fresh queue is as long as the content, so the first line is set before the hold and
    // fade-out.
    if (queue_.size() == content_.size()) {
        putNextLine();
    }
    const Callback<> goOn{this, &DialogueView::startRun};
    if (caption_->alpha() > 0) {
        Tween::to(caption_, kFadeSeconds, {.alpha = 0, .delay = kHoldSeconds, .onComplete = goOn});
    } else {
        putNextLine();
        Tween::to(caption_, kFadeSeconds, {.alpha = 1, .onComplete = goOn});
    }
}

void DialogueView::putNextLine() {
    caption_->setText(queue_.front());
    queue_.pop_front();
}

void DialogueView::finish() {
    Tween::to(this, kLastFadeSeconds, {.alpha = 0, .onComplete = {this, &DialogueView::release}});
    Loop::getInstance().delay(kFinishDelayMs, {this, [this] { dispatchEvent(DIALOGUE_FINISH); }});
}

void DialogueView::release() {
    removeFromParent();
    removeChildren();
    graphics().clear();
    caption_ = nullptr;
}

} // namespace korivan
