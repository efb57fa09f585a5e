/// Plays a shared frame list in one bitmap. Everything that moves in the world is shown by one.
#pragma once

#include "display/Sprite.hpp"
#include "resources/MovieClipData.hpp"

#include <optional>
#include <string>
#include <variant>

namespace korivan {

class Bitmap;

/// A frame number, counted from 1, or a label.
using FrameRef = std::variant<int, std::string>;

/// Takes no pointer input. It steps on the display or off it, until `stop` or `dispose`.
class BitmapMovieClip : public Sprite {
public:
    /// A run that does not loop has ended: raised after its end function and `stop()`.
    static constexpr Event<> END{"end"};

    static constexpr double offsetX = MovieClipData::kRegistrationOffset;
    static constexpr double offsetY = MovieClipData::kRegistrationOffset;

    BitmapMovieClip();
    ~BitmapMovieClip() override;

    /// Builds a list and attaches it. Anything but a MovieClip or a BitmapData changes nothing.
    void setSource(const Ref<Object>& source);
    /// The same from inflated ".sd" content. Throws FormatError.
    void setSource(ByteView frameRecords);

    const Ref<MovieClipData>& movieClipData() const { return list_; }
    /// Shows the list's first frame and stops. An empty reference is ignored.
    void setMovieClipData(const Ref<MovieClipData>& list);

    /// Milliseconds a step; -1, which any value below 1 becomes, steps once a display frame.
    int delay() const { return delay_; }
    void setDelay(int delay) { delay_ = delay > 0 ? delay : kEveryFrame; }

    void gotoAndPlay(const FrameRef& frame, bool loop = true,
                     const std::optional<FrameRef>& start = std::nullopt,
                     const std::optional<FrameRef>& end = std::nullopt, Callback<> onEnd = {});
    void gotoAndStop(const FrameRef& frame);
    void play();
    void stop();

    int currentFrame() const { return currentFrame_; }
    /// The bitmap that shows the frames, and the pixels it shows now; either may be empty.
    const Ref<Bitmap>& bitmap() const { return bitmap_; }
    Ref<BitmapData> bitmapData() const;
    /// How far the image reaches above the origin.
    double getMaxY() const;

    /// A disposed player can be given a new list.
    void dispose() override;

    /// The slot count of the list that was attached last.
    int totalFrames = 0;
    /// Leaves the last three slots out of the default range.
    bool isMovie = false;

private:
    static constexpr int kEveryFrame = -1;

    std::optional<int> numberOf(const FrameRef& frame) const;
    int defaultEndFrame() const;
    void showFrame(int number);
    void step();
    void detachList();

    Ref<Bitmap> bitmap_;
    Ref<MovieClipData> list_;
    Callback<> onEnd_;
    int delay_ = kEveryFrame;
    int startFrame_ = 1;
    int endFrame_ = 0;
    int currentFrame_ = 0;
    bool loop_ = false;
};

} // namespace korivan
