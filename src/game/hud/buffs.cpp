/*
 * Builds the names, pictures and tooltips of buffs from their ids. Charms are recognised by id
 * range before the goods list is asked, since one charm covers several buff ids. The tooltip
 * functions add the remaining time as a last line through `timeLine`, except for the two buffs
 * with ready-made texts and for unknown goods.
 */
#include "game/hud/buffs.hpp"

#include "core/CodeText.hpp"
#include "game/friends/intimacy.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/records.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/wars/siegeTexts.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// A charm has one buff for each attribute that it may raise, told by the id's last digit.
struct Charm {
    int firstId;
    int lastId;
    const char* name;
    int minutes;
};

// Both ends of a range belong to it, so 1007 falls outside the first charm and gets its tooltip
// from the goods list.
constexpr Charm kCharms[] = {{1000, 1006, "元神幻化符", 30}, {1100, 1107, "元神幻化体验符", 5}};
constexpr CodeText kCharmAttributes[] = {{0, "防御"}, {1, "攻击"}, {2, "命中"}, {3, "闪避"},
                                         {4, "暴击"}, {5, "全抗"}, {6, "气血"}};
constexpr int kCharmItem = 28043;
/// It has the charms' picture, but not their text.
constexpr int kSpareCharmId = 1007;

constexpr CodeText kFestivalShapes[] = {{BuffId::kFestivalDress, "圣诞礼服"}, {BuffId::kSnowman, "圣诞雪人"}};

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

const Charm* charmOf(int id) {
    for (const Charm& charm : kCharms) {
        if (id >= charm.firstId && id <= charm.lastId) {
            return &charm;
        }
    }
    return nullptr;
}

// Gives nothing for zero or less, so a buff without a running time shows no empty time line.
std::string timeLine(int seconds) {
    return seconds > 0 ? "\n剩余持续时间：" + buffTimeText(seconds) : "";
}

// For id 1103 at level 50 the second charm matches, the last digit 3 picks 闪避, and the text
// promises 50闪避 for 5 minutes.
std::string charmTips(const Charm& charm, const BuffNode& buff) {
    return fmt::format("<font size='13'><b>{}</b></font>\n获得幻化外形，同时得到{}{}的属性加成，持续{}分钟。",
                       charm.name, buff.b_level, textOfCode(kCharmAttributes, buff.a_id % 10), charm.minutes);
}

std::string itemTips(const GoodsBasic& item, int amount) {
    std::string tips = fmt::format("<font size = '13'><b>{}</b></font>\n{}", item.goods_name, item.intro);
    if (amount > 0) {
        tips += fmt::format("\n剩余量：{}", amount);
    }
    return tips;
}

} // namespace

std::string shapeChangeName(int id) {
    const Charm* charm = charmOf(id);
    return charm != nullptr ? charm->name : textOfCode(kFestivalShapes, id);
}

std::string goodsBuffPicture(int id) {
    return goodsPictureUrl(charmOf(id) != nullptr || id == kSpareCharmId ? kCharmItem : id);
}

std::string skillBuffPicture(int id) {
    return fmt::format("assets/icon/skill/{}.png", id);
}

// Minutes are written whenever there are hours, even if 0, while seconds of 0 are left out: 3605
// gives "1小时0分钟5秒" and 120 gives "2分钟". Zero seconds give an empty text.
std::string buffTimeText(int seconds) {
    const int hours = seconds / kHour;
    const int minutes = seconds % kHour / kMinute;
    std::string text;
    if (hours != 0) {
        text += fmt::format("{}小时", hours);
    }
    if (hours != 0 || minutes != 0) {
        text += fmt::format("{}分钟", minutes);
    }
    if (seconds % kMinute != 0) {
        text += fmt::format("{}秒", seconds % kMinute);
    }
    return text;
}

// The meaning of `b_level` depends on the buff: the level of the intimacy, the size of a charm's
// bonus, or the amount left of any other goods. The special ids must therefore be sorted out
// before the item lookup.
std::string goodsBuffTips(const BuffNode& buff) {
    if (buff.a_id == BuffId::kIntimacy) {
        return getIntimacyBuff(buff.b_level);
    }
    if (buff.a_id == BuffId::kSiegeLord) {
        return std::string(HOST_BUFF_TIPS);
    }
    if (const Charm* charm = charmOf(buff.a_id)) {
        return charmTips(*charm, buff) + timeLine(buff.c_time);
    }
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(buff.a_id);
    return item ? itemTips(*item, buff.b_level) + timeLine(buff.c_time) : "未知物品Buff";
}

std::string skillBuffTips(const BuffNode& buff) {
    const Ref<SkillVo> skill = SkillManager::getInstance().getSkill(buff.a_id);
    // Level 0 or an unknown skill leaves the description empty, and the tooltip is then at most
    // the time line.
    const std::string description = skill && buff.b_level != 0 ? skill->getTipsAt(buff.b_level, false) : "";
    return description + timeLine(buff.c_time);
}

} // namespace korivan
