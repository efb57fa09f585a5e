/// The March tab: seven pages of the activity configuration, with the lucky bags for sale, the spending and
/// login gifts, the mount grade gift, the mount ranking rewards and the arena ranks.
#pragma once

#include "game/festivals/view/base/BaseHuoDongPanel.hpp"

namespace korivan {

class HuoDongGoodItems;

class MarchPanel : public BaseHuoDongPanel {
public:
    explicit MarchPanel(std::string bgUrl);

    /// The names and counts of one gift group, each followed by a blank; empty past the groups.
    static std::string getNextGiftByArray(long long index, const std::vector<HuoDongGifts>& groups);

protected:
    void initPages() override;
    void requestHuoDongState(int page) override;
    void onResponseHuoDongStateHandler(const SCMD15092& reply) override;

private:
    void initPage1();
    void initPage2();
    void initPage3();
    void initPage4();
    void initPage6();
    void initPage7();
    void showRecharge(int spent);
    void showHorseState(int grade, int claimState);
    void onBuyBigFudaiHandler();
    void onBuySmallFudaiHandler();
    void onBuyPetFudaiHandler();

    Ref<CustomTextfield> rechargeYBNumTxt;
    Ref<HuoDongGoodItems> rechargeGiftItem;
    Ref<CustomButton> rechargeGiftBtn;
    Ref<HuoDongGoodItems> loginGiftItem;
    Ref<CustomButton> loginGiftBtn;
    Ref<CustomTextfield> horseStateTxt;
    Ref<HuoDongGoodItems> horseStateGiftItem;
    Ref<CustomButton> horseStateGiftBtn;
    Ref<CustomTextfield> horseStateNextGiftTxt;
    Ref<CustomTextfield> arenaStartRankingTxt;
};

} // namespace korivan
