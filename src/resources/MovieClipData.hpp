/// The frames of an animation, built once and shared by all of its players.
#pragma once

#include "base/Ref.hpp"
#include "base/bytes.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korivan {

class BitmapData;
class MovieClip;

/// A frame's image, shown with its top left corner at (-rx, -ry).
struct BitmapFrame {
    double rx = 0;
    double ry = 0;
    Ref<BitmapData> bitmapData{};

    void dispose();
};

class MovieClipData : public Object {
public:
    /// The point (100, 100) of a source falls on the player's origin.
    static constexpr double kRegistrationOffset = 100;

    /// Draws every frame now.
    static Ref<MovieClipData> fromClip(MovieClip& clip);
    /// Keeps the clip and draws each frame when it is first shown. Has one slot more than the clip has
    /// frames.
    static Ref<MovieClipData> lazilyFromClip(const Ref<MovieClip>& clip);
    /// From the inflated content of an ".sd" file. Throws FormatError.
    static Ref<MovieClipData> fromFrameRecords(ByteView records);
    /// One frame that uses this very bitmap, placed like any frame whose image begins at (0, 0).
    static Ref<MovieClipData> fromBitmap(const Ref<BitmapData>& bitmap);

    /// Despite its name, the number of slots.
    int currentFrame() const { return static_cast<int>(bitmapFrameList.size()); }
    /// The frame of that number, counted from 1, drawn now if need be; null for an empty slot.
    const BitmapFrame* frame(int number);
    /// The clip of a lazy list.
    const Ref<MovieClip>& keptClip() const { return clip_; }

    void dispose();
    bool isDisposed() const { return isDisposed_; }

    std::vector<std::optional<BitmapFrame>> bitmapFrameList;
    /// The first frame of each label.
    std::map<std::string, int, std::less<>> labelDic;
    /// The key in the decoded-asset cache, and whether that may free the list.
    std::string url;
    bool canGC = false;
    /// The number of players attached.
    int registered = 0;

private:
    Ref<MovieClip> clip_;
    bool isDisposed_ = false;
};

} // namespace korivan
