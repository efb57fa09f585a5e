/// The health bar over an actor. Style 5, for bosses, empties three times: green, yellow, then the skin's own
/// bar.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class ProgressBar : public Sprite {
public:
    explicit ProgressBar(int style = 1);

    double progress() const { return progress_; }
    /// Held between 0 and 1; what is not a number is 0.
    void setProgress(double progress);
    void layout();
    void dispose() override;

private:
    Ref<Sprite> skin_;
    /// Bottom first; each covers an equal share of the progress.
    std::vector<Ref<DisplayObject>> layers_;
    double maxWidth_ = 0;
    double progress_ = 1;
};

} // namespace korivan
