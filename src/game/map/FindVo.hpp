/// The target that a feature hands to the auto-walk.
#pragma once

namespace korivan {

struct FindVo {
    /// The kinds of target, with what `npcId` holds for each.
    static constexpr int kExit = 0;      ///< A scene id: the portal that leads there.
    static constexpr int kNpc = 1;       ///< An NPC type id: walk up and talk.
    static constexpr int kMonster = 2;   ///< A monster type id: attack one.
    static constexpr int kNearTile = 3;  ///< Unused: stop two tiles short of (`x`, `y`).
    static constexpr int kExactTile = 4; ///< Unused: walk to (`x`, `y`).

    int type = kExit;
    int sceneId = 0; ///< 0 is the current scene.
    int npcId = 0;
    int x = -1; ///< A tile of the target scene; -1 is none.
    int y = -1;

    bool operator==(const FindVo&) const = default;
};

} // namespace korivan
