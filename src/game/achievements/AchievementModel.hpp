/// The definitions of the achievements and titles, from `achievement.xml`, and the own role's titles.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

class Xml;
struct SCMD38008;
struct SCMD38008Item;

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

// TODO(achievements): add the rest of a definition, and the lists of achievements and rewards
class AchievementModel : public EventDispatcher, public Single<AchievementModel> {
public:
    static constexpr Event<> ACHIEVE_UPDATE_TITLE_LIST{"achieve_update_title_list"};

    void parseAchievementXml(const Xml& root);
    /// Empty for an unknown id.
    std::string getTitleName(int id) const;
    /// Titles without a definition, and those of other camps, are left out.
    void updateTitleList(const SCMD38008& reply);

    std::vector<AchieveTitleVo> achieveTitle;
    std::vector<AchieveTitleVo> normalTitle;
    std::vector<AchieveTitleVo> specialTitle;

private:
    struct Definition {
        std::string name;
        std::string title;
        std::string info;
    };

    std::vector<AchieveTitleVo> titlesOf(const std::vector<SCMD38008Item>& items, int type) const;

    std::map<int, Definition> definitions_;
};

} // namespace korivan
