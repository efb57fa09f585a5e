/// The league's HUD on the battle field: the match, the player's activity and the ranking, in three tabs at
/// the right edge of the screen.
#pragma once

#include "display/Sprite.hpp"
#include "game/crossserver/view/FightingItem.hpp"

#include <array>

namespace korivan {

class CustomButton;
class CustomVScrollPane;
class TabBar;
struct SCMD45015;
struct TabBarEvent;

class FightingView : public Sprite {
public:
    FightingView();
    ~FightingView() override;

    void setVisible(bool visible) override;
    /// The arrow that brings the hidden HUD back; it lives on the UI layer.
    const Ref<DisplayObject>& btnTaskFollow() const { return btnTaskFollow_; }
    const FightData& data() const { return data_; }
    int selectedTab() const;
    /// At the right edge of the screen, at its present scale, with the arrow beside it.
    void toDefaultPlace();

private:
    void onAdded();
    void onRemoved();
    void onFighting(const SCMD45015& reply);
    void selectTab(const TabBarEvent& event);
    void updateBar(int index);
    void restore();
    void startDrag(const MouseEvent& event);
    void drag(const MouseEvent& event);
    void stopDrag();

    Ref<DisplayObject> background_;
    Ref<DisplayObject> dragHandle_;
    Ref<TabBar> tabs_;
    Ref<DisplayObject> hideButton_;
    Ref<DisplayObject> btnTaskFollow_;
    std::array<Ref<CustomVScrollPane>, 3> panes_;
    Ref<FightingItem> fight_;
    Ref<FightingItem> score_;
    Ref<CustomButton> submitFlag_;
    FightData data_;
    Point dragOffset_{};
    bool dragging_ = false;
};

} // namespace korivan
