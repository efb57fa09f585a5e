/// The heroes of the last battle: one level bracket (a tab) and one war zone (a strip of buttons, five to a
/// page) at a time, with the side that won there. At the end of a battle the server shows it over everything,
/// with only the own war zone and a leave button, and closing it leaves the battlefield.
#pragma once

#include "core/CHNUM.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomList;
class CustomTabBar;
class CustomTextfield;
class PagingListComponent;
class Shape;

class SportHeroView : public PopContainer {
public:
    static constexpr const std::array<std::string_view, 108>& CHNUM = korivan::CHNUM;
    static constexpr int kZonesAPage = 5;

    SportHeroView();
    ~SportHeroView() override;

    void setInfo(int level, int area, int areaNum, int hasBtn = 0);
    void showLeaveBtn(int hasBtn);
    void setWinner(int camp);
    /// True lays a transparent blocker over the window layer, under this window.
    void setMode(bool isModal);
    void openWindow();
    void setIsPop(bool shown) override;
    void clear();

    int selectedTab() const { return selectedTab_; }
    int selectedArea() const { return selectedArea_; }

private:
    void buildStrip(int area, int areaNum, int hasBtn);
    void addZoneButton(int area);
    void selectArea(int area);
    void markZone(int area, bool selected);
    void clearList();
    void onTab(int index);
    void onZone(int area);
    void onClose();
    void prevZones();
    void nextZones();
    bool isLeaveShown() const;

    Ref<CustomTabBar> tabs_;
    Ref<Sprite> strip_;
    std::vector<Ref<CustomButton>> zoneButtons_;
    Ref<DisplayObject> prevArrow_;
    Ref<DisplayObject> nextArrow_;
    Ref<CustomList> list_;
    Ref<PagingListComponent> pager_;
    Ref<CustomTextfield> winner_;
    Ref<CustomButton> leaveButton_;
    Ref<Shape> blocker_;
    int selectedTab_ = 0;
    int selectedArea_ = 0;
    int start_ = 0;
    int end_ = 0;
    bool isSettingTab_ = false;
};

} // namespace korivan
