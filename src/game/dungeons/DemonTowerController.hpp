/// The demon tower: takes the player in, keeps its HUD up to date from the server, forwards the tower
/// skills, early waves and leaving, and feeds the start page with the solo ranking.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class CountdownPanel;
class DemonTowerFinishedPanel;
class DemonTowerPanel;
class DemonTowerSelectPage;
class DisplayObject;
struct IntoScene;
struct SCMD12081;
struct SCMD12083;
struct SCMD22018;
struct SCMD22019;
struct SCMD43000;
struct SCMD43001;
struct SCMD43003;
struct SCMD43004;
struct SCMD43005;
struct SCMD43006;
struct SCMD43008;

// The views are held through Ref members that start out empty, and the destructor is declared here
// without a body, so the view types can stay forward declarations in this header.
class DemonTowerController : public Controller, public Single<DemonTowerController> {
public:
    // Public compile-time constants, so other code can compare a scene id with 998 or 999 without
    // reaching for the instance.
    static constexpr int kSoloScene = 998;
    static constexpr int kTeamScene = 999;

    DemonTowerController();
    ~DemonTowerController() override;

    void useSkill(int skill);
    void upgradeSkill(int skill);
    void loadSkillInfo();
    void going();
    void showupPanel();
    bool isFinished() const { return isFinished_; }

    // Hands out a reference although panel_ starts as an empty Ref, so the panel has to exist by
    // the time this returns; a caller gets no null to test for.
    DemonTowerPanel& panel();
    DemonTowerSelectPage& selectPage();

protected:
    void init() override;

private:
    void prepare();
    void listenInTower(bool on);
    void onIntoScene(const IntoScene& scene);
    void openSolo();
    void enterTeam();
    void onScreenSize();
    void onCall(int item);
    void onUpgrade(int item);
    void onLeave(int waves);
    void onRefresh();
    void onExitButtonClick();
    void backToQuestTracker();

    // The message handlers take their records by const reference, which is why the forward
    // declarations above are enough; code that reads a record's fields has to include its
    // definition.
    void onMessage(const SCMD43000& notice);
    void onGoing(const SCMD43001& reply);
    void onFinished(const SCMD43003& notice);
    void onLoadSkillInfo(const SCMD43004& reply);
    void onUseSkill(const SCMD43005& reply);
    void onUpgradeSkill(const SCMD43006& reply);
    void on43008Handler(const SCMD43008& reply);
    void onKeyHPFixed(const SCMD12083& reply);
    void onKeyHPChanged(const SCMD12081& reply);
    void onReceiveDemonOrder(const SCMD22018& reply);
    void onGetDemonOrder(const SCMD22019& reply);

    Ref<DemonTowerPanel> panel_;
    Ref<DemonTowerFinishedPanel> finishedPanel_;
    Ref<CountdownPanel> countdownPanel_;
    Ref<DemonTowerSelectPage> selectPage_;
    Ref<DisplayObject> exitButton_;
    bool hasInit_ = false;
    bool isFinished_ = false;
    bool listening_ = false;
};

} // namespace korivan
