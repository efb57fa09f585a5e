/// What follows from festival items, treasure maps and pet items, and the server's own texts about items.
#pragma once

#include "game/bag/BagJob.hpp"

namespace korivan {

struct SCMD15054;
struct SCMD15056;
struct SCMD15150;
struct SCMD41033;

class SpecialItems : public BagJob {
protected:
    void init() override;

private:
    void onFestivalItemUsed(const SCMD15054& reply);
    void onRoses(const SCMD15056& roses);
    void onTreasureSpot(const SCMD15150& spot);
    void onPetGained(const SCMD41033& pet);
};

} // namespace korivan
