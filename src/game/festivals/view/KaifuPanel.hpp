/// The server-opening tab of the event window: eleven pages of a new server's first week, chosen from a
/// column of tabs: two gift packs, the mall's opening offers, two recharge gifts and six ranking contests.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
class IItemIcon;
class ITipHelper;
class TabBar;
struct SCMD15000;
struct TabBarEvent;

/// Its texts are its own. Only the two recharge pages talk to the server, by way of the event controller.
class KaifuPanel : public Sprite {
public:
    /// The claim kinds of pages 4 and 5.
    static constexpr int GET_VIP_GIFT = 1;
    static constexpr int GET_STRENGTHEN_GIFT = 2;

    KaifuPanel();
    ~KaifuPanel() override;

    /// The day of the event and its begin, in the server clock's seconds.
    void setTime(int day, int beginTime);
    void setVIPState(int state, int chargeNum);
    void setGetEquipState(int state, int chargeNum);
    void setEquipInfo(const SCMD15000& detail);

    int kaifuDay() const { return kaifuDay_; }
    int kaifuDate() const { return kaifuDate_; }
    /// The tab selected, from 0.
    int currentPage() const { return currentPage_; }
    /// The page shown for a tab: the alternative text set skips pages 8 and 10.
    int pageOfTab(int tab) const;
    /// The career equipment of page 5.
    int equipTypeId() const { return equipTypeId_; }
    const Ref<TabBar>& tabs() const { return tabs_; }
    const Ref<CustomButton>& vipButton() const { return kaifu_lingquVIPBtn; }
    const Ref<CustomButton>& equipButton() const { return kaifu_lingquEquipBtn; }
    const Ref<CustomTextfield>& dateText() const { return kaifuDateTxt; }
    bool equipTooltipShown() const { return equipTipShown_; }
    void dispose() override;

private:
    void buildPages();
    Ref<Sprite> makePage(int page);
    void onTabChange(const TabBarEvent& event);
    void refreshDateText();

    bool alternative_ = false;
    int kaifuDay_ = 0;
    int kaifuDate_ = 0;
    int currentPage_ = 0;
    int equipTypeId_ = 0;
    bool equipTipShown_ = false;
    Ref<TabBar> tabs_;
    Ref<Sprite> pageArea_;
    std::vector<Ref<Sprite>> pages_;
    Ref<CustomButton> kaifu_lingquVIPBtn;
    Ref<CustomButton> kaifu_lingquEquipBtn;
    Ref<IItemIcon> kaifu_equipItem;
    Ref<ITipHelper> equipTip_;
    Ref<CustomTextfield> kaifuDateTxt;
};

} // namespace korivan
