/// The contents of the loot packs that the player has looked into.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <map>
#include <optional>
#include <vector>

namespace korivan {

/// One entry of a loot pack.
struct DropVo {
    /// The template.
    int id = 0;
    int count = 0;
    int quality = 0;
};

/// Its events are raised on itself. A pack keeps its last list for good.
class DropPackManager : public EventDispatcher, public Single<DropPackManager> {
public:
    /// None for a floor item whose contents were never listed.
    using PackList = std::optional<std::vector<DropVo>>;

    static constexpr Event<> CHANGE_PACKID{"changePackId"};
    /// With the pack's id.
    static constexpr Event<int> CHANGE_PACKLIST{"changePackList"};

    PackList getPackList(int packId) const;
    PackList getCurrentPackList() const { return getPackList(currentPackId); }
    void setCurrentPackList(int packId, PackList list);
    void changePackList(int packId, PackList list);

    /// The pack that was listed last.
    int currentPackId = -1;

private:
    void keep(int packId, PackList list);

    std::map<int, std::vector<DropVo>> packs_;
};

} // namespace korivan
