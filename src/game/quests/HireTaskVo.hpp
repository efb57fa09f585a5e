/// The hire board as the own role sees it.
#pragma once

#include "game/quests/hireRecords.hpp"

namespace korivan {

/// An offer, and what the own role has to do with it.
struct HireTaskVo : SCMD30400Node {
    enum class Type { OfOthers = 1, Accepted = 2, Published = 3 };

    Type type = Type::OfOthers;
};

/// Each list is in the server's order.
struct HireBoard {
    /// Today's count, and its limit.
    struct Quota {
        int used = 0;
        int limit = 3;
    };

    std::vector<HireTaskVo> ofOthers{};
    std::vector<HireTaskVo> published{};
    std::vector<HireTaskVo> accepted{};
    Quota publishing{};
    Quota accepting{};
};

} // namespace korivan
