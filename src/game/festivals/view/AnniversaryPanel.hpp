/// The anniversary panel: eight pages of the events at the anniversary NPC, the recharge tiers, the acupoint
/// and login gifts, the fashion exchange, two offers at a discount and the magic-weapon rank gift.
#pragma once

#include "game/festivals/view/base/PagedFestivalPanel.hpp"

namespace korivan {

class CustomButton;
class HuoDongGoodItems;

class AnniversaryPanel : public PagedFestivalPanel {
public:
    AnniversaryPanel();

    /// The acupoint pack for a value: 31057, 31058 or 31059, or 0 outside the tiers.
    static int lingGenPackOf(int value);
    /// The names and counts of a rank's gifts, run together.
    static std::string getSubWeaponRankGift(long long index);

protected:
    void buildPages() override;
    void pageShown(int page) override;
    void onResponseHuoDongStateHandler(const SCMD15092& reply) override;

private:
    void buildWalkPage(const char* caption, std::vector<std::string> rules);
    void buildPage3();
    void buildPage4();
    void buildPage5();
    void buildPage6();
    void buildPage7();
    void buildPage8();
    void setLingGenGiftState(int value, int claimState);
    void showRank(int rank, int claimState);
    void onBuyChangeClothTicketHandler();
    void onBuyYueTuHandler();

    Ref<HuoDongGoodItems> lingGenGiftItem_;
    Ref<CustomButton> lingGenGiftBtn_;
    Ref<CustomButton> loginGiftBtn_;
    Ref<CustomTextfield> rankTxt_;
    Ref<HuoDongGoodItems> rankGiftItem_;
    Ref<CustomButton> rankGiftBtn_;
    Ref<CustomTextfield> rankNextTxt_;
};

} // namespace korivan
