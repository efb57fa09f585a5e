/// Sitting, practising and double cultivation, of the own role and of the others.
#pragma once

#include "game/sync/SyncPart.hpp"

namespace korivan {

struct SCMD12090;
struct SCMD13015;
struct SCMD13047;

class PoseSync : public SyncPart {
public:
    explicit PoseSync(SceneReplies& replies);

    void toggleSit();
    void standUp(int id);

private:
    void handler13015(const SCMD13015& reply);
    void handler12090(const SCMD12090& practice);
    void handler13047(const SCMD13047& cultivation);
    void sitDown(int id);
    void endPractice(int id);
    static void markSeated(int id, bool isSeated);
};

} // namespace korivan
