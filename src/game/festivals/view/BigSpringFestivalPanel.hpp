/// The Spring Festival panel: six pages of recharge red envelopes, their exchange for the dragon-and-phoenix
/// fashion, the mount stage and quality gifts, the lucky-bag drops and the login gift.
#pragma once

#include "game/festivals/HuoDongItemVO.hpp"
#include "game/festivals/view/base/PagedFestivalPanel.hpp"

namespace korivan {

class CustomButton;
class HuoDongGoodItems;

class BigSpringFestivalPanel : public PagedFestivalPanel {
public:
    BigSpringFestivalPanel();

    /// The names and counts of a gift list, each followed by a blank.
    static std::string getHorseStateNextGift(const HuoDongGifts& gifts);
    static std::string getHorseColorNextGift(const HuoDongGifts& gifts);

protected:
    void buildPages() override;
    void pageShown(int page) override;
    void onResponseHuoDongStateHandler(const SCMD15092& reply) override;

private:
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildPage4();
    void buildPage5();
    void buildPage6();
    void showHorseState(int stage, int claimState);
    void showHorseColor(int quality, int claimState);

    Ref<HuoDongGoodItems> _hongbaoItem;
    Ref<CustomButton> _hongbaoBtn;
    Ref<CustomTextfield> _goldNumberTxt;
    Ref<CustomTextfield> _horseStateTxt;
    Ref<HuoDongGoodItems> _horseStateGiftItem;
    Ref<CustomButton> _horseStateGiftBtn;
    Ref<CustomTextfield> _horseStateNextGiftTxt;
    Ref<CustomTextfield> _horseColorTxt;
    Ref<HuoDongGoodItems> _horseColorGiftItem;
    Ref<CustomButton> _horseColorGiftBtn;
    Ref<CustomTextfield> _horseColorNextGiftTxt;
    Ref<HuoDongGoodItems> _loginGiftItem;
    Ref<CustomButton> _loginGiftBtn;
};

} // namespace korivan
