/// The cross-server championship: its entrance state and invitations, the way to the event server, the rest
/// area and the arena, the selection and knock-out HUD, the result codes and the championship's windows.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class BattleFieldView;
class BetView;
class ChampionshipArena;
class DisplayObject;
class InteractiveObject;
class Loading;
class MacthOverView;
class MedalView;
class MyScoreView;
class PrizeView;
class RegistSGView;
class RuleView;
class SerGymkSingleView;
class SingleFightingView;
class Sprite;
class TextField;
class WatchGameView;
struct ChampionshipPairing;
struct IntoScene;
struct SCMD13062;
struct SCMD45101;
struct SCMD45102;
struct SCMD45103;
struct SCMD45107;
struct SCMD45108;
struct SCMD45110;
struct SCMD45111;
struct SCMD45112;
struct SCMD45113;
struct SCMD45114;
struct SCMD45116;
struct SCMD45117;
struct SCMD45118;
struct SCMD45119;
struct SCMD45120;

class SerGymkSingleController : public Controller, public Single<SerGymkSingleController> {
public:
    static constexpr int kEntranceLevel = 30;
    static constexpr int kSignUpInvitationLevel = 50;

    SerGymkSingleController();
    ~SerGymkSingleController() override;

    /// Made on first use.
    SerGymkSingleView& mainView();
    MacthOverView& resultView();
    /// The medal window, which the character window's medal opens.
    MedalView& medalView();
    MacthOverView* existingResultView() const;
    /// The arena's duel bar and fighters.
    ChampionshipArena& arena() const { return *arena_; }
    /// The HUD, once the first selection or knock-out state has come.
    SingleFightingView* hud() const;
    /// The entrance icon with its caption, which the activity strip shows.
    const Ref<Sprite>& entranceIcon() const { return entranceIcon_; }
    /// The caption under the entrance icon.
    std::string entranceCaption() const;

protected:
    void init() override;

private:
    void onGameStart();
    void onLevelChange();
    void onIntoScene(const IntoScene& scene);
    void placeAreaPieces(bool inChampionship);
    void placeLeaveButton();
    void askToLeave();
    void openMainView();
    void closeMainView();
    void toggleRules();
    void togglePrize();
    void showBet(const ChampionshipPairing& pairing);
    void showHistory();
    void showWatch(const ChampionshipPairing& pairing);
    void enter();
    void closeLoading();
    void makeHud();
    void makeEntranceIcon();
    void showEntranceIcon(bool shown);

    void onSignUp(const SCMD45101& reply);
    void onOverview(const SCMD45102& reply);
    void onMatching(const SCMD45103& reply);
    void onRecord(const SCMD45107& reply);
    void onPrizeClaimed(const SCMD45108& reply);
    void onBet(const SCMD45110& reply);
    void onEntry(const SCMD45111& reply);
    void onSelection(const SCMD45112& reply);
    void onKnockout(const SCMD45113& reply);
    void onPrize(const SCMD45114& reply);
    void onInvitation(const SCMD45116& reply);
    void onMedalBonus(const SCMD13062& reply);
    void onGoHome(const SCMD45117& reply);
    void onEntranceState(const SCMD45118& reply);
    void onHistory(const SCMD45119& reply);
    void onWatch(const SCMD45120& reply);

    Ref<SerGymkSingleView> mainView_;
    Ref<RuleView> ruleView_;
    Ref<RegistSGView> registView_;
    Ref<PrizeView> prizeView_;
    Ref<MyScoreView> myScoreView_;
    Ref<MacthOverView> resultView_;
    Ref<MedalView> medalView_;
    Ref<SingleFightingView> hud_;
    Ref<BetView> betView_;
    Ref<BattleFieldView> battleFieldView_;
    Ref<WatchGameView> watchView_;
    Ref<ChampionshipArena> arena_;
    Ref<Loading> loading_;
    Ref<InteractiveObject> leaveButton_;
    Ref<Sprite> entranceIcon_;
    Ref<TextField> entranceText_;
    int captionState_ = 0;
};

} // namespace korivan
