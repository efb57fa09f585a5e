/// The daily faction battlefield on the client: the phases on the entrance icon and in prompts, sign-up,
/// entry and leaving, the kill list, score boards and rage bar inside the battle, the battlefield window, the
/// hero rankings and the points shop.
#pragma once

#include "base/geometry.hpp"
#include "core/Controller.hpp"

namespace korivan {

class ActivityIcon;
class Alert;
class ScoreboardNewView;
class ScoreboardView;
class SportEnterView;
class SportHeroView;
class SportShopView;
class SportSkillView;
class SportTotalView;
class SportView;
class SportsListView;
struct HeroRankPage;
struct HeroRankZone;
struct MouseEvent;
struct SCMD15013;
struct SCMD15020;
struct SCMD23001;
struct SCMD23002;
struct SCMD23003;
struct SCMD23004;
struct SCMD23005;
struct SCMD23006;
struct SCMD23009;
struct SCMD23020;
struct SCMD23021;
struct SCMD23022;
struct SCMD23024;
struct SCMD23026;
struct SportPurchase;
struct SportShopOpening;

class GymkhanaController : public Controller, public Single<GymkhanaController> {
public:
    static constexpr int kIconLevel = 30;

    GymkhanaController();
    ~GymkhanaController() override;

    /// What a tap on the entrance icon does, by the state and the battlefield.
    void onEntranceClick();

    // Each made on first use and kept.
    ActivityIcon& entranceIcon();
    SportEnterView& enterView();
    SportsListView& listView();
    ScoreboardView& scoreboard();
    ScoreboardNewView& scoreboardNew();
    SportSkillView& skillView();
    SportView& sportView();
    SportHeroView& heroView();
    SportTotalView& totalView();
    SportShopView& shopView();

protected:
    void init() override;

private:
    void listenToReplies();
    void listenToBus();

    void onPhase(const SCMD23001& reply);
    void onSignUp(const SCMD23002& reply);
    void onOpened(const SCMD23003& reply);
    void onEntry(const SCMD23004& reply);
    void onScores(const SCMD23005& reply);
    void onKill(const SCMD23006& reply);
    void countKill(const SCMD23006& reply);
    void onRelives(const SCMD23009& reply);
    void onHeroRanking(const SCMD23020& reply);
    void onRecordRanking(const SCMD23021& reply);
    void onRage(const SCMD23022& reply);
    void onLastBattle(const SCMD23024& reply);
    void onPrize(const SCMD23026& reply);
    void onShopList(const SCMD15013& reply);
    void onPurchase(const SCMD15020& reply);

    void signUp();
    void enterOpened();
    /// The role is on its way into the field, or in it.
    void setOut();
    /// While a question that came by itself is asked, what comes in turn waits behind it.
    void holdInvitationsUnder(const Ref<Alert>& asked);
    /// The question has gone: what came in turn meanwhile comes now.
    void releaseInvitations();
    void requestEnter();
    void leave();
    void leaveArea();
    void showHud();
    void placeHud();
    void hideHud();
    void takeHudDown();
    /// The camera rests the role left of the score board and the rage bar while they show.
    void keepTheRoleLeftOfTheBoards();
    void onIntoScene();
    void showGymkhanaView();
    void askHeroRanking(const HeroRankZone& zone);
    void askRecordRanking(const HeroRankPage& page);
    void useSportSkill(int targetId);
    void openShop(const SportShopOpening& shop);
    void buy(const SportPurchase& purchase);
    void placeSkillView();
    Rect rageBarPlace();
    void setScores(int tianlong, int dihu, int renwang);

    /// The war zone of the last hero ranking asked for.
    int lastAskedArea_ = 0;
    /// Counts the announcements that the battlefield is open: a question kept behind a talk is asked only for
    /// the last of them.
    int openings_ = 0;
    Weak<Alert> openedQuestion_;
    Ref<ActivityIcon> icon_;
    Ref<SportEnterView> enterView_;
    Ref<SportsListView> listView_;
    Ref<ScoreboardView> scoreboard_;
    Ref<ScoreboardNewView> scoreboardNew_;
    Ref<SportSkillView> skillView_;
    Ref<SportView> sportView_;
    Ref<SportHeroView> heroView_;
    Ref<SportTotalView> totalView_;
    Ref<SportShopView> shopView_;
};

} // namespace korivan
