/// The arena: its entrance icon, the lobby, challenges made and received, the purchases of the cool-down's
/// end and of extra challenges, the ranking gift, and the duel in the arena scene from entry to result.
#pragma once

#include "core/Controller.hpp"
#include "game/shell/effects/FlashEffect.hpp"

namespace korivan {

class ActivityIcon;
class ArenaBattleResultView;
class ArenaRankingView;
class ArenaReceiveChallengeView;
class ArenaRuleInfoView;
class ArenaXMB;
class BattleCommonValueBar;
class MovieClip;
class PlayerBaseVo;
class Sprite;
struct ChallengerIArenaInfoVO;
struct IntoScene;
struct MouseEvent;
struct SCMD20001;
struct SCMD49001;
struct SCMD49003;
struct SCMD49004;
struct SCMD49005;
struct SCMD49007;
struct SCMD49008;
struct SCMD49009;
struct SCMD49010;
struct SCMD49011;
struct SCMD49013;
struct SCMD49014;

class ArenaController : public Controller, public Single<ArenaController> {
public:
    /// The arena scene's map resource.
    static constexpr int kArenaScene = 970;

    ArenaController();
    ~ArenaController() override;

    /// Slot 1 of the HUD's second activity row: frame 1 opens the lobby, frame 2 offers the ranking gift.
    const Ref<ActivityIcon>& entranceIcon() const { return entranceIcon_; }

    // The windows, each made on first use and kept.
    ArenaXMB& view();
    ArenaRuleInfoView& ruleInfoView();
    ArenaRankingView& rankingView();
    ArenaReceiveChallengeView& receiveChallengeView();
    BattleCommonValueBar& fightingView();
    const Ref<MovieClip>& exitIcon();
    ArenaBattleResultView& resultView();

protected:
    void init() override;

private:
    void onIconTap(const MouseEvent& event);
    void openLobby();
    void exitArena();
    void challenge(const ChallengerIArenaInfoVO& challenger);
    void answerChallenge(int way);
    void chooseAutoFight(bool on);
    void askToClearCoolDown();
    void askToBuyChallenge();
    void toggleRules();
    void askForRanking();
    void offerGift();

    void onGameInfo(const SCMD49001& reply);
    void onRanking(const SCMD49003& reply);
    void onBought(const SCMD49004& reply);
    void onReports(const SCMD49005& reply);
    void onChallenge(const SCMD49007& reply);
    void onAnswer(const SCMD49008& reply);
    void onGiftReady(const SCMD49013& reply);
    void onGiftClaimed(const SCMD49014& reply);

    // The duel.
    void onIntoScene(const IntoScene& scene);
    void leaveArenaScene();
    void enterArenaScene();
    void setKeysEnabled(bool enabled);
    void placeExitIcon();
    void onScreenSize();
    void askToLeaveFight();
    void dropMask();
    void onOwnHpOrMp();
    void onPlayerAdded(const Ref<PlayerBaseVo>& player);
    void onOpponentHp();
    void onOpponent(const SCMD49009& reply);
    void onCountdown(const SCMD49010& reply);
    void playReady();
    void onReadyFrame();
    void onResult(const SCMD49011& reply);
    void onAttack(const SCMD20001& broadcast);
    void backToLobby();
    bool barFollowsFight() const;

    Ref<ActivityIcon> entranceIcon_;
    bool glowing_ = false;
    FlashEffect glow_;
    Ref<ArenaXMB> view_;
    Ref<ArenaRuleInfoView> ruleInfoView_;
    Ref<ArenaRankingView> rankingView_;
    Ref<ArenaReceiveChallengeView> receiveChallengeView_;
    Ref<BattleCommonValueBar> fightingView_;
    Ref<MovieClip> exitIcon_;
    Ref<ArenaBattleResultView> resultView_;

    int resId_ = 0;
    Ref<PlayerBaseVo> opponent_;
    Ref<Sprite> mask_;
    Ref<MovieClip> ready_;
};

} // namespace korivan
