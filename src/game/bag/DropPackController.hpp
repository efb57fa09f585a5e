/// Looting: opens loot packs, asks for what the player picks, and announces what was gained.
#pragma once

#include "game/bag/BagJob.hpp"

namespace korivan {

class DropPackView;
struct SCMD15002;
struct SCMD15018;
struct SCMD15053;
struct SCMD15110;

class DropPackController : public BagJob, public Single<DropPackController> {
public:
    DropPackController();
    ~DropPackController() override;

protected:
    void init() override;

private:
    void pick(int packId, int typeId);
    void onContents(const SCMD15002& reply);
    void onPickResult(const SCMD15053& reply);
    void takeOut(int packId, int typeId);
    void announcePickUp(const SCMD15110& notice);
    void announceGains(const SCMD15018& notice);

    Ref<DropPackView> view_;
};

} // namespace korivan
