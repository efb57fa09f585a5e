/// Connects auto-fight's window, model and server, and keeps the icon of the high-experience area.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class HangAreaIcon;
class HangManager;
class HangSelectSceneView;
class HangView;
struct SCMD26001;
struct SCMD26002;
struct SCMD26003;
struct SCMD26005;

/// Only the server's answer switches auto-fight on or off; the fighting itself is the scene's `AutoFight`.
class AutoMFController : public Controller, public Single<AutoMFController> {
public:
    AutoMFController();

    /// The settings window, built on first use.
    const Ref<HangView>& hangView();
    /// Builds nothing.
    bool isHangViewOpen() const;

    void showPanel();
    void closePanel();
    /// Asks to start auto-fight unless it is running.
    void aotoFight();
    /// Asks to stop auto-fight.
    void stopAutoFight();
    /// Chooses the one monster of that template to fight, in the settings window.
    void autoFightMonsterById(int typeId);
    /// Slides the open settings window to `x`, beside another window.
    void slideHangView(double x);
    /// The window that lists the scenes to be taken to for auto-fight.
    void showHangScenes();
    /// Asks which monsters live in the current scene.
    void getAllMonsterInfo();
    /// Asks for the scene's monsters and the stored settings, as far as they are missing.
    void requestMissingData();

    // These two do nothing before the window has been built.
    void addHangArrow();
    void updateBattleMode();

    /// Takes the high-experience icon away.
    void disposeTimeStep();

    HangManager& hangManger;

protected:
    void init() override;

private:
    void requestSwitch(int state);
    void onMonsterList(const SCMD26001& reply);
    void onSettings(const SCMD26002& reply);
    void onSwitched(const SCMD26003& reply);
    void onTimeBought(const SCMD26005& reply);
    void slotGuideSkill();
    void beginAutoFight();
    void confineToRange();
    void announce(const std::string& text);

    Ref<HangView> hangView_;
    Ref<HangSelectSceneView> hangScenes_;
    Ref<HangAreaIcon> areaIcon_;
};

} // namespace korivan
