/// The mount window: the mount half of the pet window, with its overview, evolve, train and album pages.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string_view>

namespace korivan {

class HorseAnagenesisView;
class HorseAttributeView;
class HorseDataVO;
class HorseDomesticateView;
class HorseIllustratedView;
class Sprite;

class HorseView : public PopContainer {
public:
    static constexpr int kOverview = 0;
    static constexpr int kEvolve = 1;
    static constexpr int kTrain = 2;
    static constexpr int kSoul = 3;
    static constexpr int kAlbum = 4;

    HorseView();

    void setIsPop(bool shown) override;
    /// Turns to page 0 to 4 while the window is open.
    void selectPage(int page);
    int pageIndex() const { return pageIndex_; }
    /// Redraws the overview's mount list.
    void onUpdateHorseList();
    /// Plays the evolve page's success effect.
    void onAnagenSucceed();
    /// The mount chosen in the overview's list, or none.
    Ref<HorseDataVO> getSelectHorseData() const;
    void setAutoAnagen(bool on);
    /// Shows an order's outcome in the overview while it is on show; whether it was shown.
    bool tellOnOverview(std::string_view text);

private:
    void build();
    void tearDown();
    void enterPage(int page);
    bool refuses(int page) const;

    Ref<Sprite> body_;
    Ref<Sprite> pages_;
    Ref<HorseAttributeView> overview_;
    Ref<HorseAnagenesisView> evolve_;
    Ref<HorseDomesticateView> train_;
    Ref<HorseIllustratedView> album_;
    /// The page shown, from 1; 0 until the first.
    int selectedTab_ = 0;
    int pageIndex_ = 0;
    bool built_ = false;
};

} // namespace korivan
