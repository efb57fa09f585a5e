/// Marriage: the proposal and its answer, the banquet's booking, cards, hall, gifts and ceremony, the
/// certificate, fireworks, divorce and the call of a spouse under attack.
#pragma once

#include "core/Controller.hpp"
#include "platform/OneShot.hpp"
#include "ui/messages/Message.hpp"

#include <memory>

namespace korivan {

class ActionMarryView;
class DisplayObject;
class EnterMarryView;
class GiveMarryView;
class INotification;
class MarryBookView;
class MarryButton;
class MarryOrderInfoView;
class OrderMarryView;
class SendMarryView;
class StartMarryView;
class Timer;
struct IntoScene;
struct SpouseCall;
struct SCMD12072;
struct SCMD12073;
struct SCMD12074;
struct SCMD48000;
struct SCMD48001;
struct SCMD48002;
struct SCMD48003;
struct SCMD48004;
struct SCMD48005;
struct SCMD48006;
struct SCMD48007;
struct SCMD48008;
struct SCMD48009;
struct SCMD48010;
struct SCMD48011;
struct SCMD48012;
struct SCMD48013;
struct SCMD48014;
struct SCMD48015;
struct SCMD48016;
struct SCMD48018;
struct SCMD48019;
struct SCMD48020;
struct SCMD48021;
struct SCMD48022;

class MarryController : public Controller, public ILegendSpares, public Single<MarryController> {
public:
    /// The banquet hall, and the bridal chamber behind it; instances are these modulo 10000.
    static constexpr int kHallScene = 215;
    static constexpr int kChamberScene = 216;
    /// Below this level the banquets are not announced to the player.
    static constexpr int kAnnouncedFromLevel = 11;
    static constexpr int kProposalTimeout = 60000;
    static constexpr int kHeartPeriod = 2000;
    static constexpr int kHeartBursts = 6;
    static constexpr int kHeartsInBurst = 20;

    MarryController();
    ~MarryController() override;

    /// Shows or hides the banquet notice.
    void onClickMarryBtn();
    /// The proposal window, with the friends who may be proposed to.
    void openStartMarryView();
    static bool isWeddingScene(int sceneId);
    /// While set, the hall's icon keeps off the screen for the ceremony's show.
    void putIconAside(bool aside);
    /// In the wedding's rooms the couple in sight, each figure with its name, which a rumour's line keeps
    /// off; none elsewhere.
    std::vector<Rect> legendSpares() const override;

    /// Where the last free rescue went, kept for a paid retry when the day's allowance is used up. The
    /// guild's teleport reply clears them once the retry has gone out.
    int peiouSceneId = 0;
    int peiouX = 0;
    int peiouY = 0;

protected:
    void init() override;

private:
    // Windows, made on first use.
    StartMarryView& startMarryView();
    OrderMarryView& orderMarryView();
    MarryOrderInfoView& marryOrderInfoView();
    SendMarryView& sendMarryView();
    EnterMarryView& enterMarryView();
    GiveMarryView& giveMarryView();
    ActionMarryView& actionMarryView();
    MarryBookView& marryBookView();

    void onSpouseCall(const SpouseCall& call);
    void onIntoScene(const IntoScene& scene);
    void placeIcon();
    void toggleGiftWindow();

    void onProposed(const SCMD48000& reply);
    void onProposal(const SCMD48001& reply);
    void askAboutProposal(const Ref<INotification>& notice);
    void answerProposal(int answer, int proposerId);
    void onProposalTimeout();
    void onAnswered(const SCMD48002& reply);
    void onWedded(const SCMD48016& reply);
    void onSlots(const SCMD48003& reply);
    void onBooked(const SCMD48004& reply);
    void onCancelled(const SCMD48020& reply);
    void onSchedule(const SCMD48021& reply);
    void onCards(const SCMD48005& reply);
    void onCardsSent(const SCMD48006& reply);
    void onCardsBought(const SCMD48007& reply);
    void onInvitation(const SCMD48008& reply);
    void onBanquet(const SCMD48014& reply);
    void onEntered(const SCMD12072& reply);
    void onTables(const SCMD12073& reply);
    void onLeft(const SCMD12074& reply);
    void onEating(const SCMD48010& reply);
    void onGift(const SCMD48009& reply);
    void onCeremonyAsked(const SCMD48011& reply);
    void onNotReady(const SCMD48012& reply);
    void onCeremony(const SCMD48013& reply);
    void onCertificate(const SCMD48015& reply);
    void heartTick();
    void onFireworks(const SCMD48018& reply);
    void onFlowerRain();
    void onDivorced(const SCMD48019& reply);
    void onSpouseAttacked(const SCMD48022& reply);

    Ref<StartMarryView> _startMarryView;
    Ref<OrderMarryView> _orderMarryView;
    Ref<MarryOrderInfoView> _marryOrderInfoView;
    Ref<SendMarryView> _sendMarryView;
    Ref<EnterMarryView> _enterMarryView;
    Ref<GiveMarryView> _giveMarryView;
    Ref<ActionMarryView> _actionMarryView;
    Ref<MarryBookView> _marryBookView;
    Ref<MarryButton> _marryBtn;
    Ref<DisplayObject> _icon;
    bool iconAside_ = false;

    OneShot alertTime;
    bool isClick = false;
    int tempId = 0;
    Ref<Timer> heartTime;
    int heartLoop = 0;
};

} // namespace korivan
