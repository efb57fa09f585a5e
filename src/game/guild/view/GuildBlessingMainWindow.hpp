/// The window of the day's blessing mission: the mission with its colour and rewards, the own luck, the
/// buttons that fit the mission's state, the wait until the next own refresh, the other members' luck and
/// today's refreshes.
#pragma once

#include "game/guild/records.hpp"
#include "game/shell/effects/FlashEffect.hpp"
#include "ui/windows/PopContainer.hpp"

#include <optional>

namespace korivan {

class CountdownProgressBar;
class CustomButton;
class CustomTextfield;
class CustomVScrollPane;
class GuildMembersLuck;
class GuildMissionLuckStar;

class GuildBlessingMainWindow : public PopContainer {
public:
    /// Minutes between two own refreshes.
    static constexpr int coolDownTime = 15;
    /// Copper for each begun minute of the wait that is cleared.
    static constexpr int kCopperAMinute = 500;

    GuildBlessingMainWindow();
    ~GuildBlessingMainWindow() override;

    void ReceiveMissionData(const SCMD40066& state);
    /// The list comes sorted.
    void SetMemberLuckData(const SCMD40072& list);
    void StarReflashCoolDown(int newMissionID, int newMissionColor);
    /// Empties the mission and ends the wait.
    void CleanUpData();
    /// Asks for the members' luck and opens their window.
    void ShowOtherMembersLuckWindow();
    /// Made on first use.
    const Ref<GuildMembersLuck>& OtherMembersLuckWindow();
    const Ref<GuildMembersLuck>& existingMembersLuckWindow() const { return membersLuck_; }
    void StarCountDown();

    /// The wait's text, as the window shows it.
    std::string reflashLimitText() const;
    /// What clearing the wait would cost now.
    int clearWaitPrice() const;

private:
    void buildMission();
    void buildButtons();
    void buildMembers();
    void buildHistory();
    void buildOverlay();
    void showButtons(int missionStat);
    void highlight(const Ref<CustomButton>& button);
    void endGlow();
    void showBareLabels();
    void showMission(const SCMD40066& state);
    void showHistory(const SCMD40066& state);
    /// Seconds of the wait that are left.
    double remaining() const;
    void tickWait();
    void tickRefresh();
    void askToClearWait();
    double nowSeconds() const;

    Ref<CustomTextfield> todaysMission_;
    Ref<CustomTextfield> missionTimes_;
    Ref<GuildMissionLuckStar> luck_;
    Ref<CustomTextfield> missionDetail_;
    Ref<CustomTextfield> probability_;
    Ref<CustomTextfield> experience_;
    Ref<CustomTextfield> wakan_;
    Ref<CustomTextfield> contribution_;
    Ref<CustomTextfield> gildExperience_;
    Ref<CustomTextfield> fubenLing_;
    Ref<CustomButton> getMission_;
    Ref<CustomButton> reflashMission_;
    Ref<CustomButton> acceptMission_;
    Ref<CustomButton> getRewards_;
    Ref<CustomButton> giveUpMission_;
    Ref<CustomTextfield> reflashLimitTime_;
    Ref<DisplayObject> ybReflash_;
    Ref<CustomVScrollPane> otherMembersLuckList_;
    Ref<CustomVScrollPane> reflashHistoryList_;
    Ref<Sprite> blackSprite_;
    Ref<CountdownProgressBar> countDownBar_;
    Ref<GuildMembersLuck> membersLuck_;
    FlashEffect buttonGlow_;

    double lastReflashTime_ = 0;
    int reflashCooldown_ = 0;
    int newMissionID_ = 0;
    int newMissionColor_ = 0;
    std::optional<SCMD40066> scmdTmp_;
};

} // namespace korivan
