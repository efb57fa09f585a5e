/// The guilds signed up for the next siege.
#pragma once

#include "game/wars/siegeRecords.hpp"
#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomList;

class SiegeReviewListView : public PopContainer {
public:
    SiegeReviewListView();

    /// In the order received.
    void update(const std::vector<SCMDGuildInfoNode>& records);

private:
    Ref<CustomList> list_;
};

} // namespace korivan
