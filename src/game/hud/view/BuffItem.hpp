/// One icon of the buff bar. It counts its time down and has the bar remove it at the end.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class Timer;
class TipHelps;

class BuffItem : public Sprite {
public:
    // The kinds.
    static constexpr int SKILL = 0;
    static constexpr int GOOD = 1;
    static constexpr int kSize = 18;

    /// A goods buff of 0 seconds stays until it is removed.
    BuffItem(int buffId, int level, int kind, int seconds = 0);
    ~BuffItem() override;

    int remainingTime() const { return seconds_; }
    int getLeftTime() const { return seconds_; }
    void dispose() override;

    const int id;
    const int buffType;

private:
    void tick();
    void refreshTooltip();
    std::string tipsText() const;

    int level_;
    int seconds_;
    Ref<Timer> timer_;
    Ref<TipHelps> tipHelps_;
};

} // namespace korivan
