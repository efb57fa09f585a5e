/// The White Day tab: eight pages of the activity configuration, with the login gift, the farm, the
/// wood-spirit exchange and the strengthening and acupoint gifts.
#pragma once

#include "game/festivals/view/base/BaseHuoDongPanel.hpp"

namespace korivan {

class HuoDongGoodItems;

class WhiteValentinePanel : public BaseHuoDongPanel {
public:
    explicit WhiteValentinePanel(std::string bgUrl);

    /// The names and counts of one tier's gifts, each followed by a blank; empty past the groups.
    static std::string getNextGiftByArray(long long tier, const std::vector<HuoDongGifts>& groups);
    /// The strengthening tier of a whole-body level: 1 to 4 for +7 to +10, else 0.
    static int strengthTier(int level);

protected:
    void initPages() override;
    void requestHuoDongState(int page) override;
    void onResponseHuoDongStateHandler(const SCMD15092& reply) override;

private:
    struct TierPage {
        Ref<CustomTextfield> line;
        Ref<HuoDongGoodItems> row;
        Ref<CustomButton> button;
        Ref<CustomTextfield> next;
    };

    void overrideTexts();
    void initPage2();
    void initPage3();
    void initPage4();
    TierPage initTierPage(int id);
    void showTier(TierPage& page, int id, long long tier, int claimState, bool belowFirst,
                  const std::string& nextText);
    void onFarmHandler();

    Ref<CustomButton> loginGiftBtn_;
    Ref<CustomTextfield> woodTxt_;
    TierPage strength_;
    TierPage acupoint_;
};

} // namespace korivan
