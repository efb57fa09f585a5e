/// The trial of scene 901: takes the player in, shows the time left, the "下一波" button and the exit button
/// while inside, and leaves after asking the server whether the final boss still stands.
#pragma once

#include "base/Ref.hpp"
#include "core/Controller.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;
class DisplayObject;
class Sprite;
class Timer;
struct IntoScene;
struct SCMD12049;
struct SCMD12050;

class TrainPracticeController : public Controller, public Single<TrainPracticeController> {
public:
    static constexpr int kScene = 901;

    TrainPracticeController();
    ~TrainPracticeController() override;

    void onGotoTrainPractice();
    void onIntoscene(const IntoScene& scene);
    void onResize();
    void onTimeInfoHandler(const SCMD12050& notice);
    void onLeave();
    void onExitButtonClick();

    /// Set from the entry into the trial until its pieces are taken down elsewhere.
    bool _isClean = false;

    const Ref<Sprite>& timeDisplay() const { return timeHolder_; }
    const Ref<CustomTextfield>& timeText() const { return timeText_; }
    const Ref<CustomButton>& nextWaveButton() const { return nextWave_; }
    /// Null until the first entry.
    const Ref<DisplayObject>& exitButton() const { return exitButton_; }

protected:
    void init() override;

private:
    void onSceneStarted();
    void onBossAnswer(const SCMD12049& reply);
    void onFailedEntry();
    void askForNextWave();
    void confirmNextWave();
    void takeDownTime();
    void stopTimer();
    void tick();
    void onTimerComplete();

    Ref<Sprite> timeHolder_;
    Ref<CustomTextfield> timeText_;
    Ref<CustomButton> nextWave_;
    Ref<DisplayObject> exitButton_;
    Ref<Timer> timer_;
    int seconds_ = 0;
    bool waitsForStart_ = false;
};

} // namespace korivan
