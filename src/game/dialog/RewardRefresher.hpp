/// Lets the player raise the reward of a quest with an enchant stone before handing it in.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class LingErAwardDialog;
struct RewardRefreshOffer;
struct SCMD30101;
struct SCMD30102;

/// One of the collaborators of `TaskController`.
class RewardRefresher : public Controller {
public:
    RewardRefresher();

    /// Makes the window on first use.
    LingErAwardDialog& getLingerView();

private:
    void open(const RewardRefreshOffer& offer);
    void onMultiplier(const SCMD30101& reply);
    void onRefreshed(const SCMD30102& reply);

    Ref<LingErAwardDialog> view_;
};

} // namespace korivan
