/// The links between a boss and its pillars, which last until the next scene entry at most.
#pragma once

#include "game/sync/SyncPart.hpp"

#include <map>

namespace korivan {

struct SCMD20201;

/// They are known but have no visible form.
class PillarLinks : public SyncPart {
public:
    explicit PillarLinks(SceneReplies& replies);

private:
    struct Link {
        int bossId = 0;
        int duration = 0;
    };

    void handler20201(const SCMD20201& link);

    /// By the pillar's id.
    std::map<int, Link> lightDic_;
};

} // namespace korivan
