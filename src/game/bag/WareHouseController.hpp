/// Opens the warehouse window, and carries deposits, withdrawals and expansions to the server.
#pragma once

#include "game/bag/BagJob.hpp"

namespace korivan {

class WareHouseView;
struct SCMD15010;
struct SCMD15022;
struct WarehouseChange;

/// The bag controller hears the same replies, and takes the backpack's share of them.
class WareHouseController : public BagJob, public Single<WareHouseController> {
public:
    WareHouseController();
    ~WareHouseController() override;

    /// Built on first use.
    const Ref<WareHouseView>& wareHouseView();
    /// Offers to unlock the page after page `level`, which is 1 or 2.
    void expandGrid(int level);

protected:
    void init() override;

private:
    void toggleWindow();
    void requestList();
    void moveStack(const WarehouseChange& change);
    void onList(const SCMD15010& reply);
    void onExpanded(const SCMD15022& reply);
    void conclude(int result, const std::string& refusal);

    Ref<WareHouseView> view_;
};

} // namespace korivan
