/// Keeps the item store in step with the server, and owns the bag window and its dialogs.
#pragma once

#include "base/Callback.hpp"
#include "game/bag/BagJob.hpp"

namespace korivan {

class BagOperations;
class BagView;
class BatchUseView;
class ChangeNameView;
class DivideGoodView;
class EquipFixView;
class GiveFireworkDialog;
class ItemUse;
class JudgeGoodView;
class SellView;
class WeaponUpgradeCheck;
enum class BagOpening;
struct PackChange;
struct SCMD15010;
struct SCMD15016;
struct SCMD15017;

/// Other features ask for an operation with `EventName::PACK_CHANGE`. The operations themselves are in
/// `BagOperations` and `ItemUse`, and what items do for other features in `RenameCards`, `FashionCollection`,
/// `SpecialItems` and `WeaponUpgradeCheck`.
class BagController : public BagJob, public Single<BagController> {
public:
    BagController();
    ~BagController() override;

    /// Builds nothing.
    bool isBagOpen() const;
    /// For a dialog that the open bag opened: `close` runs once as the bag closes, so that the dialog goes
    /// with it. Does nothing while the bag is closed.
    void closeWithBag(const Callback<>& close);
    /// Draws the bag's page again, if the window is open.
    void createList();
    void updateHorseBag() { redraw(); }

    /// Asks for an item's detail, unless the store has it and `force` is off. `bagId` is 0 or the warehouse.
    void getGoodsInfo(int id, bool force = false, int bagId = 0);
    void getGoodsInfoByTypeId(int typeId);
    /// After the worn equipment changed: fetches the item's detail, or else those of its whole suit.
    void wearEquip(int id);
    void checkSuit(int suitId);

    /// Offers to unlock the page after page `level`, which is 1, 2 or 3.
    void expandGrid(int level);
    /// Discards without asking. An argument of 0 stands for what the player last chose to discard.
    void deleteSelectGoods(int id = 0, int num = 0);
    /// Shows the rating dialog, in the middle unless a place is given.
    void riseOperationView(Point place = {});

    // Each window is built on first use.
    const Ref<BagView>& myBagView();
    // The bag's place beside the windows that open next to it.
    void slideBagTo(double x);
    void slideBagToCentre();
    /// The character window has opened or closed.
    void arrangeBagForFigure();
    const Ref<SellView>& mySellView();
    const Ref<EquipFixView>& equipFixView();
    const Ref<DivideGoodView>& divideView();
    const Ref<BatchUseView>& batchUseView();
    const Ref<JudgeGoodView>& judgeEquipView();
    const Ref<GiveFireworkDialog>& giveFireworkDia();
    const Ref<ChangeNameView>& changeNameView();

protected:
    void init() override;

private:
    void listenToReplies();
    void listenToWindowEvents();
    /// Opens the sell panel beside an open bag, or closes it.
    void toggleSellPanel();
    void onGameStart();
    void requestList(int bagId);
    void requestDetails(int location);
    bool reloadIfChanged();
    void openBagHandler(BagOpening opening);
    void onBagShown();
    void onPackChange(const PackChange& change);
    void enableCell(int id, bool enable);

    void back15010Handler(const SCMD15010& reply);
    void takeBackpack(const SCMD15010& reply);
    void onDetail(const SCMD15000& detail);
    void onDetails(const SCMD15017& reply);
    void takeWornEquipment(const std::vector<SCMD15000>& details);
    void onCoolDowns(const SCMD15016& reply);

    Ref<BagOperations> operations_;
    Ref<ItemUse> itemUse_;
    Ref<WeaponUpgradeCheck> weaponCheck_;
    /// The parts that only listen.
    std::vector<Ref<BagJob>> listeners_;
    std::vector<Callback<>> closers_;

    Ref<BagView> myBagView_;
    Ref<SellView> sellView_;
    Ref<EquipFixView> equipFixView_;
    Ref<DivideGoodView> divideView_;
    Ref<BatchUseView> batchUseView_;
    Ref<JudgeGoodView> judgeEquipView_;
    Ref<GiveFireworkDialog> giveFireworkDia_;
    Ref<ChangeNameView> changeNameView_;
};

} // namespace korivan
