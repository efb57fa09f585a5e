/// The blessing missions and the rewards by level bracket, from the blessing's data file.
#pragma once

#include "base/Instances.hpp"

#include <map>
#include <string>

namespace korivan {

class Xml;

struct GuildBlessingMissionVo {
    int id = 0;
    int level = 0;
    std::string name{};
    /// What the player must do.
    std::string detail{};
};

struct GuildBlessingReguardVo {
    int id = 0;
    /// The first level of the bracket.
    int level = 0;
    std::string experience{};
    std::string wakan{};
    std::string contribution{};
    std::string gildExperience{};
};

class GuildBlessingMissionManager : public Object, public Single<GuildBlessingMissionManager> {
public:
    static constexpr char kDataFile[] = "assets/config/guildBlessingMission.xml";

    void parseXml(const Xml& root);
    /// The empty mission for an id that the table lacks.
    const GuildBlessingMissionVo& GetMission(int id) const;
    /// The row of exactly that level, or null.
    const GuildBlessingReguardVo* GetReguards(int level) const;
    /// The dungeon tokens that a mission gives at a level; 0 stands for the own role's.
    static int getFubenLingNum(int level = 0);

    const GuildBlessingMissionVo noMission{};

private:
    std::map<int, GuildBlessingMissionVo> missions_;
    std::map<int, GuildBlessingReguardVo> reguards_;
};

} // namespace korivan
