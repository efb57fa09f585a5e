/// Follows what features put into a scene: drops, ores, crystals, NPC icons and the auto-fight area.
#pragma once

#include "game/sync/SyncPart.hpp"

namespace korivan {

struct SCMD12020;
struct SCMD12117;
struct SCMD12200;
struct SCMD12302;
struct SCMD12401;

class SceneFeatureSync : public SyncPart {
public:
    explicit SceneFeatureSync(SceneReplies& replies);

private:
    void listenToBus();
    void showHangScenes();
    void handler12117(const SCMD12117& drops);
    void handler12020(const SCMD12020& icons);
    void handler12200(const SCMD12200& ore);
    void handler12302(const SCMD12302& pickUp);
    void handler12401(const SCMD12401& area);
};

} // namespace korivan
