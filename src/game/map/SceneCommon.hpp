/// The kinds of scene, and the flags that describe the current one.
#pragma once

#include "base/Instances.hpp"

#include <array>

namespace korivan {

/// `SceneInfoVo::type`. Any code that is not in `SceneCommon::warSceneList` is a safe scene.
namespace SceneKind {
inline constexpr int kDungeon = 2;
inline constexpr int kBattlefield = 6;
inline constexpr int kTower = 7;
inline constexpr int kGuildWar = 9;
inline constexpr int kPracticeArea = 10;
inline constexpr int kStoryDungeon = 11;
inline constexpr int kSiege = 12;
inline constexpr int kGodEvil = 13;
inline constexpr int kWarWithoutDeathWindow = 14;
inline constexpr int kWarWithGrowthHint = 16;
inline constexpr int kDemonTower = 18;
inline constexpr int kOtherDemonTower = 19;
inline constexpr int kOtherTower = 21;
inline constexpr int kHotSpring = 22;
inline constexpr int kCrossServer = 23;
} // namespace SceneKind

/// The scene that an id means: ids above 10000 are instances of a scene.
constexpr int baseSceneId(int sceneId) {
    return sceneId % 10000;
}

class SceneCommon : public Object, public Single<SceneCommon> {
public:
    /// Scene kinds.
    static constexpr std::array warSceneList{2, 6, 7, 8, 9, 10, 11, 14, 16, 18, 19, 20, 21, 23, 22};
    /// Ids of the scenes that a team plays together.
    static constexpr std::array teamSceneList{901, 911, 920, 930, 940, 950, 951};

    bool isSafeScene = false;
    /// The kind of the scene the role is in, of `SceneKind`.
    int sceneKind = 0;
    bool isTowerScene = false;
    bool isTeamScene = false;
    /// The own role is gathering from a monster or capturing it.
    bool isPluck = false;
};

} // namespace korivan
