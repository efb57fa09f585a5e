/// The Lantern Festival panel: nine pages of the VIP, spending and login gifts, the mount-stage and
/// magic-weapon rank gifts, two notices, the seeds of hope and their exchange.
#pragma once

#include "game/festivals/HuoDongItemVO.hpp"
#include "game/festivals/view/base/PagedFestivalPanel.hpp"

namespace korivan {

class CustomButton;
class HuoDongGoodItems;

class YuanXiaoPanel : public PagedFestivalPanel {
public:
    YuanXiaoPanel();

    /// The names and counts of a gift list, each followed by a blank.
    static std::string getNextGiftByArray(const HuoDongGifts& gifts);
    static std::string getHorseStateNextGift(const HuoDongGifts& gifts);
    /// The request type of an exchange button, from its name "duihuan9" to "duihuan12".
    static int exchangeTypeOf(std::string_view name);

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
    void buildNotices();
    void buildPage9();
    void showSpending(int spent, int claimState);
    void showHorseState(int stage, int claimState);
    void showRank(int rank, int claimState);
    void onClickDuihuanHandler(const MouseEvent& event);
    void onClickSeeActivityHandler();

    std::string time_;
    Ref<HuoDongGoodItems> vipGiftItem_;
    Ref<CustomButton> vipGiftBtn_;
    Ref<CustomTextfield> spentTxt_;
    Ref<HuoDongGoodItems> spentGiftItem_;
    Ref<CustomButton> spentGiftBtn_;
    Ref<CustomButton> loginGiftBtn_;
    Ref<CustomTextfield> horseStateTxt_;
    Ref<HuoDongGoodItems> horseStateGiftItem_;
    Ref<CustomButton> horseStateGiftBtn_;
    Ref<CustomTextfield> horseStateNextTxt_;
    Ref<CustomTextfield> rankTxt_;
    Ref<HuoDongGoodItems> rankGiftItem_;
    Ref<CustomButton> rankGiftBtn_;
    Ref<CustomTextfield> rankNextTxt_;
    Ref<CustomTextfield> seedTxt_;
};

} // namespace korivan
