/// The growth page ("美体修炼"): raises the pet's growth with growth pills counted in the bag.
#pragma once

#include "game/pets/view/PetRaisePage.hpp"

namespace korivan {

class PUpGrowView : public PetRaisePage {
public:
    PUpGrowView();

    void setPetInfo(const Ref<PetVo>& pet);
    void updateGoodsNum();
    void dispose() override;

    struct Odds {
        int percent = 0;
        int floor = 0;
    };
    /// What the page tells of the next raise; below 20 it reads as 20.
    static Odds oddsOf(int growth);

private:
    void raise() override;
    void buy() override;
    void sendRaise();

    Odds odds_;
    int pills_ = 0;
    int protectors_ = 0;
};

} // namespace korivan
