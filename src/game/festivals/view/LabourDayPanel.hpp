/// The Labour Day tab: thirteen pages of the activity configuration, with the spending gift, the fashion,
/// pendant and Malan-flower exchanges, the login gift and the magic-weapon colour and rank gifts.
#pragma once

#include "game/festivals/view/base/BaseHuoDongPanel.hpp"

namespace korivan {

class HuoDongGoodItems;

class LabourDayPanel : public BaseHuoDongPanel {
public:
    explicit LabourDayPanel(std::string bgUrl);

    /// The magic-weapon gift texts: the names and counts of a grade's or a rank's gifts, run together.
    static std::string getSubWeaponColorGift(long long grade);
    static std::string getSubWeaponRankGift(long long index);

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
    void initRulePage(int id);
    void initPage12();
    void showConsume(int spent, int claimState);
    void showColor(int grade, int claimState);
    void showRank(int rank, int claimState);

    Ref<CustomTextfield> consumeTxt_;
    Ref<HuoDongGoodItems> consumeGiftItem_;
    Ref<CustomButton> consumeGiftBtn_;
    Ref<CustomTextfield> stoneTxt_;
    Ref<CustomTextfield> tearsTxt_;
    Ref<CustomTextfield> pieTxt_;
    Ref<CustomButton> loginGiftBtn_;
    Ref<CustomTextfield> colorTxt_;
    Ref<HuoDongGoodItems> colorGiftItem_;
    Ref<CustomButton> colorGiftBtn_;
    Ref<CustomTextfield> colorNextTxt_;
    Ref<CustomTextfield> rankTxt_;
    Ref<HuoDongGoodItems> rankGiftItem_;
    Ref<CustomButton> rankGiftBtn_;
    Ref<CustomTextfield> rankNextTxt_;
    Ref<CustomTextfield> malanTxt_;
};

} // namespace korivan
