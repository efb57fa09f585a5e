/// Follows how players look and stand: equipment, mounts, followers, names, titles and states.
#pragma once

#include "game/sync/SyncPart.hpp"

namespace korivan {

struct SCMD12031;
struct SCMD12032;
struct SCMD12041;
struct SCMD12042;
struct SCMD12044;
struct SCMD12051;
struct SCMD20105;

/// Most of it only writes the player's record, which the actor follows.
class AppearanceSync : public SyncPart {
public:
    explicit AppearanceSync(SceneReplies& replies);

private:
    /// Lets a broadcast call one setter of the player that it names.
    template <class Reply, class Id, class Value, class Setter>
    void copyValue(SceneReplies& replies, Id Reply::* id, Value Reply::* value, Setter setter);

    void handler12031(const SCMD12031& pet);
    void handler12032(const SCMD12032& glow);
    void handler12041(const SCMD12041& cart);
    void handler12042(const SCMD12042& look);
    void handler12044(const SCMD12044& renaming);
    void handler12051(const SCMD12051& escort);
    void handler20105(const SCMD20105& shield);
};

} // namespace korivan
