/// A black screen over everything, on which the lines of a story fade in and out.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"

#include <deque>
#include <string>
#include <vector>

namespace korivan {

class CustomTextfield;

class DialogueView : public Sprite, public Single<DialogueView> {
public:
    /// Raised shortly after the last line has appeared, while the view is fading away.
    static constexpr Event<> DIALOGUE_FINISH{"dialogue_finish"};

    const std::vector<std::string>& content() const { return content_; }
    /// Covers the screen, and adds the lines to those still to show.
    void setContent(std::vector<std::string> lines);
    void startRun();
    /// From `setContent` until the view has faded away.
    bool isRunning() const { return static_cast<bool>(caption_); }

private:
    void build();
    void putNextLine();
    void finish();
    void release();

    std::vector<std::string> content_;
    std::deque<std::string> queue_;
    Ref<CustomTextfield> caption_;
};

} // namespace korivan
