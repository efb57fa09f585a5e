/// The duel bar at the top centre of the screen: both fighters' heads, names, levels, HP and MP, and the
/// fight's two-digit countdown. The arena and the cross-server championship each keep one and drive it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class BattleCommonCountDown;
class DisplayObjectContainer;
class TextField;
struct BattleValueBarInitDataVO;

/// Built afresh at each showing and released at each hiding. "My" setters drive the left side and "Other"
/// setters the right one, whoever stands there; the maximum comes first.
class BattleCommonValueBar : public Sprite {
public:
    static constexpr int kStartCountdown = 1;
    static constexpr int kFreezeCountdown = 2;
    static constexpr int kFightCountdown = 3;
    static constexpr int kFullTime = 99;

    BattleCommonValueBar();
    ~BattleCommonValueBar() override;

    bool isPop() const { return isPop_; }
    /// Showing again lays the bar out again; hiding a hidden bar changes nothing.
    void setIsPop(bool shown);

    /// Shows the bar and fills both sides, each value text the maximum over the maximum, and 99. The bars'
    /// lengths and a running countdown stay as they are.
    void initInfo(const BattleValueBarInitDataVO& data);
    void setMyPlayerHPState(int max, int current);
    void setMyPlayerMPState(int max, int current);
    void setOtherPlayerHPState(int max, int current);
    void setOtherPlayerMPState(int max, int current);
    /// 1 and 3 count down from the seconds, 2 freezes 99; any other type changes nothing.
    void setCountDownTimeByType(int type, int seconds);
    /// The digits keep what they show.
    void stopTimer();

    /// The shown seconds; 0 while hidden.
    int shownSeconds() const;

    void dispose() override;

private:
    struct Parts;

    void build();
    void layout();
    void release();
    void setHead(const char* holder, int career, int sex);
    void setValue(const char* bar, const char* text, int max, int current);

    std::unique_ptr<Parts> parts_;
    bool isPop_ = false;
};

} // namespace korivan
