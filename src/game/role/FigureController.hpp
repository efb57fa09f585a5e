/// Owns the character window, and asks the server to put equipment on, take it off, ride and dismount.
#pragma once

#include "core/Controller.hpp"
#include "game/role/FigurePage.hpp"

namespace korivan {

class FigureView;
enum class FigureOpening;
struct PackChange;
struct SCMD15010;
struct SCMD15030;
struct SCMD15031;
struct SCMD16002;
struct SCMD16003;
struct WornItemRemoval;

class FigureController : public Controller, public Single<FigureController> {
public:
    /// Built on first use.
    const Ref<FigureView>& myFigureView();
    /// The title page's answers to the achievements' title requests.
    void useTitle(int titleId, bool isInUse);
    void getAndUseTitle(int titleId);
    /// Marks a title as the player's on the title page.
    void getTitle(int titleId);
    /// Builds nothing.
    bool isFigureOpen() const;
    /// Opens the window on one of `FigurePage`.
    void openOn(int page);
    /// Draws the equipment page again, if the window has been built.
    void rebuildEquipmentPage();

    /// Puts an item on, and takes one off.
    void sendMsssage15030(int id, int typeId);
    void sendMsssage15031(int id);
    /// Puts back on a weapon that a workshop window took off, as the window closes with nothing worn. Two
    /// windows can hold the same weapon: once it is asked back, the other's request would find it gone from
    /// the bag.
    void putWeaponBack(int id);
    /// Asks for the scores of the points page.
    void request13027();
    /// Asks to get off the mount ridden.
    void dismount();
    /// Shows what the role rides now, after a ride by whichever road: the mount's icon on the buff bar, the
    /// speed and the 坐骑 slot. A `typeId` of 0 is on foot.
    void followRide(int horseId, int typeId, int speed);

protected:
    void init() override;

private:
    void onShowFigure(FigureOpening opening);
    void onOpened();
    void onPackChange(const PackChange& change);
    void onUnloadEquip(const WornItemRemoval& item);
    void onRoleRefreshed();
    void onPlayerChanged();

    void onWornList(const SCMD15010& reply);
    void onPutOn(const SCMD15030& reply);
    void onTakenOff(const SCMD15031& reply);
    void onRidden(const SCMD16002& reply);
    void onDismounted(const SCMD16003& reply);
    void showMount(int typeId);

    Ref<FigureView> figureView_;
    bool isFirstOpening_ = true;
    /// The weapon asked back by `putWeaponBack` whose wear reply has not come yet.
    int weaponAskedBack_ = 0;
};

} // namespace korivan
