/// The window of the running events: the server-opening tab and the tab of the running festival, counted down
/// to the end of the events.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>
#include <vector>

namespace korivan {

class AnniversaryPanel;
class AprilPanel;
class BaseHuoDongPanel;
class BigSpringFestivalPanel;
class CustomTabBar;
class HuoDongPanel;
class KaifuPanel;
class LabourDayPanel;
class MarchPanel;
class SmallSpringFestivalPanel;
class ValentinePanel;
class WhiteValentinePanel;
class YuanXiaoPanel;
struct SCMD15000;
struct SCMD30087Node;

/// One running activity gives one tab; several give the server-opening tab and the festival's. Once both
/// countdowns have run out the window closes and raises `DISAPPEAR_ACTIVITY_ICON`.
class ActivityView : public PopContainer {
public:
    /// The server-opening page asks for its claim state; with the page kind, 1 or 2.
    static constexpr Event<int> CHECK_KAIFU_STATE{"check_state"};
    /// The server-opening page asks for the detail of its career equipment.
    static constexpr Event<> GET_EQUIP_INFO{"get_equip_info"};

    ActivityView();
    ~ActivityView() override;

    /// Every running activity but the recharge blessing.
    void setViewState(const std::vector<SCMD30087Node>& list);
    void setIsPop(bool shown) override;

    void setKaiFuTime(int day, int begin);
    void setKaiFuVIPState(int state, int chargeNum);
    void setKaiFuGetEquipState(int state, int chargeNum);
    void setEquipInfo(const SCMD15000& detail);

    /// Days from begin to end, rounded up.
    static int calculateDay(long long begin, long long end);

    const Ref<MarchPanel>& marchPanel();
    const Ref<AprilPanel>& aprilPanel();
    const Ref<LabourDayPanel>& labourDayPanel();
    const Ref<ValentinePanel>& valentinePanel();
    const Ref<WhiteValentinePanel>& whiteValentinePanel();
    const Ref<AnniversaryPanel>& anniversaryPanel();
    const Ref<BigSpringFestivalPanel>& bigSpringPanel();
    const Ref<SmallSpringFestivalPanel>& smallSpringPanel();
    const Ref<YuanXiaoPanel>& yuanxiaoPanel();
    const Ref<HuoDongPanel>& huodongPanel();

    const Ref<CustomTabBar>& tabBar() const { return tabBar_; }
    int kaifuSecondsLeft() const { return kaifuSeconds_; }
    int festivalSecondsLeft() const { return festivalSeconds_; }
    const std::string& festivalCaption() const { return caption_; }
    void dispose() override;

private:
    const Ref<KaifuPanel>& kaifuPanel();
    void showOnePage(const SCMD30087Node& entry);
    void showTwoPages(const std::vector<SCMD30087Node>& list);
    void putOnFestivalPage(const Ref<DisplayObject>& panel);
    void setCountdown(const std::vector<SCMD30087Node>& list);
    void tick();
    void onTabChange(int index);
    void showPage(const Ref<Sprite>& page);
    /// The panels on the festival page that take their pages from the configuration, if it is shown.
    std::vector<Ref<BaseHuoDongPanel>> shownFestivalPanels() const;

    Ref<CustomTabBar> tabBar_;
    Ref<Sprite> kaifuPage_;
    Ref<Sprite> festivalPage_;
    Ref<Sprite> pageContainer_;
    int kaifuSeconds_ = 0;
    int festivalSeconds_ = 0;
    std::string caption_ = "活动";
    bool tabsHandled_ = true;

    Ref<KaifuPanel> kaifuPanel_;
    Ref<MarchPanel> marchPanel_;
    Ref<AprilPanel> aprilPanel_;
    Ref<LabourDayPanel> labourDayPanel_;
    Ref<ValentinePanel> valentinePanel_;
    Ref<WhiteValentinePanel> whiteValentinePanel_;
    Ref<AnniversaryPanel> anniversaryPanel_;
    Ref<BigSpringFestivalPanel> bigSpringPanel_;
    Ref<SmallSpringFestivalPanel> smallSpringPanel_;
    Ref<YuanXiaoPanel> yuanxiaoPanel_;
    Ref<HuoDongPanel> huodongPanel_;
};

} // namespace korivan
