/*
 * Builds the property parts of an item tooltip as font-marked text. Item details and templates are
 * first brought into one BasicValues shape, so a single routine writes and compares the fixed
 * values of both. The SCMDPropety entries to be shown pass through ofKind, which picks the wanted
 * kinds and drops nameless ids; random ones are then put into display order by propMaping. The
 * blocks made from one kind of entry are empty when nothing matches, except getAttachMagic, which
 * still writes its heading.
 */
#include "game/items/GoodsPropertyText.hpp"

#include "game/items/GoodsTables.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan::GoodsPropertyText {

namespace {

// This id covers all five elements at once, so getDefenEqAdded prints the coloured resistance line
// for it instead of the plain name.
constexpr int kAllResistancesId = 0;
/// The one strengthening bonus that is no percentage.
constexpr int kFlatAttackId = 3;
constexpr int kFirstPercentId = 21;
constexpr std::string_view kUnidentifiedColor = "#808080";
constexpr std::string_view kResistances = "<font color='#F8EF38'>风</font><font color='#00FFFF'>雷</font>"
                                          "<font color='#6de50c'>水</font><font color='#FFFFFF'>火</font>"
                                          "<font color='#e7ab09'>土</font>抗性";

/// What details and templates both have, under different names.
struct BasicValues {
    int hit = 0;
    int hp = 0;
    int mp = 0;
    int minAttack = 0;
    int maxAttack = 0;
    int defence = 0;
    int dodge = 0;
    int crit = 0;
    int strength = 0;
    int physique = 0;
    int wit = 0;
    int agility = 0;
};

// Fields are paired by the line they feed, not by their names: z5_avoid goes to defence and
// z9_duobi to dodge.
BasicValues valuesOf(const GoodsDynamic& detail) {
    return {.hit = detail.z6_mingzhong,
            .hp = detail.w_HP,
            .mp = detail.x_MP,
            .minAttack = detail.z0_minAtt,
            .maxAttack = detail.y_maxAtt,
            .defence = detail.z5_avoid,
            .dodge = detail.z9_duobi,
            .crit = detail.za_baoji,
            .strength = detail.s0_liliang,
            .physique = detail.s1_tizhi,
            .wit = detail.u_zhili,
            .agility = detail.t_minjie};
}

BasicValues valuesOf(const GoodsBasic& basic) {
    return {.hit = basic.hit,
            .hp = basic.hp,
            .mp = basic.mp,
            .minAttack = basic.min_attack,
            .maxAttack = basic.max_attack,
            .defence = basic.def,
            .dodge = basic.dodge,
            .crit = basic.crit,
            .strength = basic.forza,
            .physique = basic.physique,
            .wit = basic.wit,
            .agility = basic.agile};
}

// Returns an arrow with the difference, or nothing for equal values. With mine 12 and worn 9 it is
// a green ↑ +3, the other way round a red ↓ -3; subtracting the smaller keeps the number positive
// behind the written sign.
std::string compareValue(int mine, int worn) {
    if (mine == worn) {
        return "";
    }
    return mine > worn ? fmt::format("<font color='#00FF00'> ↑ +{}</font>", mine - worn)
                       : fmt::format("<font color='#FF0000'> ↓ -{}</font>", worn - mine);
}

// Looks for the first random property of the same id on the worn item. Without a counterpart no
// arrow is written, so a property the worn item lacks is not shown as a gain.
std::string compareProp(const SCMDPropety& mine, const Properties& worn) {
    const auto same = std::ranges::find_if(worn, [&mine](const SCMDPropety& other) {
        return other.a_propType == PropertyKind::kRandom && other.b_propID == mine.b_propID;
    });
    return same != worn.end() ? compareValue(mine.d_propValue, same->d_propValue) : "";
}

std::string basicLines(const BasicValues& mine, const BasicValues& worn) {
    std::string lines;
    // The member pointer lets one lambda read the same field from both items. Values of zero or
    // less get no line, and the arrow needs a positive worn value too, so an all-zero `worn` turns
    // every comparison off.
    const auto add = [&](std::string_view label, int BasicValues::* value) {
        if (mine.*value > 0) {
            lines += fmt::format("\n{} +{}", label, mine.*value);
            lines += worn.*value > 0 ? compareValue(mine.*value, worn.*value) : "";
        }
    };
    add("命中", &BasicValues::hit);
    add("气血", &BasicValues::hp);
    add("法力", &BasicValues::mp);
    // Attack is a range that needs both ends positive, so it does not go through `add` and is
    // never compared with the worn item.
    if (mine.minAttack > 0 && mine.maxAttack > 0) {
        lines += fmt::format("\n攻击 +{}~{}", mine.minAttack, mine.maxAttack);
    }
    add("防御", &BasicValues::defence);
    add("躲避", &BasicValues::dodge);
    add("暴击", &BasicValues::crit);
    add("力量", &BasicValues::strength);
    add("体质", &BasicValues::physique);
    add("智力", &BasicValues::wit);
    add("敏捷", &BasicValues::agility);
    return lines;
}

std::string resistanceLine(int value) {
    return fmt::format("\n+{} {}", value, kResistances);
}

std::string nameOf(const SCMDPropety& property) {
    return GoodsTables::propertyName(property.b_propID);
}

// Copies the matching entries in their given order. Nameless ids are dropped here, so the callers
// can print nameOf without testing it again.
Properties ofKind(const Properties& properties, std::initializer_list<int> kinds) {
    Properties found;
    for (const SCMDPropety& property : properties) {
        if (std::ranges::count(kinds, property.a_propType.value) > 0 && !nameOf(property).empty()) {
            found.push_back(property);
        }
    }
    return found;
}

std::string inQuality(int quality, std::string_view text) {
    return colored(GoodsTables::qualityColor(quality), text);
}

std::string valueAndName(const SCMDPropety& property, bool isPercent) {
    return fmt::format("+{}{} {}", property.d_propValue, isPercent ? "%" : "", nameOf(property));
}

// For callers whose entries carry their own unit: with h_valueType 1 a value of 5 reads +5%, with
// any other type +5.
std::string valueAndName(const SCMDPropety& property) {
    return valueAndName(property, property.h_valueType == 1);
}

std::string stars(int count) {
    return fmt::format(" <font color='#e7ab09'>({}星)</font>", count);
}

// An identified line takes the quality colour; an unidentified one turns grey and gets the mark at
// its end, inside the same font element.
std::string markedByIdentity(const SCMDPropety& property, int quality, const std::string& line) {
    return property.c_isCheck != 0 ? inQuality(quality, line)
                                   : colored(kUnidentifiedColor, line + "(未鉴定)");
}

/// One line for each random property, the identified ones first; a later one replaces an earlier of its id.
template <class LineOf>
std::string randomLines(const Properties& properties, LineOf lineOf) {
    // Two maps keep the states apart: an id that occurs both identified and unidentified gives two
    // lines, while a repeat within one state overwrites.
    std::map<int, std::string> identified;
    std::map<int, std::string> unidentified;
    for (const SCMDPropety& property : ofKind(properties, {PropertyKind::kRandom})) {
        (property.c_isCheck != 0 ? identified : unidentified)[property.b_propID] = lineOf(property);
    }
    // Each half is put into display order on its own, so identified lines stay ahead whatever
    // their ids are.
    return propMaping(identified) + propMaping(unidentified);
}

// Shows for each random property the value at the next level and, in brackets, the highest it can
// reach. Only nextProp uses it.
std::string getNextAdded(const Properties& properties, int quality) {
    return randomLines(properties, [quality](const SCMDPropety& property) {
        return markedByIdentity(property, quality,
                                fmt::format("\n+{}{}[最大：{}]", property.e_propNextValue, nameOf(property),
                                            property.f_propFinalValue));
    });
}

} // namespace

std::string colored(std::string_view color, std::string_view text) {
    return fmt::format("<font color='{}'>{}</font>", color, text);
}

std::string getEquipBasicProp(const GoodsDynamic& detail, const GoodsDynamic* worn) {
    std::string lines = basicLines(valuesOf(detail), worn != nullptr ? valuesOf(*worn) : BasicValues{});
    const int wind = detail.zd_fengkang;
    // One line stands for all five resistances, so it is written only if they are equal and
    // positive. With 8, 8, 8, 8 and 7 no resistance line appears.
    if (wind > 0 && detail.ze_huokang == wind && detail.zf_shuikang == wind && detail.zg_leikang == wind &&
        detail.zh_tukang == wind) {
        lines += resistanceLine(wind);
    }
    return lines;
}

std::string getEquipBasicPropBas(const GoodsBasic& basic) {
    return basicLines(valuesOf(basic), {});
}

std::string getAddedProp(const Properties& properties, int quality, const Properties* worn) {
    return randomLines(properties, [quality, worn](const SCMDPropety& property) {
        // Here the id alone decides on the percent sign, not h_valueType: a value of 5 reads +5
        // for id 20 and +5% for id 21.
        const bool isPercent = property.b_propID >= kFirstPercentId;
        std::string line = "\n" + valueAndName(property, isPercent);
        // A percentage that is not identified skips this step and stays without colour and mark.
        if (!isPercent || property.c_isCheck != 0) {
            line = markedByIdentity(property, quality, line);
        }
        // The arrow is added after the colouring, so it keeps its own green or red outside the
        // line's font element.
        return worn != nullptr ? line + compareProp(property, *worn) : line;
    });
}

std::string getStrength(const Properties& properties, int quality, int strengthen) {
    std::string lines;
    for (const SCMDPropety& bonus :
         ofKind(properties, {PropertyKind::kStrengthen, PropertyKind::kStrengthenExtra})) {
        // The item's strengthening level is repeated in front of each bonus. Everything but flat
        // attack counts as a percentage, whatever h_valueType says.
        lines +=
            fmt::format("\n[+{}]奖励 {}", strengthen, valueAndName(bonus, bonus.b_propID != kFlatAttackId));
    }
    // The test avoids returning an empty font element, which callers could not tell from text by
    // its length.
    return lines.empty() ? lines : inQuality(quality, lines);
}

std::string getDefenEqAdded(const Properties& properties) {
    std::string lines;
    for (const SCMDPropety& extra : ofKind(properties, {PropertyKind::kDefence})) {
        lines += extra.b_propID == kAllResistancesId ? resistanceLine(extra.d_propValue)
                                                     : "\n " + valueAndName(extra);
    }
    return lines;
}

std::string getXiLianProp(const Properties& properties, int quality) {
    std::string lines;
    for (const SCMDPropety& property : ofKind(properties, {PropertyKind::kReroll})) {
        lines += "\n" + inQuality(quality, valueAndName(property));
    }
    // The heading goes in front only after the loop has found something, so an item without such
    // properties gets no bare heading.
    return lines.empty() ? lines : inQuality(quality, "\n洗炼属性:") + lines;
}

// The heading does not depend on the entries, so the caller must first check that the item is
// enchanted at all.
std::string getAttachMagic(const Properties& properties, int quality) {
    std::string lines = inQuality(quality, "\n附魔:");
    for (const SCMDPropety& property : ofKind(properties, {PropertyKind::kEnchantment})) {
        lines += "\n" + inQuality(quality, valueAndName(property)) + stars(property.i_attachStarLev);
    }
    return lines;
}

std::string getAttachPropStr(const std::vector<AttachMagicProp>& enchantments, int quality) {
    std::string lines;
    for (const AttachMagicProp& enchantment : enchantments) {
        // These entries have a type of their own and do not pass through ofKind, so nameless ids
        // are skipped here.
        if (const std::string name = GoodsTables::propertyName(enchantment.a_propId); !name.empty()) {
            lines += inQuality(quality, fmt::format("+{} {}", enchantment.b_propStatus, name));
            lines += stars(enchantment.c_attachLev) + "\n";
        }
    }
    return lines;
}

std::string nextProp(const GoodsDynamic& detail) {
    // The last level is the step times the levels per step. At or above it there is nothing to
    // announce, and a step of 0 gives no text for level 0 either.
    if (detail.zb_xiulanLev >= detail.zc_jie * GoodTypes::kCultivationLevelsPerStep) {
        return "";
    }
    // The arguments go minimum before maximum, although the prefixes of the attack fields run the
    // other way; swapping them would reverse the printed ranges.
    return fmt::format("\n下一修炼等级\n命中：{}[最大：{}]\n攻击力：{}-{}[最大：{}-{}]",
                       detail.z7_nextMingzhong, detail.z8_finalMingzhong, detail.z2_nextMinAtt,
                       detail.z1_nextMaxAtt, detail.z4_finalMinAtt, detail.z3_finalMaxAtt) +
           getNextAdded(detail.zl_propety, detail.j_color);
}

std::string propMaping(const std::map<int, std::string>& lines) {
    std::string joined;
    // Walks the display order and not the map, whose own order is by id. A line whose id is not in
    // PROP_MAP would be left out without notice, so a new property needs an entry there too.
    for (const int propertyId : GoodsTables::PROP_MAP) {
        if (const auto line = lines.find(propertyId); line != lines.end()) {
            joined += line->second;
        }
    }
    return joined;
}

} // namespace korivan::GoodsPropertyText
