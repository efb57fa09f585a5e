/// Tells the server where the own role walks and flies, and moves the others as the server says.
#pragma once

#include "base/geometry.hpp"
#include "game/map/TilePoint.hpp"
#include "game/sync/SyncPart.hpp"

#include <optional>

namespace korivan {

struct SCMD12001;
struct SCMD12008;
struct SCMD12062;
struct SCMD12110;
struct SCMD20010;

/// The own role never waits for an answer: it moves at once, and the server is told tile by tile.
class MovementSync : public SyncPart {
public:
    explicit MovementSync(SceneReplies& replies);

private:
    void onWalkStart(Point node);
    void onFlyStart(Point landing);
    void handler12001(const SCMD12001& walk);
    void handler12008(const SCMD12008& walk);
    void handler12062(const SCMD12062& flight);
    void handler12110(const SCMD12110& correction);
    void handler20010(const SCMD20010& correction);

    /// It outlasts a scene change.
    std::optional<TilePoint> lastTileSent_;
};

} // namespace korivan
