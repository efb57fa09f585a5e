/*
 * A one-second timer drives the label while a tween widens the fill over the same duration. run
 * resets both and shows the bar, stop halts and hides it, and running out dispatches COMPLETE. If
 * the symbol cannot be created, the timer still counts and reports without any art.
 */
#include "game/actors/CountdownProgressBar.hpp"

#include "display/text/TextField.hpp"
#include "platform/Timer.hpp"
#include "ui/Reflection.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace korivan {
namespace {

constexpr double kFullWidth = 98;
constexpr double kArtTop = -10;
constexpr double kTickTime = 1000;

} // namespace

// At least one second, so 0 or a negative value still gives the timer one tick.
CountdownProgressBar::CountdownProgressBar(std::string text, int seconds)
    : text_(std::move(text)), duration_(std::max(seconds, 1)) {
    if (const auto art = Reflection::createInstance<Sprite>("task_collect_progressBar")) {
        art->setY(kArtTop);
        addChild(art);
        fill_ = art->findChild("bar");
        label_ = art->findChild<TextField>("_collect_text");
    }
    emptyFill();
    showSecondsLeft(duration_);
}

void CountdownProgressBar::run() {
    // A second call during a countdown leaves it running instead of starting over.
    if (timer_ && timer_->running()) {
        return;
    }
    if (!timer_) {
        timer_ = make<Timer>(kTickTime, duration_);
        timer_->onTick({this, &CountdownProgressBar::onTick});
        timer_->onComplete({this, &CountdownProgressBar::onComplete});
    }
    emptyFill();
    showSecondsLeft(duration_);
    timer_->reset();
    timer_->start();
    setVisible(true);
    if (fill_) {
        // Linear, to keep pace with the label: over 5 seconds the fill grows by 19.6 a second up
        // to 98.
        filling_ = Tween::to(fill_, duration_, {.width = kFullWidth, .ease = Ease::linear});
    }
}

void CountdownProgressBar::stop() {
    if (timer_) {
        timer_->stop();
        emptyFill();
        setVisible(false);
    }
}

void CountdownProgressBar::dispose() {
    const Ref<CountdownProgressBar> alive(this);
    stop();
    removeChildren();
    fill_.reset();
    label_.reset();
}

void CountdownProgressBar::showSecondsLeft(int seconds) {
    if (label_) {
        label_->setText(fmt::format("{}({})", text_, seconds));
    }
}

void CountdownProgressBar::emptyFill() {
    // The tween must end before the width is cleared, or it would go on widening the fill.
    filling_.cancel();
    if (fill_) {
        fill_->setWidth(0);
    }
}

void CountdownProgressBar::onTick() {
    // With a duration of 10, the third tick shows 7.
    showSecondsLeft(duration_ - timer_->currentCount());
}

void CountdownProgressBar::onComplete() {
    emptyFill();
    dispatchEvent(COMPLETE);
}

} // namespace korivan
