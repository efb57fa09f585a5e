/// The god-evil event: its icon and enter page, the damage list, the soul's holders, the copper coins and
/// their counter, and the event's own death window.
#pragma once

#include "base/geometry.hpp"
#include "core/Controller.hpp"

namespace korivan {

class ActivityIcon;
class AttackOrderPanel;
class CustomTextfield;
class GodEvilFightingEnterPage;
class GodEvilGoldNumbers;
class RoleRelivePage;
class Sprite;
struct SCMD20004;
struct SCMD39100;
struct SCMD39101;
struct SCMD39103;
struct SCMD39105;
struct SCMD39106;
struct SCMD39107;
struct SCMD39108;
struct SCMD39109;
struct SCMD39111;

class GodEvilFightingController : public Controller, public Single<GodEvilFightingController> {
public:
    static constexpr int kScene = 780;

    GodEvilFightingController();
    ~GodEvilFightingController() override;

    /// True opens the enter page, false closes it.
    void setEnterPagePop(bool shown);
    /// Ends the soul's countdown and takes its holders' box away; the damage list stays as it is.
    void HideSoulButton();

    /// The holders' names, or an empty text when the box is not up.
    std::string soulHolders() const;

protected:
    void init() override;

private:
    void build();
    void ButtonWhenClicked();
    void SpiritLimitTimer();
    void WhenBroadcast(const SCMD39100& reply);
    void FightingStat(const SCMD39101& reply);
    void TreasureOwnerAndTime(const SCMD39103& reply);
    void ExitGodEvilScene();
    void AttackBossOrder(const SCMD39105& reply);
    void WhenBeenKill(const SCMD39106& reply);
    void receiveAllGoldMsg(const SCMD39107& reply);
    void copperBeenEat(const SCMD39108& reply);
    void copperDisappear(const SCMD39109& reply);
    void copperAllDisappear();
    void allEatCoppersNum(const SCMD39111& reply);
    void eatGoldHandler(int key);
    void WhenRelive();
    void onReliveRefused(const SCMD20004& reply);
    void onGotoFramHandler();
    void onExitFromFarmHandler();
    void onResizeHandler();
    /// The coppers' counter, in the middle above the chat and clear of the row of requests and the damage
    /// list.
    void placeCounter();
    double panelWidth() const;
    /// The damage list's place: left of the column of skill buttons, raised out of their way while the bottom
    /// bar stands unfolded.
    Point listPlace(double stageWidth) const;
    /// While the raised list stands where the role's name would meet it, the role rests left of it.
    void keepTheRoleBesideTheList();
    /// The soul's time left over the damage list, wherever the list stands.
    void placeSoulTime();
    /// The holders' names beside the damage list, wherever the list stands.
    void placeBox();
    /// Places the holders' names again as the role comes near them, or back beside the list once it has gone.
    void keepOffTheRole();

    Ref<ActivityIcon> enterButton;
    Ref<GodEvilFightingEnterPage> enterPage;
    Ref<AttackOrderPanel> attackPanel;
    Ref<GodEvilGoldNumbers> hasEatGolds;
    Ref<RoleRelivePage> relive;
    Ref<Sprite> spiritSprite;
    Ref<CustomTextfield> spiritLimitTimeText;
    /// Tells the seconds left to the holders, over the box.
    Ref<CustomTextfield> spiritTimeText_;
    Callback<> spiritTick_;
    int spiritLimitTime = 0;
    bool autoShowEnterPage = true;
    bool hasInit = false;
};

} // namespace korivan
