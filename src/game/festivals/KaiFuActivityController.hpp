/// Stands between the running events, their icons, the event window and the festival mini-games and the
/// server.
#pragma once

#include "core/Controller.hpp"

#include <string>

namespace korivan {

class ActivityView;
class AnniversaryBlessBoard;
class BlessGoodsView;
class CaiDengMiView;
class ConfessionView;
class GuessingView;
class LuckWheelView;
class MovieClip;
class RechargeBlessIcon;
class RechargeBlessView;
class RollBookView;
class TipHelps;
struct BlessSendWordNode;
struct LuckWheelChoice;
struct LuckWheelUse;
struct SCMD15000;
struct SCMD15050;
struct SCMD15092;
struct SCMD15093;
struct SCMD15098;
struct SCMD30016;
struct SCMD30017;
struct SCMD30018;
struct SCMD30019;
struct SCMD30020;
struct SCMD30021;
struct SCMD30025;
struct SCMD30026;
struct LocalCacheEvent;
struct SCMD30029;
struct SCMD30030;
struct SCMD30031;
struct SCMD30032;
struct SCMD30033;
struct SCMD30034;
struct SCMD30087;
struct SCMD30088;
struct SCMD30089;
using SCMD15097 = SCMD15000;

/// It judges nothing: who may take part, what a spin wins and what a page holds are the server's to say.
class KaiFuActivityController : public Controller, public Single<KaiFuActivityController> {
public:
    /// The art of the event icon by kind; the running events use the first.
    static constexpr int kKaiFuIcon = 0;
    static constexpr int kYuanXiaoIcon = 1;
    static constexpr int kValentineIcon = 2;
    /// The frames of the guessing icon.
    static constexpr int kGuessingAsk = 1;
    static constexpr int kGuessingRewardWaiting = 2;
    /// The recharge blessing's result of a state that may be shown.
    static constexpr int kRechargeBlessed = 1;

    KaiFuActivityController();
    ~KaiFuActivityController() override;

    /// The event window, made on first use and kept for the run.
    const Ref<ActivityView>& activityView();
    /// Without making it.
    const Ref<ActivityView>& existingActivityView() const { return activityView_; }
    /// The event icon of the last list of running events, none before the first.
    const Ref<MovieClip>& eventIcon() const { return eventIcon_; }
    /// Made by the first Labour Day entry.
    const Ref<MovieClip>& guessingIcon() const { return guessingIcon_; }
    /// Made by the first recharge-blessing entry.
    const Ref<RechargeBlessIcon>& rechargeBlessIcon() const { return rechargeBlessIcon_; }

    // The mini-games' windows, each made on first use and kept.
    const Ref<LuckWheelView>& luckWheel();
    const Ref<AnniversaryBlessBoard>& blessBoard();
    const Ref<BlessGoodsView>& blessGoodView();
    const Ref<CaiDengMiView>& caidengmiView();
    /// No entry of the client opens the wall nor hands it a list; the server's list is not asked for.
    const Ref<ConfessionView>& confessionView();
    /// The roll-call card's friend choice, opened by using the card.
    const Ref<RollBookView>& rollbookView();
    /// The guessing window, opened by the state that a tap on the guessing icon asks for.
    const Ref<GuessingView>& guessingView();
    /// The recharge blessing's wheel, opened by the blessing's state.
    const Ref<RechargeBlessView>& rechargeBlessView();

    /// Asks for the current lantern riddle, once the riddle file is at hand. Nothing in the client asks for
    /// the first one; the server may send it unasked, and each answer asks for the next. A riddle sent
    /// unasked before the file was read asks for itself again once it is.
    void onClickCaiDengMiHandler();

protected:
    void init() override;

private:
    // The running events and the event icon.
    void onActivityList(const SCMD30087& reply);
    void makeEventIcon(int kind);
    void clearEventIcon();
    void toggleActivityView();
    void onEventsOver();

    // The server-opening event's requests and the festival pages' state and claims, in
    // KaiFuActivityPanels.cpp.
    void listenToPanels();
    void askKaiFuState(int kind);
    void onKaiFuState(const SCMD30088& reply);
    void claimKaiFuGift(int kind);
    void onKaiFuGift(const SCMD30089& reply);
    void askEquipInfo();
    void onEquipInfo(const SCMD15097& reply);
    void askHuoDongState(int requestType);
    void onHuoDongState(const SCMD15092& reply);
    void claimHuoDongGift(int requestType);
    void onHuoDongGift(const SCMD15093& reply);

    // Number guessing, in KaiFuActivityGuessing.cpp.
    void makeGuessingIcon();
    void onGuessingIconTap();
    void listenToGuessing();
    void response30031Handler(const SCMD30031& reply);
    void response30032Handler(const SCMD30032& reply);
    void response30033Handler(const SCMD30033& reply);
    void response30034Handler(const SCMD30034& reply);

    // The lucky wheel, in KaiFuActivityLuckWheel.cpp.
    void listenToLuckWheel();
    void onUseLuckWheelHandler(const LuckWheelUse& use);
    void onChoseLuckWheelHandler(const LuckWheelChoice& choice);
    void onGetLuckWheelGoodHandler();
    void response30018Handler(const SCMD30018& reply);
    void response30019Handler(const SCMD30019& reply);
    void response15050Handler(const SCMD15050& reply);

    // The bless board, in KaiFuActivityBlessBoard.cpp.
    void listenToBlessBoard();
    void onShowBlessWordsHandler();
    void onShowBlessGoodHandler();
    void onCloseBlessGoodBoardHandler();
    void onSendBlessHandler(const BlessSendWordNode& wish);
    void response30016Handler(const SCMD30016& reply);
    void response30017Handler(const SCMD30017& reply);

    // The lantern riddles, in KaiFuActivityRiddles.cpp.
    void listenToRiddles();
    void onLoadedCaiDengMiXMLHandler(const LocalCacheEvent& file);
    void loadXmlComplete(const LocalCacheEvent& file);
    void onChooseTheAnswerHandler(int answer);
    void response30020Handler(const SCMD30020& reply);
    void response30021Handler(const SCMD30021& reply);

    // The confession wall, in KaiFuActivityConfessions.cpp.
    void listenToConfessions();
    void response30024Handler();
    void response30025Handler(const SCMD30025& reply);
    void response30026Handler(const SCMD30026& reply);

    // The roll-call and change cards, in KaiFuActivityCards.cpp.
    void listenToCards();
    void openRollBook();
    void callFriend(const std::string& name);
    void askToChange(int itemId);
    void response30029Handler(const SCMD30029& reply);
    void response30030Handler(const SCMD30030& reply);

    // The recharge blessing.
    void feedRechargeBless(int beginTime, int endTime);
    void listenToRechargeBless();
    void response15098Handler(const SCMD15098& reply);

    Ref<ActivityView> activityView_;
    Ref<MovieClip> eventIcon_;
    Ref<TipHelps> eventIconTip_;
    Ref<MovieClip> guessingIcon_;
    Ref<RechargeBlessIcon> rechargeBlessIcon_;

    Ref<LuckWheelView> luckWheel_;
    Ref<AnniversaryBlessBoard> blessBoard_;
    Ref<BlessGoodsView> blessGoodView_;
    Ref<CaiDengMiView> caidengmiView_;
    /// The riddle file has been read or is being read: a riddle that the server sends unasked before then is
    /// asked for again once the file is at hand, so that its text and answers can be shown.
    bool isRiddleFileAsked_ = false;
    Ref<ConfessionView> confessionView_;
    Ref<RollBookView> rollbookView_;
    Ref<GuessingView> guessingView_;
    /// A tap on the guessing icon asked for the state, which then opens the window.
    bool openGuessingOnState_ = false;
    /// The icon's tap claimed the reward: the state asked after it shows what was drawn and won.
    bool claimingFromIcon_ = false;
    Ref<RechargeBlessView> rechargeBlessView_;
    /// The wheel item last used, and the anniversary wheel's prize from a fresh opening.
    int _luckWhellId = 0;
    int _luckWhellTypeId = 0;
    int _luckWhellGotGoodId = 0;
};

} // namespace korivan
