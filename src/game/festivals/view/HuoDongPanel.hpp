/// The New Year's Day panel: recharge tiers, the login gift, the ticket exchange, the meridian, strengthening
/// and goddess gifts and the strengthening pack for sale. Its pager offers the first five of its seven pages.
#pragma once

#include "game/festivals/view/base/PagedFestivalPanel.hpp"

namespace korivan {

class CustomButton;
class HuoDongGoodItems;

/// It asks for no state: its states are handed to `setHuoDongGiftState`, and it claims by `GET_GIFT`.
class HuoDongPanel : public PagedFestivalPanel {
public:
    /// With the request type to claim.
    static constexpr Event<int> GET_GIFT{"get_gift"};
    static constexpr std::string_view CHECK_GIFT_STATE = "check_gift_state";
    /// The pages that the pager offers.
    static constexpr int kPagedPages = 5;

    HuoDongPanel();

    void setHuoDongGiftState(const SCMD15092& record);
    /// Pages 6 and 7, which are kept up to date but never shown.
    const Ref<Sprite>& page6() const { return _page6; }
    const Ref<Sprite>& page7() const { return _page7; }
    /// The whole-body strengthening tier of a level: 1 to 4 for +7 to +10, else 0.
    static int strengthTier(int level);
    /// The line that names the next goddess inner-quality reward.
    static std::string petQualityNextLine(int quality);

protected:
    void buildPages() override;
    bool hearsStates() const override { return false; }

private:
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildPage4();
    void buildPage5();
    void buildPage6();
    void buildPage7();
    void confirmClaim(int requestType);

    Ref<Sprite> _page6;
    Ref<Sprite> _page7;
    Ref<HuoDongGoodItems> _loginGifts;
    Ref<CustomButton> _loginGiftBtn;
    Ref<CustomButton> _ticketExchangeBtn;
    Ref<HuoDongGoodItems> _strengthGiftItem;
    Ref<CustomButton> _strengthGiftBtn;
    Ref<CustomTextfield> _petQualityNumTxt;
    Ref<HuoDongGoodItems> _petQualityGiftItem;
    Ref<CustomButton> _petQualityGiftBtn;
    Ref<CustomTextfield> _petQualityNextGiftTxt;
};

} // namespace korivan
