/*
 * Shows a shared frame list through one child bitmap by moving a frame number along a range.
 * Attaching a list sets the default range and shows frame 1 stopped; gotoAndPlay chooses a range
 * and starts the stepping, by display frame or by timer, and the step handler then advances, wraps
 * or ends the run. The list counts its attached players, so an attach has to be balanced by a
 * detach or by the destructor.
 */
#include "resources/BitmapMovieClip.hpp"

#include "core/TimerManager.hpp"
#include "display/Bitmap.hpp"
#include "display/MovieClip.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr int kMovieTailSlots = 3;

} // namespace

BitmapMovieClip::BitmapMovieClip() : bitmap_(make<Bitmap>()) {
    setTouchable(false);
    addChild(bitmap_);
}

BitmapMovieClip::~BitmapMovieClip() {
    if (list_) {
        --list_->registered;
    }
}

void BitmapMovieClip::setSource(const Ref<Object>& source) {
    if (const auto clip = source.as<MovieClip>()) {
        setMovieClipData(MovieClipData::fromClip(*clip));
    } else if (const auto image = source.as<BitmapData>()) {
        setMovieClipData(MovieClipData::fromBitmap(image));
    }
}

void BitmapMovieClip::setSource(ByteView frameRecords) {
    setMovieClipData(MovieClipData::fromFrameRecords(frameRecords));
}

void BitmapMovieClip::setMovieClipData(const Ref<MovieClipData>& list) {
    if (!list) {
        return;
    }
    Ref<MovieClipData> next = list; // `list` may be the member itself
    detachList();
    list_ = std::move(next);
    ++list_->registered;
    totalFrames = list_->currentFrame();
    startFrame_ = 1;
    // Reads isMovie now, so a later change of the flag counts only when a default end is next
    // worked out.
    endFrame_ = defaultEndFrame();
    gotoAndStop(1);
}

void BitmapMovieClip::gotoAndPlay(const FrameRef& frame, bool loop, const std::optional<FrameRef>& start,
                                  const std::optional<FrameRef>& end, Callback<> onEnd) {
    if (!list_) {
        return;
    }
    loop_ = loop;
    const std::optional<int> number = numberOf(frame);
    if (!number) {
        return;
    }
    // A start label that the list lacks falls back to frame 1 and an end label to the default end;
    // only the target frame has to resolve for the run to start.
    startFrame_ = start ? numberOf(*start).value_or(1) : 1;
    endFrame_ = end ? numberOf(*end).value_or(defaultEndFrame()) : defaultEndFrame();
    onEnd_ = std::move(onEnd);
    showFrame(*number);
    play();
}

void BitmapMovieClip::gotoAndStop(const FrameRef& frame) {
    if (const std::optional<int> number = list_ ? numberOf(frame) : std::nullopt) {
        showFrame(*number);
        stop();
    }
}

void BitmapMovieClip::play() {
    if (delay_ == kEveryFrame) {
        addEventListener(ENTER_FRAME, this, &BitmapMovieClip::step);
        return;
    }
    // Removing first keeps a single timer entry when play is called twice, and lets a changed
    // delay take effect.
    TimerManager::getInstance().remove({this, &BitmapMovieClip::step});
    TimerManager::getInstance().add(delay_, {this, &BitmapMovieClip::step});
}

void BitmapMovieClip::stop() {
    // Both, since the delay may have changed while playing.
    removeEventListener(ENTER_FRAME, this, &BitmapMovieClip::step);
    if (TimerManager* timers = TimerManager::existing()) {
        timers->remove({this, &BitmapMovieClip::step});
    }
}

Ref<BitmapData> BitmapMovieClip::bitmapData() const {
    return bitmap_ ? bitmap_->bitmapData() : nullptr;
}

double BitmapMovieClip::getMaxY() const {
    return bitmap_ ? std::abs(bitmap_->y()) : 0;
}

void BitmapMovieClip::dispose() {
    // Keeps the object alive to the end of this function, even if clearing the children or the end
    // function drops the last outside reference.
    const Ref<BitmapMovieClip> alive(this);
    removeChildren();
    onEnd_ = nullptr;
    stop();
    detachList();
    bitmap_.reset();
}

std::optional<int> BitmapMovieClip::numberOf(const FrameRef& frame) const {
    // A number passes unchecked. A label needs an attached list, which the callers test first.
    if (const int* number = std::get_if<int>(&frame)) {
        return *number;
    }
    const auto found = list_->labelDic.find(std::get<std::string>(frame));
    return found != list_->labelDic.end() ? std::optional(found->second) : std::nullopt;
}

int BitmapMovieClip::defaultEndFrame() const {
    // A list of 20 slots ends at 17 when isMovie is set, otherwise at 20.
    return list_->currentFrame() - (isMovie ? kMovieTailSlots : 0);
}

void BitmapMovieClip::showFrame(int number) {
    // Only the upper end is clamped: with 12 slots, frame 15 becomes 12. The number moves on even
    // when the list is disposed, so a run over such a list still reaches its end.
    currentFrame_ = std::min(number, list_->currentFrame());
    if (list_->isDisposed()) {
        return;
    }
    const BitmapFrame* frame = list_->frame(currentFrame_);
    if (!bitmap_) {
        bitmap_ = add<Bitmap>();
    }
    bitmap_->setBitmapData(frame != nullptr ? frame->bitmapData : nullptr);
    if (frame != nullptr) {
        bitmap_->move(-frame->rx, -frame->ry);
    }
}

void BitmapMovieClip::step() {
    // With a range of 1 to 5, the step after frame 5 shows frame 1 when looping. Otherwise frame 5
    // has stayed up for its own step and the run ends here.
    const bool atEnd = currentFrame_ >= endFrame_;
    if (list_ && (!atEnd || loop_)) {
        showFrame(atEnd ? startFrame_ : currentFrame_ + 1);
        return;
    }
    // The function may replace itself.
    const Callback<> onEnd = onEnd_;
    onEnd();
    stop();
    dispatchEvent(END);
}

void BitmapMovieClip::detachList() {
    if (bitmap_) {
        bitmap_->setBitmapData(nullptr);
    }
    if (list_) {
        --list_->registered;
        list_.reset();
    }
}

} // namespace korivan
