/// The scripted steps of the novice guide.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korivan {

class Xml;

/// The window that a step points into: `NoviceGuideVo::flag`. Any other value means the stage.
namespace GuideTarget {
inline constexpr int kStage = 1;
inline constexpr int kBag = 2;
inline constexpr int kPet = 3;
inline constexpr int kSkills = 4;
inline constexpr int kRole = 5;
inline constexpr int kWeaponFusion = 6;
inline constexpr int kWeaponFusionFilter = 7;
inline constexpr int kNpcDialog = 8;
inline constexpr int kPurchase = 9;
inline constexpr int kTeam = 10;
inline constexpr int kDungeonEntry = 11;
inline constexpr int kStrengthening = 12;
inline constexpr int kWarehouse = 13;
inline constexpr int kPetSkills = 14;
} // namespace GuideTarget

struct NoviceGuideVo {
    /// Values of `finishState`: the state of the quest in which the step applies.
    static constexpr int kAcceptable = -1;
    static constexpr int kInProgress = 0;
    static constexpr int kReadyToHandIn = 1;

    int id = 0;
    int taskId = 0;
    int flag = 0;
    /// The arrow's direction: 1 up-left, 2 up-right, 3 down-left, 4 down-right.
    int type = 0;
    int finishState = kInProgress;
    /// Markup.
    std::string text;
    /// The template ids of the items to highlight.
    std::optional<std::vector<std::string>> goodsTypeIdArr;
    /// Relative to the target window.
    double x = 0;
    double y = 0;
    int fontNum = 0;
    int step = 0;
};

/// Quest id to its steps in file order, by whose position the windows address them.
using GuideSteps = std::map<int, std::vector<NoviceGuideVo>>;

GuideSteps parseGuideSteps(const Xml& root);

} // namespace korivan
