/*
 * Runs a timeline by swapping a sprite's children as frames change. Playing means listening for
 * ENTER_FRAME; each tick, like each jump, ends in `show`, which clamps the number, swaps the
 * children, then runs the frame's `enter` and its script. Jumps set the playing state before
 * showing the frame, so that what runs on entry has the last word.
 */
#include "display/MovieClip.hpp"

#include <algorithm>

namespace korivan {
namespace {

bool lists(const std::vector<Ref<DisplayObject>>& objects, const Ref<DisplayObject>& object) {
    return std::ranges::find(objects, object.get(), &Ref<DisplayObject>::get) != objects.end();
}

} // namespace

void MovieClip::setFrames(std::vector<Frame> frames) {
    stop();
    frames_ = std::move(frames);
    play();
    // No frame has number 0, so `show` can't take frame 1 for the one already showing and return
    // early.
    currentFrame_ = 0;
    show(1);
}

int MovieClip::totalFrames() const {
    return std::max(1, static_cast<int>(frames_.size()));
}

std::optional<std::string> MovieClip::currentLabel() const {
    // With no frames the minimum is 0, so the search starts at -1 and finds nothing.
    for (int index = std::min<int>(currentFrame_, frames_.size()) - 1; index >= 0; --index) {
        if (!frames_[index].label.empty()) {
            return frames_[index].label;
        }
    }
    return std::nullopt;
}

std::optional<std::string> MovieClip::currentFrameLabel() const {
    return frames_.empty() || frames_[currentFrame_ - 1].label.empty() ? std::nullopt : currentLabel();
}

std::vector<FrameLabel> MovieClip::currentLabels() const {
    std::vector<FrameLabel> labels;
    for (int index = 0; index < std::ssize(frames_); ++index) {
        if (!frames_[index].label.empty()) {
            labels.push_back({frames_[index].label, index + 1});
        }
    }
    return labels;
}

std::optional<int> MovieClip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(frames_, label, &Frame::label);
    // Unlabelled frames hold an empty string, which an empty `label` would otherwise match.
    if (label.empty() || found == frames_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - frames_.begin()) + 1;
}

void MovieClip::play() {
    playing_ = totalFrames() > 1;
    if (playing_) {
        addEventListener(ENTER_FRAME, this, &MovieClip::advance);
    }
}

void MovieClip::stop() {
    playing_ = false;
    removeEventListener(ENTER_FRAME, this, &MovieClip::advance);
}

void MovieClip::gotoAndPlay(int frame) {
    play();
    show(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    gotoAndPlay(frameOf(label).value_or(currentFrame_));
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    show(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
    gotoAndStop(frameOf(label).value_or(currentFrame_));
}

void MovieClip::nextFrame() {
    gotoAndStop(currentFrame_ + 1);
}

void MovieClip::prevFrame() {
    gotoAndStop(currentFrame_ - 1);
}

void MovieClip::setFrameScript(int frame, Callback<> script) {
    scripts_[frame] = std::move(script);
}

void MovieClip::advance() {
    if (playing_) {
        // Wraps from the last frame to the first: of 3 frames, 2 leads to 2 % 3 + 1 = 3, and 3 to
        // 3 % 3 + 1 = 1.
        show(currentFrame_ % totalFrames() + 1);
    }
}

void MovieClip::show(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the frame already showing neither rebuilds the children nor runs its callbacks
    // again.
    if (std::exchange(currentFrame_, frame) == frame) {
        return;
    }
    // Copies throughout: listeners and scripts may move the clip on, give it other frames or drop it.
    const Ref<MovieClip> self = this;
    const Frame entered = frames_.empty() ? Frame{} : frames_[frame - 1];
    showChildren(entered.children);
    // If swapping the children has already led to another frame, this one's callbacks are skipped;
    // the script below checks again after `enter`.
    if (entered.enter && currentFrame_ == frame) {
        entered.enter(*this);
    }
    if (const auto script = scripts_.find(frame); script != scripts_.end() && currentFrame_ == frame) {
        const Callback<> callback = script->second;
        callback();
    }
}

void MovieClip::showChildren(const std::vector<Ref<DisplayObject>>& wanted) {
    // `shown_` is updated before any child moves, so a nested call compares with the new list.
    const std::vector<Ref<DisplayObject>> before = std::exchange(shown_, wanted);
    for (const auto& child : before) {
        if (!lists(wanted, child)) {
            removeChild(child);
        }
    }
    int index = 0;
    for (const auto& child : wanted) {
        // What code has taken out of the clip stays out for as long as the timeline keeps it.
        if (child->parent().get() == this || !lists(before, child)) {
            // Timeline children fill the lowest places in list order, which leaves those added by
            // code above them. The index is capped because it may not exceed the number of
            // children.
            addChildAt(child, std::min(index++, numChildren()));
        }
    }
}

} // namespace korivan
