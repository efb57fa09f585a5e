/// The prompts and replies of the everyday operations: moving, sorting, splitting, discarding, selling and
/// rating items, buying cells, and the backpack's side of wearing, riding, the warehouse and the shops.
#pragma once

#include "game/bag/BagJob.hpp"

namespace korivan {

struct SCMD15020;
struct SCMD15022;
struct SCMD15023;
struct SCMD15030;
struct SCMD15031;
struct SCMD15040;
struct SCMD15041;
struct SCMD15042;
struct SCMD15051;
struct SCMD15052;
struct SCMD15080;
struct SCMD16002;
struct SCMD16003;

class BagOperations : public BagJob {
public:
    /// Refuses the ridden mount and whatever holds spirit power.
    void askToDiscard(int id, int num);
    /// An argument of 0 keeps that of the last `askToDiscard`.
    void discard(int id, int num);
    void offerExpansion(int level);

protected:
    void init() override;

private:
    void onMoved(const SCMD15040& reply);
    void onSorted(const SCMD15052& reply);
    void onSplit(const SCMD15023& reply);
    void onDiscarded(const SCMD15051& reply);
    void onExpanded(const SCMD15022& reply);
    void onRated(const SCMD15080& reply);
    void onWorn(const SCMD15030& reply);
    void onTakenOff(const SCMD15031& reply);
    void onRidden(const SCMD16002& reply);
    void onDismounted(const SCMD16003& reply);
    void onDeposited(const SCMD15041& reply);
    void onWithdrawn(const SCMD15042& reply);
    void onPurchase(const SCMD15020& reply);
    void takePurchase(const SCMD15020& reply);

    int deleteID_ = 0;
    int deleteNum_ = 0;
};

} // namespace korivan
