/// The Valentine tab: ten pages of the activity configuration, with the login gift and the goddess inner
/// quality and looks gifts.
#pragma once

#include "game/festivals/view/base/BaseHuoDongPanel.hpp"

namespace korivan {

class HuoDongGoodItems;

class ValentinePanel : public BaseHuoDongPanel {
public:
    explicit ValentinePanel(std::string bgUrl);

    /// The names and counts of one tier's gifts, each followed by a blank; empty past the groups.
    static std::string getNextGiftByArray(long long tier, const std::vector<HuoDongGifts>& groups);
    /// The tier of a goddess value: 0 up to `base` + 9, then one more for each ten.
    static long long tierOf(int value, int base);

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
    TierPage initTierPage(int id);
    void showTier(TierPage& page, int id, int value, int claimState, int base, const char* lineText,
                  const char* nextText);

    Ref<CustomButton> loginGiftBtn_;
    TierPage quality_;
    TierPage growth_;
};

} // namespace korivan
