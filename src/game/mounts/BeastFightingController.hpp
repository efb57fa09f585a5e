/// Stands between the beast arena and the server: opens the arena, takes every arena reply and shows its
/// result.
#pragma once

#include "core/Controller.hpp"
#include "game/mounts/records.hpp"

namespace korivan {

class BeastFightingMainWindow;
class BeastFightingModel;
class BeastFightingWindow;

class BeastFightingController : public Controller, public Single<BeastFightingController> {
public:
    BeastFightingController();
    ~BeastFightingController() override;

    /// Both made on the first opening or the first arena reply; empty before.
    const Ref<BeastFightingMainWindow>& mainWindow() const { return mainWindow_; }
    const Ref<BeastFightingWindow>& fightingWindow() const { return fightingWindow_; }

    /// The reward line that a challenge's notice gives the playback.
    static std::string rewardText(const SCMD16049& reply);

protected:
    void init() override;

private:
    void onGameStart();
    void onShowMainWindow();
    void initView();

    void receiveMainWIndowData(const SCMD16042& reply);
    void receiveFightingAuttribute(const SCMD16043& reply);
    void receiveFightingData(const SCMD16044& reply);
    void receiveOrderList(const SCMD16045& reply);
    void receiveAddChallengeTimesResult(const SCMD16046& reply);
    void receiveGetRewardsResult(const SCMD16048& reply);
    void receiveFightingRewardsResult(const SCMD16049& reply);

    BeastFightingModel& model_;
    Ref<BeastFightingMainWindow> mainWindow_;
    Ref<BeastFightingWindow> fightingWindow_;
    bool hasInit_ = false;
    bool iconClicked_ = false;
};

} // namespace korivan
