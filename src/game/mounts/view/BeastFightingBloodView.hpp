/// A fighting mount's health bar in the playback; each side's bar shrinks toward its outer edge.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class BeastFightingBloodView : public Sprite {
public:
    /// 1 the left bar (the opponent's), 2 the right one (the own).
    explicit BeastFightingBloodView(int side);

    int totalBlood() const { return total_; }
    /// Resets the bar to full.
    void setTotalBlood(int total);
    int curBlood() const { return current_; }
    /// Clamped to 0 and the total.
    void setCurBlood(int blood);
    void resetBlood();
    bool isdead() const { return current_ == 0; }
    /// The part of the full length that is drawn.
    double shownPart() const;

private:
    void draw(double part);

    int side_;
    Ref<DisplayObject> bar_;
    double fullWidth_ = 0;
    int total_ = 0;
    int current_ = 0;
};

} // namespace korivan
