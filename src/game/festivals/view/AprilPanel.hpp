/// The April tab: seven pages of the activity configuration, with the spending gift, the clothes and weapon
/// exchanges, the login and brave-return gifts and the strengthening and mount gifts.
#pragma once

#include "game/festivals/view/base/BaseHuoDongPanel.hpp"

namespace korivan {

class HuoDongBaseGoodItem;
class HuoDongGoodItems;

class AprilPanel : public BaseHuoDongPanel {
public:
    explicit AprilPanel(std::string bgUrl);

    /// The names and counts of one gift group, each followed by a blank; empty past the groups.
    static std::string getNextGiftByArray(long long index, const std::vector<HuoDongGifts>& groups);
    /// The strengthening tier of a whole-body level: 1 to 4 for +7 to +10, else 0.
    static int strengthTier(int level);

protected:
    void initPages() override;
    void requestHuoDongState(int page) override;
    void onResponseHuoDongStateHandler(const SCMD15092& reply) override;

private:
    void initPage1();
    void initPage2();
    void initPage3();
    void initPage4();
    void initPage5();
    void initPage6();
    void initPage7();
    void showConsume(int spent, int claimState);
    void showStrength(int level, int claimState);
    void showHorse(int grade, int claimState);

    Ref<CustomTextfield> consumeTxt_;
    Ref<HuoDongGoodItems> consumeGiftItem_;
    Ref<CustomButton> consumeGiftBtn_;
    Ref<CustomTextfield> tearsTxt2_;
    Ref<CustomTextfield> pieTxt2_;
    Ref<CustomTextfield> tearsTxt3_;
    Ref<CustomTextfield> pieTxt3_;
    Ref<CustomButton> loginGiftBtn_;
    Ref<HuoDongBaseGoodItem> braveBackItem_;
    Ref<CustomButton> braveBackBtn_;
    Ref<CustomTextfield> strengthTxt_;
    Ref<HuoDongGoodItems> strengthGiftItem_;
    Ref<CustomButton> strengthGiftBtn_;
    Ref<CustomTextfield> strengthNextTxt_;
    Ref<CustomTextfield> horseStateTxt_;
    Ref<HuoDongGoodItems> horseStateGiftItem_;
    Ref<CustomButton> horseStateGiftBtn_;
    Ref<CustomTextfield> horseStateNextGiftTxt_;
};

} // namespace korivan
