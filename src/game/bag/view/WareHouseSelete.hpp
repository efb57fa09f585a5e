/// The item that is selected in the warehouse window.
#pragma once

#include "base/Instances.hpp"

namespace korivan {

class WareHouseSelete : public Object, public Single<WareHouseSelete> {
public:
    void setSelete(int id, int number);
    void clearSelete();

    /// 0 for none.
    int seleteID = 0;
    /// The item's count when it was selected.
    int seleteNumber = 0;

private:
    void showGlow(bool glowing) const;
};

} // namespace korivan
