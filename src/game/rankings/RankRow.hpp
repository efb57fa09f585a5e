/// One row of a ranking list, its texts already resolved.
#pragma once

#include <string>
#include <vector>

namespace korivan {

struct RankRow {
    int ranks = 0;
    /// The ranked player, or the owner of the ranked thing; 0 where the list names none.
    int roleId = 0;
    /// The player, owner or guild that the row's menu acts on; for a layer, all its lords.
    std::string name;
    /// As the row shows them; a personal row's are what a private chat is opened with.
    std::string career;
    std::string sex;
    int goodsId = 0;
    int guildId = 0;
    std::string guildName;
    int petId = 0;
    int petGrade = 0;
    int horseId = 0;
    int sanctityWeaponId = 0;
    int layerNum = 0;
    /// The lords of a layer, each followed by a blank.
    std::string names;
    /// The layer record's time, carried as it came.
    int time = 0;
    /// The VIP level of the ranked player, where the list tells it.
    int vip = 0;
    /// What the columns show, in their order; plain texts, not markup.
    std::vector<std::string> cells;
};

} // namespace korivan
