/// The rankings: feeds the replies to the model, asks for the lists that the window wants and opens it.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"

#include <optional>
#include <string>

namespace korivan {

class RankView;
struct RankListRequest;

class RankController : public Controller, public Single<RankController> {
public:
    void init() override;

    /// Made on the first opening, and kept.
    Ref<RankView> rankView;

    /// Toggles the window, or opens it on the named category.
    void showRank(const std::optional<std::string>& category);
    /// Shows the window if it has been made; otherwise does nothing.
    void showMadeRankView();

private:
    void onListChange(const RankListRequest& request);
};

} // namespace korivan
