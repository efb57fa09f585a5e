/// The city siege: sign-up, entry and leaving, the siege's HUD in its scene, the rankings and live records,
/// the encourage skill, the city tax, the city lord's statue and the host buff.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class SiegeBattleRecordView;
class SiegeDeadView;
class SiegeDescView;
class SiegeDragonTowerIcon;
class SiegeEncourageSkillBar;
class SiegeIconView;
class SiegeIntroView;
class SiegeRankView;
class SiegeReviewListView;
struct IntoScene;
struct KeyboardEvent;
struct SCMD47001;
struct SCMD47002;
struct SCMD47003;
struct SCMD47004;
struct SCMD47005;
struct SCMD47006;
struct SCMD47007;
struct SCMD47008;
struct SCMD47009;
struct SCMD47011;
struct SCMD47012;
struct SCMD47013;
struct SCMD47015;

class SiegeBattleController : public Controller, public Single<SiegeBattleController> {
public:
    SiegeBattleController();
    ~SiegeBattleController() override;

    // Each view is made on first use and kept.
    SiegeIconView& siegeIconView();
    SiegeIntroView& introView();
    SiegeReviewListView& signUpReview();
    SiegeDescView& descView();
    SiegeEncourageSkillBar& skillBar();
    SiegeRankView& rankView();
    SiegeBattleRecordView& recordView();

    /// Only in the siege scene.
    SiegeDragonTowerIcon* dragonTowerIcon() const { return dragonTower_.get(); }
    /// Once the own role has died in the siege.
    SiegeDeadView* deadView() const { return dead_.get(); }

protected:
    void init() override;

private:
    void showIcon();
    void onIntoScene(const IntoScene& scene);
    void enterSiege();
    void leaveSiege(int sceneId);
    void onExit();
    void onDead();
    void onKey(const KeyboardEvent& event);
    void onScreenSize();
    void onFarm(bool shown);
    void removeStatue();

    void onPhase(const SCMD47001& reply);
    void onSignUp(const SCMD47002& reply);
    void onSignUpList(const SCMD47003& reply);
    void onEnter(const SCMD47004& reply);
    void onBangRank(const SCMD47005& reply);
    void onPersonRank(const SCMD47006& reply);
    void onRecords(const SCMD47007& reply);
    void onHolder(const SCMD47008& reply);
    void onTax(const SCMD47009& reply);
    void onRage(const SCMD47011& reply);
    void onEncourage(const SCMD47012& reply);
    void onLord(const SCMD47013& reply);
    void onHostBuff(const SCMD47015& reply);

    Ref<SiegeIconView> icon_;
    Ref<SiegeIntroView> intro_;
    Ref<SiegeReviewListView> review_;
    Ref<SiegeDescView> desc_;
    Ref<SiegeEncourageSkillBar> skillBar_;
    Ref<SiegeRankView> rank_;
    Ref<SiegeBattleRecordView> records_;
    Ref<SiegeDragonTowerIcon> dragonTower_;
    Ref<SiegeDeadView> dead_;
    bool listeningToKeys_ = false;
};

} // namespace korivan
