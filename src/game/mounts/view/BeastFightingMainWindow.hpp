/// The beast arena: the own fighting mount with its rank, the challenges left, the rank reward and its
/// countdown, the four challengers that slide in, the battle records and the links to the ladder and rules.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <cstdint>
#include <vector>

namespace korivan {

class BeastChallengerView;
class BeastFightingOrderPage;
class BeastFightingRecordText;
class BeastFightingRulePage;
class CustomNumber;
class CustomTextfield;
class PicLoadingContent;
struct TextEvent;

class BeastFightingMainWindow : public PopContainer {
public:
    static constexpr double kWidth = 778;
    /// Lower than the arena's 470, so that the window and its title fit the design screen.
    static constexpr double kHeight = 440;

    BeastFightingMainWindow();
    ~BeastFightingMainWindow() override;

    void setIsPop(bool shown) override;
    void dispose() override;

    const std::vector<Ref<BeastChallengerView>>& challengers() const { return challengers_; }
    bool isSliding() const { return changingChallengers_; }

private:
    /// Builds the content, at every opening after a closing.
    void buildContent();
    void whenUpdateWindowData();
    void whenUpdateOrderAndChallengeTimes();
    void fillRecords();
    void fillChallengers();
    void startChangeChallengerTimer();
    void changeChallengerTimer();
    void stopSlide();
    void getRecordTimeCountDown();
    void offerReward();

    void addChellengeTimesOnLink(const TextEvent& link);
    void getRewordOnLink(const TextEvent& link);
    void lookOrderListOnLink(const TextEvent& link);
    void lookRuleOnLink(const TextEvent& link);

    bool built_ = false;
    Ref<Sprite> strip_;
    Ref<PicLoadingContent> picture_;
    Ref<CustomTextfield> nameLine_;
    Ref<CustomTextfield> titleLine_;
    Ref<CustomTextfield> strengthLine_;
    Ref<CustomNumber> orderDigits_;
    Ref<DisplayObject> outsidePicture_;
    Ref<CustomTextfield> countLine_;
    Ref<CustomTextfield> addLink_;
    Ref<CustomTextfield> rewardLine_;
    Ref<CustomTextfield> claimLine_;
    Ref<CustomTextfield> orderLink_;
    Ref<CustomTextfield> ruleLink_;
    Ref<Sprite> recordArea_;
    std::vector<Ref<BeastFightingRecordText>> records_;
    std::vector<Ref<BeastChallengerView>> challengers_;
    std::vector<Ref<BeastChallengerView>> newChallengers_;
    bool changingChallengers_ = false;
    bool claimable_ = false;
    std::int64_t timeToGetReward_ = 0;
    Ref<BeastFightingRulePage> rulePage_;
    Ref<BeastFightingOrderPage> orderPage_;
};

} // namespace korivan
