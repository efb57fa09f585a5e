/// What follows the own role's death, by the kind of scene, until it is alive again.
#pragma once

#include "game/sync/SyncPart.hpp"

namespace korivan {

class DeadedView;
class ReliveBox;
struct SCMD20004;

class DeathFlow : public SyncPart {
public:
    explicit DeathFlow(SceneReplies& replies);
    ~DeathFlow() override;

    /// The death window, whose relive requests it carries out from the first use on.
    DeadedView& window();

private:
    void onDeath();
    void onDeathAcrossServers();
    void requestRelive(int type);
    void handler20004(const SCMD20004& reply);

    Ref<DeadedView> window_;
    Ref<ReliveBox> box_;
};

} // namespace korivan
