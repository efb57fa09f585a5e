/// The guild war: sign-up and entry, the war map's flags, strongholds, bosses and side panels, the rank
/// window at the end, and the award.
#pragma once

#include "core/Controller.hpp"
#include "game/map/TilePoint.hpp"
#include "game/wars/guildWarRecords.hpp"
#include "game/wars/guildWarTiles.hpp"

#include <array>
#include <vector>

namespace korivan {

class BattlegroundBossPanel;
class BattlegroundDescriptionView;
class BattlegroundInfoPanel;
class BattlegroundRecordsPanel;
class BattlegroundSignupView;
class BattlegroundSite;
class DisplayObject;
struct IntoScene;

/// What the own role carries to a stronghold, read from its carry state.
struct GuildWarTrophy {
    int kind = -1;
    int color = 0;
};
GuildWarTrophy trophyOfCarryState(int isDart);

/// The three rank lists sorted and numbered for the rank window.
struct GuildWarRanks {
    std::vector<LastBattlegroundResult> last;
    std::vector<WeeklyRank> weekly;
    std::vector<DailyPersonalRank> daily;
};
GuildWarRanks sortedRanks(const SCMD39021& reply);

class BattlegroundController : public Controller, public Single<BattlegroundController> {
public:
    static constexpr int kWarScene = 520;
    static constexpr int kBossPhase = 0;
    static constexpr int kStrongholdPhase = 1;

    BattlegroundController();
    ~BattlegroundController() override;

    // The tiles of the war map that the scene view reads.
    TilePoint emptyStronghold = GuildWarTiles::emptyStronghold;
    TilePoint publicStronghold = GuildWarTiles::publicStronghold;
    TilePoint whiteFlag = GuildWarTiles::whiteFlag;
    TilePoint greenFlag = GuildWarTiles::greenFlag;
    TilePoint blueFlag = GuildWarTiles::blueFlag;

    void openSignupView();
    void signup();
    void going();
    void leave(int kind);
    void review();
    void loadRankInfo();
    void award();
    void loadBattleInfo();
    void take(int place);
    void occupy(int zone);
    void pickUp(int column, int row);
    void turnIn(int kind, int color, int place);
    void addBattlegroundElements();
    void removeBattlegroundElements();

    int state() const { return _state; }
    BattlegroundSignupView& signupView() const { return *signup_; }
    BattlegroundDescriptionView& descView();
    /// The guild-war icons on the activity strip, oldest first.
    std::size_t iconCount() const;

protected:
    void init() override;

private:
    /// Asks for the guild art package, running `again` once it is in; true when it is there.
    bool guildArtReady(const Callback<>& again);
    void onIntoScene(const IntoScene& scene);
    void onSceneStart();
    void startWarMap();
    void registerWarMapListeners();
    void placeSidePanels();
    void onScreenSize();
    void onFarm(bool back);
    void addNoticeIcon(int seconds);
    void showFeedAndToast(std::string_view text);

    void onTake(const Ref<DisplayObject>& flag);
    void onPickUpFlag(const Ref<DisplayObject>& flag);
    void onOccupyStronghold(const Ref<DisplayObject>& stronghold);
    void onTurnInStronghold(const Ref<DisplayObject>& stronghold);

    void onMsg(const SCMD39000& reply);
    void onReview(const SCMD39001& reply);
    void onSignup(const SCMD39002& reply);
    void onGoing(const SCMD39003& reply);
    void onLeave(const SCMD39004& reply);
    void onBossKillInfo(const SCMD39005& reply);
    void onOccupyInfo(const SCMD39006& reply);
    void onBattleInfo(const SCMD39007& reply);
    void onTakeReply(const SCMD39008& reply);
    void onFinished();
    void onGetInfo(const SCMD39010& reply);
    void onTurnIn(const SCMD39011& reply);
    void onPickUp(const SCMD39012& reply);
    void onDropInfo(const SCMD39013& reply);
    void onRefresh(const SCMD39014& reply);
    void onDisappear(const SCMD39015& reply);
    void onOccupy(const SCMD39016& reply);
    void onStopReceiverOccupy();
    void onStopTake();
    void onBattleExtraInfo(const SCMD39019& reply);
    void onPlaceShowup();
    void onRankInfo(const SCMD39021& reply);
    void onDisappearSmallFlag(const SCMD39022& reply);
    void onWhenStarted(const SCMD39023& reply);
    void onAward(const SCMD39025& reply);
    void onNotifySignup(const SCMD39029& reply);
    void onBattleStart();

    int _state = kBossPhase;
    Ref<BattlegroundSignupView> signup_;
    Ref<BattlegroundDescriptionView> desc_;
    Weak<BattlegroundSite> takingFlag_;
    Weak<BattlegroundSite> occupying_;
    bool warMapListening_ = false;
    std::vector<Ref<DisplayObject>> icons_;
    /// Counts the war's starts: a question kept behind a talk is asked only if no other came since.
    int starts_ = 0;
};

} // namespace korivan
