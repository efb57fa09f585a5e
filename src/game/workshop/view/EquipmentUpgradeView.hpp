/// The weapon cultivation window: the worn weapon's cultivation level is raised with the role's spirit power,
/// one level or as far as it goes. The server decides; the window checks, sends and shows the outcome.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>
#include <string_view>

namespace korivan {

class BitmapMovieClip;
class BuildIconSlot;
class CustomTextfield;
class CustomUIScrollBar;
class GoodsDynamic;
class GoodsInfo;
struct CacheEvent;
struct GoodsDetailChange;
struct IconContainerEvent;
struct SCMD15069;

class EquipmentUpgradeView : public PopContainer {
public:
    /// Below this level the window checks a weapon as soon as it comes in, and guides the player.
    static constexpr int kGuidedBelow = 50;

    EquipmentUpgradeView();
    ~EquipmentUpgradeView() override;

    /// Takes the weapon worn in grid 1, while the window is shown.
    void init() override;
    void addItem(const Ref<GoodsInfo>& item);
    void clean();
    void setIsPop(bool shown) override;

    int heldId() const { return heldId_; }
    const Ref<BuildIconSlot>& weaponItem() const { return weaponItem_; }

private:
    /// The first failing check says why; true when the weapon may be cultivated.
    bool checkCanUpgrade(const GoodsDynamic& detail) const;
    void upgrade(int type);
    void upgradeHandler(const SCMD15069& reply);
    /// Shows an outcome in the window for a moment.
    void tell(std::string_view text) const;
    void setTexts();
    std::string showWeaponDt(const GoodsDynamic& detail) const;
    void showLingli();
    void onDetail(const GoodsDetailChange& change);
    void onPutIn(const IconContainerEvent& event);
    void loadEffect();
    void onEffectLoaded(const CacheEvent& event);
    void makeEffect();
    void playEffect();
    void showArrow();
    void removeArrow();

    Ref<BuildIconSlot> weaponItem_;
    Ref<CustomTextfield> notice_;
    Ref<CustomTextfield> nameText_;
    Ref<CustomTextfield> levelText_;
    Ref<CustomTextfield> userLingli_;
    Ref<CustomTextfield> weaponLingli_;
    Ref<CustomUIScrollBar> description_;
    Ref<BitmapMovieClip> effect_;
    Ref<BitmapMovieClip> arrow_;
    int heldId_ = 0;
    Ref<GoodsDynamic> held_;
};

} // namespace korivan
