/// Leads the player through a change of sex, which an NPC offers for the price of a pill.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class ChangeSexController : public Controller, public Single<ChangeSexController> {
public:
    /// Buys from the mall.
    void buyItem(int typeId, int count);

protected:
    void init() override;

private:
    void askToChange();
    void warnOfFashions();
    void payWithPill();
    void buyPillAndChange();
};

} // namespace korivan
