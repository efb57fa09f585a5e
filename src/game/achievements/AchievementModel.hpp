/// The definitions of the achievements and titles, from `achievement.xml`, and the lists the server sends:
/// the progress in six categories, the recent achievements, the two reward lists and the own role's titles.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace korivan {

class Xml;
struct SCMD38000;
struct SCMD38000Item;
struct SCMD38001;
struct SCMD38002;
struct SCMD38002Item;
struct SCMD38008;
struct SCMD38008Item;
struct SCMD38014;

/// One definition of the data file.
struct AchievementVo {
    /// Kinds whose item reward raises a notice: 7 the achievement rewards, 10 the newcomer rewards.
    static constexpr int kTreasureKind = 7;
    static constexpr int kNewcomerKind = 10;

    int rank = 0;
    std::string typeName{};
    int typeId = 0;
    std::string name{};
    int id = 0;
    int goodsId = 0;
    /// Empty when it grants no title.
    std::string title{};
    int point = 0;
    /// The goal, as markup.
    std::string info{};
    std::vector<std::string> idGroup{};
};

/// One achievement of a category list.
struct AchieveListVo {
    int rank = 0;
    int id = 0;
    std::string name{};
    std::string info{};
    int current = 0;
    int total = 0;
    int point = 0;
    /// 1 when completed.
    int complete = 0;
};

/// One entry of a reward list.
struct AchieveTreasureVo {
    int id = 0;
    std::string name{};
    std::string info{};
    int complete = 0;
    int goodsId = 0;
    int rewards = 0;
    std::vector<std::string> idGroup{};
};

struct AchieveTitleVo {
    static constexpr int kOfAchievement = 1;
    static constexpr int kNormal = 2;
    static constexpr int kSpecial = 3;

    int type = 0;
    int id = 0;
    /// The achievement's name, the title itself, and the goal as markup.
    std::string name{};
    std::string title{};
    std::string info{};
    int time = 0;
    int complete = 0;
    /// 1 for a special title.
    int label = 0;
    /// 1 while it is worn. Always 0 for the title of an achievement.
    int used = 0;
};

/// A category's completed achievements, listed achievements and points earned.
struct AchieveSummary {
    int current = 0;
    int total = 0;
    int point = 0;
};

struct RecentAchievement {
    int id = 0;
};

class AchievementModel : public EventDispatcher, public Single<AchievementModel> {
public:
    static constexpr int kCategoryCount = 6;

    static constexpr Event<> ACHIEVE_UPDATE_LIST{"achieve_update_list"};
    static constexpr Event<> ACHIEVE_UPDATE_RECENT_LIST{"achieve_update_recent_list"};
    /// Carries the list just rebuilt: the achievement rewards or the newcomer rewards.
    static constexpr Event<std::vector<AchieveTreasureVo>> ACHIEVE_UPDATE_TREASURE_LIST{
        "achieve_update_treasure_list"};
    static constexpr Event<> ACHIEVE_UPDATE_TITLE_LIST{"achieve_update_title_list"};

    /// The category of an achievement is the first digit of its id; 0 for an id that is not positive.
    static int categoryOf(int id);

    void parseAchievementXml(const Xml& root);
    /// Null for an unknown id.
    const AchievementVo* definition(int id) const;
    /// Empty for an unknown id.
    std::string getTitleName(int id) const;

    void updateAchievement(const SCMD38000& reply);
    void updateRecentList(const SCMD38001& reply);
    void updateTreasureList(const SCMD38002& reply);
    void updateNewList(const SCMD38014& reply);
    /// Titles without a definition, and those of other camps, are left out.
    void updateTitleList(const SCMD38008& reply);

    /// The list of category 1 to 6; an empty list for any other.
    const std::vector<AchieveListVo>& categoryList(int category) const;

    std::map<int, AchievementVo> achieveDic;
    std::vector<AchieveListVo> taskList;
    std::vector<AchieveListVo> equipList;
    std::vector<AchieveListVo> testList;
    std::vector<AchieveListVo> ancientList;
    std::vector<AchieveListVo> godList;
    std::vector<AchieveListVo> activeList;
    std::vector<AchieveSummary> sixAchieve;
    std::vector<RecentAchievement> recenetList;
    std::vector<AchieveTreasureVo> treasureList;
    std::vector<AchieveTreasureVo> newList;
    int completeId = 0;
    bool treaRect = false;
    bool newerRect = false;

    std::vector<AchieveTitleVo> achieveTitle;
    std::vector<AchieveTitleVo> normalTitle;
    std::vector<AchieveTitleVo> specialTitle;

private:
    std::vector<AchieveListVo> listOf(const std::vector<SCMD38000Item>& items, AchieveSummary& summary) const;
    std::vector<AchieveTreasureVo> treasuresOf(const std::vector<SCMD38002Item>& items) const;
    std::vector<AchieveTitleVo> titlesOf(const std::vector<SCMD38008Item>& items, int type) const;
};

} // namespace korivan
