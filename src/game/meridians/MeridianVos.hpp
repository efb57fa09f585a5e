/// The rows of the meridian table, and a player's meridians as the windows show them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace korivan {

class Xml;

/// The meridians have the ids 1 to 8.
inline constexpr int kMeridianCount = 8;
/// The acupoint value rises in steps to its top.
inline constexpr int kAcupointStep = 10;
inline constexpr int kTopAcupoint = 100;

struct MeridianLevelVO {
    int level = 0;
    /// The bonus, before the acupoint value adds to it.
    int effect = 0;
    /// The length of the step that reaches this level, and the role level and spirit power that it takes.
    int upStepTime = 0;
    int stRoleLev = 0;
    int stLingli = 0;
};

struct MeridianInfoVO {
    /// Reads one `item` of the table.
    static MeridianInfoVO parse(const Xml& item);

    /// All zero for a level that the table lacks.
    MeridianLevelVO rowOf(int level) const;

    int id = 0;
    std::string name{};
    std::string desc{};
    std::string show{};
    int maxLevel = 0;
    std::map<int, MeridianLevelVO> levArr{};
};

/// One meridian of one player.
struct Meridian25030 {
    int playerId = 0;
    int meridianId = 0;
    std::string meridianName{};
    /// 0 is not opened yet.
    int meridianLev = 0;
    int meridianMaxLev = 0;
    int currEffect = 0;
    int nextEffect = 0;
    /// What is left of a running step; 0 without one.
    int upStepTime = 0;
    /// The acupoint value.
    int linggen = 0;
    int breach = 0;
    /// The role level and the spirit power that the next level takes.
    int stRoleLev = 0;
    int stLingli = 0;
    std::string desc{};
};

/// All meridians of one player, in the server's order.
struct Meridian25020 {
    std::vector<Meridian25030> arr{};
};

} // namespace korivan
