/// The trade-run window: the four caravans with their tokens and rewards, automatic matching, the runs done
/// today and the button that starts or continues the run.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class CustomCheckBox;
class CustomButton;
class CustomTextfield;
class Shape;
class TaskVO;
class TipHelps;
struct SCMD30700;

class RunTradeView : public PopContainer {
public:
    // The stages setTaskType takes; everything but kStart is handled as a run under way.
    static constexpr int kStart = 0;
    static constexpr int kContinue = 1;
    // Stored in _currentChoose when automatic matching is unticked; start then asks for a choice
    // instead of sending anything.
    static constexpr int kNothingChosen = -1;

    RunTradeView();
    ~RunTradeView() override;

    void setIsPop(bool shown) override;
    void setTaskvo(const Ref<TaskVO>& vo) { _curTaskvo = vo; }
    void setTaskType(int times, int npcId);
    void setData(const SCMD30700& record);
    // Sets the reward tips by the result: 0 single, 1 double, anything else none.
    void changeCarItemInfo(int result);
    void setCarColor(int code);
    void startBlink();
    void stopBlink();
    void blinking();

    int currentChoose() const { return _currentChoose; }
    bool isBlinking() const;

private:
    // Takes an index from 0 to 3, not a colour code: 2 is stored as kWhite + 2.
    void choose(int index);
    void onAutoMatch();
    void start();
    void buildRewardTips(int factor);
    void removeRewardTips();

    int _currentChoose = 18;
    int _taskProcess = kStart;
    int _taskNpcId = 0;
    // May be empty; start then sends task id 0.
    Ref<TaskVO> _curTaskvo;
    // The arrays share one index, the colour code less kWhite.
    std::array<Ref<Sprite>, 4> _bcArr;
    std::array<Ref<CustomTextfield>, 4> _txtArr;
    std::array<Ref<TipHelps>, 4> _tipsArr;
    std::array<Ref<TipHelps>, 4> tokenTips_;
    // Once true it stays true, even while the reward tips are taken away.
    bool hasTips_ = false;
    Ref<Shape> _blinkCover;
    Ref<CustomCheckBox> _autoMatch;
    Ref<CustomButton> _startRuntrade;
    Ref<CustomTextfield> introduceTxt;
    Ref<CustomTextfield> carColorTxt;
    Ref<CustomTextfield> timesTxt_;
    Ref<DisplayObject> _runtradePanel;
};

} // namespace korivan
