/// Follows who comes into view and who leaves it, and their health outside of attacks.
#pragma once

#include "game/sync/SyncPart.hpp"

namespace korivan {

struct SCMD12003;
struct SCMD12004;
struct SCMD12007;
struct SCMD12011;
struct SCMD12081;
struct SCMD12083;
struct SCMD13016;
struct SCMD20011;

class ActorSync : public SyncPart {
public:
    explicit ActorSync(SceneReplies& replies);

private:
    void listenToPresence(SceneReplies& replies);
    void listenToHealth(SceneReplies& replies);

    void handler12003(const SCMD12003& player);
    void handler12004(const SCMD12004& player);
    void handler12007(const SCMD12007& monster);
    void handler12011(const SCMD12011& area);
    void handler20011(const SCMD20011& monster);

    void handler12081(const SCMD12081& health);
    void handler12083(const SCMD12083& monster);
    void handler13016(const SCMD13016& player);
    /// With a rising number, and without.
    static void showPlayerHealth(int id, int hp, int limit);
    static void setPlayerHealth(int id, int hp, int limit);

    /// Counts the scene entries, so that a delayed removal knows when its scene is gone.
    int visit_ = 0;
};

} // namespace korivan
