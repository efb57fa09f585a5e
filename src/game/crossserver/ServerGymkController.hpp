/// The cross-server league: sign-up, the start prompt, the way to the event server and back, the rest area
/// and the battle field, the phase on the entrance icon, results, revives, drugs, flags and prestige.
#pragma once

#include "core/Controller.hpp"

#include <string>

namespace korivan {

class EntranceView;
class FightingView;
class OtherScreenView;
class PharmacyView;
class PrestigeShopView;
class ReLiveView;
class RegistView;
class ResultView;
class ServerGymkView;
struct IntoScene;
struct SCMD45001;
struct SCMD45002;
struct SCMD45007;
struct SCMD45008;
struct SCMD45010;
struct SCMD45011;
struct SCMD45012;
struct SCMD45013;
struct SCMD45014;
struct SCMD45015;
struct SCMD45017;
struct SCMD45018;
struct SCMD45019;
struct SCMD45021;
struct SCMD45022;
struct SCMD45023;
struct SCMD45024;
struct SCMD45025;
struct SCMD45026;

class ServerGymkController : public Controller, public Single<ServerGymkController> {
public:
    static constexpr int kCopperShop = 20117;

    ServerGymkController();
    ~ServerGymkController() override;

    // The league's windows, each made on first use and kept for the run.
    ServerGymkView& mainView();
    RegistView& registView();
    ReLiveView& reliveView();
    EntranceView& entranceView();
    FightingView& fightingView();
    ResultView& resultView();
    OtherScreenView& otherScreenView();
    PharmacyView& pharmacyView();
    PrestigeShopView& prestigeShopView();

    /// Whether one request to go home may still go out since the last entry.
    bool canLeave() const { return canLeave_; }
    /// Asks for the event server's address, with the wait pop-up.
    void enter();
    /// Submits the flag that the role carries.
    void submitFlag();

protected:
    void init() override;

private:
    void listenToReplies();
    void listenToBus();

    void onIntoScene(const IntoScene& scene);
    void onEnterLeague(int index);
    void onLeaveLeague();
    void openMainView();
    void openRelive();
    void closeRelive();
    void openCopperShop();
    void togglePrestigeShop();
    void leave();
    void goHome();
    void hop(const std::string& ip, int port);
    void showEntranceIcon(bool shown);

    void onHistory(const SCMD45001& reply);
    void onRegist(const SCMD45002& reply);
    void onTeamData(const SCMD45007& reply);
    void onEnter(const SCMD45008& reply);
    void onMacthTeam(const SCMD45010& reply);
    void onAgainst(const SCMD45011& reply);
    void onIntegral(const SCMD45012& reply);
    void onRegistType(const SCMD45013& reply);
    void onPhase(const SCMD45014& reply);
    void onFighting(const SCMD45015& reply);
    void onDrug(const SCMD45017& reply);
    void onResult(const SCMD45018& reply);
    void onOtherResult(const SCMD45019& reply);
    void onStartNotice(const SCMD45021& reply);
    void onHome(const SCMD45022& reply);
    void onCancel(const SCMD45023& reply);
    void onSubmitFlag(const SCMD45024& reply);
    void onPrestige(const SCMD45025& reply);
    void onExchange(const SCMD45026& reply);

    Ref<ServerGymkView> mainView_;
    Ref<RegistView> registView_;
    Ref<ReLiveView> reliveView_;
    Ref<EntranceView> entranceView_;
    Ref<FightingView> fightingView_;
    Ref<ResultView> resultView_;
    Ref<OtherScreenView> otherScreenView_;
    Ref<PharmacyView> pharmacyView_;
    Ref<PrestigeShopView> prestigeShopView_;
    std::string ip_;
    int port_ = 0;
    bool canLeave_ = true;
};

} // namespace korivan
