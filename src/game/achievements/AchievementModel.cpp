#include "game/achievements/AchievementModel.hpp"

#include "formats/Xml.hpp"
#include "game/achievements/records.hpp"
#include "game/role/ownRole.hpp"

#include <algorithm>

namespace korivan {
namespace {

/// The camps 1 to 3 have a title each.
constexpr int kFirstCampTitle = 903;
constexpr int kCampCount = 3;

bool isOfOtherCamp(const AchieveTitleVo& title) {
    const int realm = ownRole().realm;
    const bool isKnownRealm = (realm >= 1 && realm <= kCampCount) || realm == PlayerBaseVo::kNewcomerRealm;
    const bool isCampTitle = title.id >= kFirstCampTitle && title.id < kFirstCampTitle + kCampCount;
    return isKnownRealm && isCampTitle && title.id != kFirstCampTitle + realm - 1;
}

} // namespace

void AchievementModel::parseAchievementXml(const Xml& root) {
    for (const Xml& item : root.children("item")) {
        definitions_[item.attrInt("id")] = {item.attr("name"), item.attr("title"), item.childText("info")};
    }
}

std::string AchievementModel::getTitleName(int id) const {
    const auto found = definitions_.find(id);
    return found != definitions_.end() ? found->second.title : "";
}

std::vector<AchieveTitleVo> AchievementModel::titlesOf(const std::vector<SCMD38008Item>& items,
                                                       int type) const {
    std::vector<AchieveTitleVo> titles;
    for (const SCMD38008Item& item : items) {
        if (const auto found = definitions_.find(item.a_id); found != definitions_.end()) {
            titles.push_back(
                {.type = type,
                 .id = item.a_id,
                 .name = found->second.name,
                 .title = found->second.title,
                 .info = found->second.info,
                 .time = type == AchieveTitleVo::kNormal ? std::max<int>(0, item.b_time) : int{item.b_time},
                 .complete = item.c_complete,
                 .label = type == AchieveTitleVo::kSpecial ? 1 : 0,
                 .used = type == AchieveTitleVo::kOfAchievement ? 0 : int{item.d_used}});
        }
    }
    return titles;
}

void AchievementModel::updateTitleList(const SCMD38008& reply) {
    achieveTitle = titlesOf(reply.a_achieveList, AchieveTitleVo::kOfAchievement);
    std::erase_if(achieveTitle, [](const AchieveTitleVo& entry) { return entry.title.empty(); });
    normalTitle = titlesOf(reply.b_normalList, AchieveTitleVo::kNormal);
    specialTitle = titlesOf(reply.c_specialList, AchieveTitleVo::kSpecial);
    std::erase_if(specialTitle, isOfOtherCamp);
    dispatchEvent(ACHIEVE_UPDATE_TITLE_LIST);
}

} // namespace korivan
