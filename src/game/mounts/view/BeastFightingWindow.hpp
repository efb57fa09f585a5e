/// The playback of one arena fight: the two mounts take turns to approach, strike and return as the
/// server's exchanges say, with health bars, a round counter and a message box, and end with the winner's
/// stamp, the reward text and the choice to watch again or leave.
#pragma once

#include "platform/OneShot.hpp"
#include "ui/windows/PopContainer.hpp"

#include <deque>
#include <vector>

namespace korivan {

class BeastFightingBloodView;
class BeastFightingBody;
class BeastFightingSystemMessage;
class CustomNumber;
class CustomTextfield;
class FightingBeastTip;
class Loading;
class PicLoadingContent;
struct MouseEvent;
struct SCMD16044;

class BeastFightingWindow : public PopContainer {
public:
    static constexpr double kWidth = 1060;
    static constexpr double kHeight = 601;

    /// The kinds of step in the playback.
    enum Stat : int {
        kOpening = 1,
        kOwnApproach,
        kOwnStrike,
        kOwnReturn,
        kOpponentApproach,
        kOpponentStrike,
        kOpponentReturn,
        kEnd
    };

    struct Step {
        double currentRoundNumber = 0;
        int mySkillID = 0;
        std::string mySkillName{};
        int mySkillValue = 0;
        int yourSkillID = 0;
        std::string yourSkillName{};
        int yourSkillValue = 0;
        int myLeaveBlood = 0;
        int yourLeaveBlood = 0;
        int attackType = 0;
        int attackValue = 0;
        int attackerHasSkill = 0;
    };

    struct Queued {
        int stat = 0;
        Step step{};
    };
    /// The steps that play a fight, from the opening to the end, with both mounts at full health first.
    static std::vector<Queued> playbackOf(const SCMD16044& fight, int ownBlood, int opponentBlood);

    BeastFightingWindow();
    ~BeastFightingWindow() override;

    void setIsPop(bool shown) override;
    /// It has no close button: Escape leaves it as its exit button does, while it plays too.
    bool closeOnEscape() override;
    void setRewards(std::string_view text) { rewards_ = text; }
    const std::string& rewards() const { return rewards_; }

    /// The steps still to play, kind and record alike.
    const std::deque<int>& fightingStats() const { return fightingStats_; }
    const std::deque<Step>& fightingDatas() const { return fightingDatas_; }
    int roundShown() const;
    bool hasEnded() const;
    const Ref<BeastFightingBody>& ownBody() const { return myBody_; }
    const Ref<BeastFightingBody>& opponentBody() const { return yourBody_; }
    const Ref<BeastFightingBloodView>& ownBlood() const { return myBlood_; }
    const Ref<BeastFightingBloodView>& opponentBlood() const { return yourBlood_; }
    const Ref<BeastFightingSystemMessage>& messages() const { return messages_; }

private:
    void listen(bool on);
    void onFightingStart();
    void buildQueue();
    void loadbodyCompleteHandler();
    void readNextStat();
    void approach(const Step& step, bool own);
    void strike(const Step& step, bool own);
    void back(const Step& step, bool own);
    void finish(const Step& step);
    void cleanFightingStage();
    void cutDownFighting();
    void exitWindow();
    void replayFighting();
    void resultsPanelShown(bool shown);
    void announce(std::string_view pattern, std::string_view first, std::string_view second = {},
                  std::string_view third = {});
    void showTip(const MouseEvent& event, bool own);
    void hideTip();
    void onPress(const MouseEvent& event);
    void onDragEnd(const MouseEvent& event);
    void onDragStep(const MouseEvent& event);
    void queue(int stat);
    void queue(int stat, Step step);
    /// The final health of both mounts, from the last exchange: own, then opponent.
    std::pair<int, int> finalBlood() const;

    Ref<Sprite> fightingLayer_;
    Ref<Sprite> messageLayer_;
    Ref<Sprite> interfaceLayer_;
    Ref<BeastFightingBody> myBody_;
    Ref<BeastFightingBody> yourBody_;
    Ref<BeastFightingBloodView> myBlood_;
    Ref<BeastFightingBloodView> yourBlood_;
    Ref<CustomTextfield> myName_;
    Ref<CustomTextfield> yourName_;
    Ref<CustomNumber> round_;
    Ref<BeastFightingSystemMessage> messages_;
    Ref<FightingBeastTip> myTip_;
    Ref<FightingBeastTip> yourTip_;
    Ref<Sprite> overlay_;
    Ref<DisplayObject> winStamp_;
    Ref<DisplayObject> failStamp_;
    Ref<Sprite> resultPanel_;
    Ref<CustomTextfield> rewardField_;
    Ref<Loading> loading_;
    Ref<InteractiveObject> skipButton_;
    Ref<InteractiveObject> replayButton_;
    Ref<InteractiveObject> exitButton_;

    std::deque<int> fightingStats_;
    std::deque<Step> fightingDatas_;
    std::string myBeastNameStr_;
    std::string yourBeastNameStr_;
    std::string rewards_;
    bool listening_ = false;
    bool dragging_ = false;
    Point dragFrom_{};
    OneShot openingPause_;
};

} // namespace korivan
