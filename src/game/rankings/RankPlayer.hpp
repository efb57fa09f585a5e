/// Who the ranking card shows, as the card-data reply told it.
#pragma once

#include "base/Instances.hpp"

#include <string>

namespace korivan {

class RankPlayer : public Object, public Single<RankPlayer> {
public:
    int id = 0;
    int zhenying = 0; ///< camp
    std::string name;
    int level = 0;
    int zhiye = 0; ///< career
    int sex = 0;
    int vipLev = 0;
    int horseId = 0;
    int horseTypeId = 0;
};

} // namespace korivan
