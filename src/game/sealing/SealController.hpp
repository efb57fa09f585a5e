/// Demon sealing: opens the sealing, warehouse and result windows, sends every request of the draw and the
/// seal warehouse, and turns the replies and the win broadcasts of the chat into what the windows show.
#pragma once

#include "base/EventDispatcher.hpp"
#include "core/Controller.hpp"

#include <deque>
#include <string>
#include <vector>

namespace korivan {

class IItemIcon;
class ItemTipLoader;
class SealItemsView;
class SealView;
class SealWarehouseView;
struct SCMD28001;
struct SCMD28002;
struct SCMD28003;
struct SCMD28004;
struct SCMD28005;
struct SCMD28007;
struct SCMD28008;
struct SCMDSealItemData;

class SealController : public Controller, public Single<SealController> {
public:
    SealController();

    /// Built on first use.
    const Ref<SealView>& sealView();
    /// The tabs of all four tiers for a player who has just reached the level of the last one.
    void changeTabBar();

    void execute(int sealType, int total);
    void loadSealRecords();
    void loadSealWarehouse();
    void loadLastSize();
    void pickupAll();
    void pickupItem(int itemId, int total, int index);
    void dropItem(int itemId, int total);
    /// Starts the draw animation for the winnings of a successful draw.
    void updateItemsNotify(const std::vector<SCMDSealItemData>& records, int type);
    /// A preview icon's tooltip becomes its template's text.
    void loadBasicTips(const Ref<IItemIcon>& icon);
    /// Asks the server for an item's details, which become the icon's tooltip.
    void loadTips(const Ref<IItemIcon>& icon);

    /// The record lines that a win broadcast of the chat makes, newest last; none for any other line.
    static std::vector<std::string> recordLinesOf(std::string_view content);

protected:
    void init() override;

private:
    struct PendingMove {
        int index = 0;
        int itemId = 0;
    };

    const Ref<SealWarehouseView>& warehouseView();
    const Ref<SealItemsView>& itemsView();
    void toggleSealView();
    void showWarehouse();
    void unlockLater();
    void onRecords(const SCMD28001& reply);
    void onDraw(const SCMD28002& reply);
    void onWarehouse(const SCMD28003& reply);
    void onMoved(const SCMD28004& reply);
    void onDropped(const SCMD28005& reply);
    void onMovedAll(const SCMD28007& reply);
    void onLastSize(const SCMD28008& reply);
    void onChatLine(const std::string& content);

    Ref<SealView> sealView_;
    Ref<SealWarehouseView> warehouseView_;
    Ref<SealItemsView> itemsView_;
    /// Moves to the bag still waiting for their reply, oldest first.
    std::deque<PendingMove> pendingMoves_;
    Ref<ItemTipLoader> tips_;
    bool recordsReady_ = false;
};

} // namespace korivan
