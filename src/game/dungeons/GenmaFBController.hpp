/// The story dungeon of scene 961: its exit button, the black screen of its first stage, the voice-over of
/// each stage, the leave window with its automatic leave once the dungeon is cleared, and the exits that the
/// server gives the scene.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class DisplayObject;
class PopContainer;
class Sprite;
struct IntoScene;
struct SCMD12071;
struct SCMD31010;

class GenmaFBController : public Controller, public Single<GenmaFBController> {
public:
    static constexpr int kScene = 961;
    static constexpr int kLeaveSeconds = 20;

    GenmaFBController();
    ~GenmaFBController() override;

    /// Made on first use.
    PopContainer& fb_LeaveView();
    /// Null until the first entry.
    const Ref<DisplayObject>& exitButton() const { return exitButton_; }
    /// Null while none is up.
    const Ref<Sprite>& blackScreen() const { return black_; }
    int leaveCountdown() const { return leaveCountdown_; }

protected:
    void init() override;

private:
    void onIntoScene(const IntoScene& scene);
    void onResize();
    void onStage(const SCMD31010& notice);
    void onExits(const SCMD12071& notice);
    void askToExit();

    void buildBlackScreen();
    void stretchBlackScreen();
    void fadeStep();
    void removeBlackScreen();

    void startLeaveCountdown();
    void leaveStep();
    void stopLeaveCountdown();

    Ref<DisplayObject> exitButton_;
    Ref<Sprite> black_;
    Ref<PopContainer> leaveView_;
    int fadeTicks_ = 0;
    int leaveCountdown_ = kLeaveSeconds;
};

} // namespace korivan
