/// The window of another player: equipment, attributes, meridians and magic treasure.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class EquipmentPanel;
class FigurePageButtons;
class MovieClip;
class OtherPlayerBaseProp;
class OtherPlayerCommon;
class CustomTextfield;
class TipSpot;
struct TreasureInfo;

/// It shows `OtherPlayer` and `OtherEquipManager`.
class PlayerView : public PopContainer {
public:
    PlayerView();
    ~PlayerView() override;

    /// Opening closes most other windows, and shows the equipment page.
    void setIsPop(bool shown) override;
    /// Draws what the role record tells.
    void creatPlayer();
    /// Draws the slots and the portrait.
    void creatEquipment();
    /// Also asks for the mount's detail.
    void updateHorse(int id, int typeId);
    /// Hands an item's detail to its icon, if there is one.
    void setTooltip(int id, const std::string& html, const Ref<DisplayObject>& picture, bool isMount = false,
                    int strengthen = 0);

    Ref<EquipmentPanel> equipPanel;
    Ref<OtherPlayerBaseProp> otherPlayerBase;
    Ref<OtherPlayerCommon> otherPlayerCommon;

private:
    void showPage(int page);
    void showMeridians();
    void showTreasure();
    void onTreasure(const TreasureInfo& info);

    Ref<FigurePageButtons> buttons_;
    Ref<Sprite> pageHolder_;
    Ref<Sprite> meridianPage_;
    Ref<Sprite> treasurePage_;
    Ref<CustomTextfield> treasureText_;
    Ref<TipSpot> intimacy_;
    Ref<MovieClip> intimacyHeart_;
    int page_;
};

} // namespace korivan
