/*
 * Picks a monster's line by its type: one type gets none, one has a fixed line, and the others
 * draw from their own list or else the general one.
 */
#include "game/actors/monsterTaunts.hpp"

#include "game/dungeons/GenmaFBManager.hpp"
#include "platform/Random.hpp"

#include <array>

namespace korivan {
namespace {

constexpr int kSilentType = 45001;
constexpr int kFallenChampionType = 41114;

// The count must match the lines: with 11 and ten lines, an empty taunt could be drawn.
constexpr std::array<std::string_view, 10> hitTalkList{
    "没有神婆那买的红药包您休想打过我！",
    "我最怕身上有聪灵果的人，边打架变吃药的疯子谁能打的过",
    "别打啦！吃了蓝药包您的技能无限放，这种开挂打怪最可怕了！",
    "英雄，饶命啊！我打不过服了红药包的人！",
    "怪在江湖漂啊，哪能不挨刀啊！挨刀就挨刀吧，可您别吃药啊～",
    "我有一个梦想，就是怪物也能挂着点滴（超级红药包）来站岗！",
    "打吧～打吧～怪总要学会自己被刷；打吧～打吧～人生难免会有痛苦真抓～",
    "有本事，脱了装备、别吃红蓝药包咱们再打！",
    "求您别加被动技能打我好么？被动技能就一作弊器，我们当怪的也是有爹妈的",
    "求您给我来个华丽丽的技能吧",
};

} // namespace

std::optional<std::string> pickMonsterTaunt(int typeId) {
    if (typeId == kSilentType) {
        return std::nullopt;
    }
    if (typeId == kFallenChampionType) {
        return "以前我是世界里最强大的人，直到现在......";
    }
    Random& random = Random::getInstance();
    const auto& dungeonLines = GenmaFBManager::getInstance().hitTalkDic;
    if (const auto found = dungeonLines.find(typeId); found != dungeonLines.end()) {
        return random.pick(found->second);
    }
    // Copied, since the list holds views while the result owns its text.
    return std::string(random.pick(hitTalkList));
}

} // namespace korivan
