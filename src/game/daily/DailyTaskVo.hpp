/// One entry of the daily file: a dungeon, an activity, a field boss, a welfare gift or a liveness activity.
#pragma once

#include "base/Object.hpp"
#include "game/map/FindVo.hpp"

#include <string>
#include <vector>

namespace korivan {

/// A button of a row: what it does (see `DailyModel::onLink`) and its label.
struct OperateDailyTaskVo {
    int type = 0;
    std::string name{};
};

/// Shared: the model keeps every entry for the run, and the hub's rows hold them too.
class DailyTaskVo : public Object {
public:
    // The lists of the hub, by `bigType`.
    static constexpr int kDungeon = 1;
    static constexpr int kActivity = 2;
    static constexpr int kBoss = 3;
    // The categories, by `type`.
    static constexpr int kWelfareGift = 5;
    static constexpr int kLiveness = 6;

    int id = 0;
    std::string name{};
    int bigType = 0;
    int type = 0;
    std::string place{};
    int level = 0;
    std::string levelStr{};
    /// A liveness activity's daily limit.
    int enterNum = 0;
    /// Whole hours joined by ";", or free text.
    std::string time{};
    /// A dungeon's scene.
    int mapId = 0;
    int exp = 0;
    int goods = 0;
    int spiritForce = 0;
    int money = 0;
    int competition = 0;
    int honor = 0;
    std::vector<OperateDailyTaskVo> operateArr{};
    FindVo findvo{};
    /// Markup.
    std::string intruceInfo{};
    /// Markup, with line breaks.
    std::string rulesInfo{};
    /// Item templates as written; an empty list is one empty text.
    std::vector<std::string> rewardsGoodsList{};
    std::string activity{};
    int bossTypeId = 0;
};

} // namespace korivan
