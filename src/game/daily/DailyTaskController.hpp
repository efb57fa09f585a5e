/// Stands between the daily hub, its welfare pages and the escort windows and the server; carries out the
/// paid transfers that any feature asks for.
#pragma once

#include <optional>

#include "core/Controller.hpp"

namespace korivan {

class DailyTaskView;
class DailyTaskVo;
class DartGuiderView;
class DartNPCView;
class IItemIcon;
struct DailyTransmit;
struct DartTask;
struct SCMD13020;
struct SCMD30077;
struct SCMD30081;
struct SCMD30083;
struct SCMD30091;
struct SCMD30104;
struct SCMD33006;
struct SCMD33007;
struct SCMD33008;
struct SCMD38012;
struct SCMD38013;
struct WorldTransfer;

/// It judges nothing: costs, stones, levels and claims are the server's to check.
class DailyTaskController : public Controller, public Single<DailyTaskController> {
public:
    /// The first two of each of the pushes 13020, 30081 and 33006 in a run are dropped unread.
    static constexpr int kDroppedPushes = 2;
    /// What every way to the farm tells the player.
    static constexpr const char* kNoFarm = "此版本没有Korivan农场";

    DailyTaskController();
    ~DailyTaskController() override;

    /// The hub, made on first use and kept for the run.
    const Ref<DailyTaskView>& dailyTaskView();
    /// Without making it.
    const Ref<DailyTaskView>& existingDailyTaskView() const { return view_; }
    /// Closes the hub, if it was ever made.
    void hideDailyTaskView();
    /// The hub on the welfare page's VIP rewards, inside a cross-server contest too.
    void openVipView();
    /// The hub on the welfare page's daily rewards.
    void openLoginReward();
    /// The hub as a role of level 2 or more finds it at the game's start: it takes its turn with the events'
    /// invitations, which wait until it closes.
    void openAtEntry(int page);
    /// The hub on the welfare page's gift list, where the newcomer card is redeemed.
    void openGiftList();
    /// The find-experience icon stops glowing and leaves the activity strip, or comes back to it.
    void hideExperimentIcon();
    void showExperimentIcon();

    const Ref<DartGuiderView>& dartGuiderView();
    const Ref<DartNPCView>& dartNPCView();
    /// The escort icon on the gift layer, while an escort quest is held.
    const Ref<IItemIcon>& dartIcon() const { return dartIcon_; }

protected:
    void init() override;

private:
    void listenToPages();
    void listenToReplies();
    void openAt(int page);
    void showEntryPage(int page);
    void transmit(const DailyTransmit& order);
    void transferWorld(const WorldTransfer& order);
    void onTransmitted(const SCMD30091& reply);
    void onOffline(const SCMD13020& reply);
    void onVipReward(const SCMD30077& reply);
    void onLoginRewards(const SCMD30081& reply);
    void onLoginRewardClaimed(const SCMD30083& reply);
    void onLiveness(const SCMD38012& reply);
    void onBoxClaimed(const SCMD38013& reply);
    void onMissedExperience(const SCMD33006& reply);
    void onRecovered(const SCMD33007& reply);
    void onAllRecovered(const SCMD33008& reply);
    void onEscortQuest(const DartTask& news);
    void onCartRefreshed(const SCMD30104& reply);
    void removeDartIcon();
    void toggleDartGuider();
    void placeDartIcon(double fromBottom);
    void onGoldChange();

    Ref<DailyTaskView> view_;
    Ref<DartGuiderView> guider_;
    Ref<DartNPCView> npcView_;
    Ref<IItemIcon> dartIcon_;
    /// The entry of the last transfer, until its reply.
    Ref<DailyTaskVo> transmitting_;
    /// The page that the hub opened at entry shows as it comes, until the player closes it.
    std::optional<int> entryPage_;
    int onSCMD13020 = 0;
    int on30081 = 0;
    int SCMD33006Fla = 0;
};

} // namespace korivan
