/// The candidates of the dating window, the candidates offered before, and the last dating reply of each
/// kind that waits for the player to open its window.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/dating/records.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

/// A dating partner or candidate.
struct LoverVo {
    int id = 0;
    std::string name{};
    int career = 0;
    int sex = 0;  ///< 1 male, 2 female.
    int type = 0; ///< The kind of invitation: 1 and 2 mysterious, 3 designated lover.
};

class LoveModel : public EventDispatcher, public Single<LoveModel> {
public:
    /// The candidate's index in the new list; raised before the list's own event.
    static constexpr Event<int> UPDATE_SAME_LOVER{"update_same_lover"};
    static constexpr Event<> UPDATE_REFRESH_LOVER{"update_refresh_lover"};

    const std::vector<LoverVo>& loverList() const { return loverList_; }
    /// Replaces the candidates, reporting each that was listed before.
    void setLoverList(const std::vector<SCMD30801Node>& nodes);
    /// Every candidate listed since the start, once each, in the order first seen.
    const std::vector<int>& loverId() const { return loverId_; }
    void resetId() { loverId_.clear(); }

    // The last reply of each kind; never cleared.
    std::optional<SCMD30804> scmd30804;
    std::optional<SCMD30805> scmd30805;
    std::optional<SCMD30811> scmd30811;
    std::optional<SCMD30812> scmd30812;
    std::optional<SCMD30813> scmd30813;

private:
    std::vector<LoverVo> loverList_;
    std::vector<int> loverId_;
};

} // namespace korivan
