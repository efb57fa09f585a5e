/// A sprite with a timeline: numbered frames, each with its own children, and labels that name frames.
#pragma once

#include "display/Sprite.hpp"

#include <functional>
#include <map>

namespace korivan {

struct FrameLabel {
    std::string name;
    int frame = 1;
};

/// Frames are numbered from 1. A clip of several frames plays, looping, one frame a tick until it is stopped.
/// Children added by code stay on every frame, above the timeline's.
class MovieClip : public Sprite {
public:
    struct Frame {
        std::string label{};
        /// Bottom first. An object listed in consecutive frames stays in place between them.
        std::vector<Ref<DisplayObject>> children{};
        /// Runs on entering the frame, before its script: poses the children, or stops the clip.
        std::function<void(MovieClip&)> enter{};
    };

    /// Replaces the timeline and shows its first frame.
    void setFrames(std::vector<Frame> frames);

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    /// The label of this frame or of the nearest labelled one before it.
    std::optional<std::string> currentLabel() const;
    /// The label of this very frame.
    std::optional<std::string> currentFrameLabel() const;
    std::vector<FrameLabel> currentLabels() const;
    std::optional<int> frameOf(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    /// A number beyond the timeline means its nearest end; an unknown label leaves the frame as it is.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void nextFrame();
    void prevFrame();

    /// Calls `script` whenever the frame is entered; an empty callback takes the script away.
    void setFrameScript(int frame, Callback<> script);

private:
    void advance();
    void show(int frame);
    void showChildren(const std::vector<Ref<DisplayObject>>& wanted);

    std::vector<Frame> frames_;
    std::vector<Ref<DisplayObject>> shown_;
    std::map<int, Callback<>> scripts_;
    int currentFrame_ = 1;
    bool playing_ = false;
};

} // namespace korivan
