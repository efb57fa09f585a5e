/// The equipment page of the character window.
#pragma once

#include "game/items/events.hpp"
#include "game/role/view/EquipmentPanel.hpp"

namespace korivan {

class CustomBtnMenu;
class MedalBadge;
class TipMenu;
struct MenuClick;

struct WornItemRemoval {
    int goodsID = 0;
    /// The template.
    int goodsType = 0;
};

/// A tap on a worn item opens its menu, and a double tap takes it off.
class FigurePage1 : public EquipmentPanel {
public:
    static constexpr Event<WornItemRemoval> UNLOAD_EQUIP{"unloadEquip"};

    FigurePage1();
    ~FigurePage1() override;

    /// Empties all slots but the mount's, and brings the show-fashion button up to date.
    void reset();
    /// Takes the own role as the one shown, and asks for its solo-dungeon grade.
    void creatPlayer();
    /// Draws everything but the mount.
    void creatEquipment();
    /// The three above.
    void rebuild();
    /// The id 0, or that of an item without a known detail, empties the mount's slot.
    void updateHorse(int id);
    void ShowUpShiZhuang(bool showsFashion);

    /// Opens the menu of a worn item, until the next release of the pointer.
    void equipBtns(int id, int typeId);
    /// Stops the icon's tooltip for as long.
    void hideTips(const Ref<EquipItem>& item);
    /// The slot empties when the server's next worn list arrives.
    void offEquip(int id, int typeId);

    void dispose() override;

    int playerID = 0;

protected:
    void onItemShown(EquipItem& item) override;

private:
    void showOwnHeading();
    void showOwnSpouse();
    void showOwnTreasure();
    void showMedal();
    void showFashionSwitch();
    void switchFashion();

    void openMenu(const Ref<CustomBtnMenu>& menu, Point stagePoint);
    void closeMenu();
    void onMenuEntry(const MenuClick& click);

    Ref<MedalBadge> medal_;
    Ref<TipSpot> fashionSwitch_;
    Ref<CustomBtnMenu> itemMenu_;
    Ref<CustomBtnMenu> mountMenu_;
    Ref<TipMenu> openMenu_;
    /// The item whose menu was opened last.
    ItemLink chosen_;
    Weak<EquipItem> pausedItem_;
};

} // namespace korivan
