/*
 * Composes the full tooltip text of an item, either from its template and live details or from the
 * template alone. Small helpers each return one block, mostly with its own leading line feed, or
 * empty text when it does not apply, so the two entry points just append them in display order.
 * Several blocks also depend on shared managers: the player's own role decides the requirement
 * colours, and the worn equipment decides the arrows and the suit count.
 */
#include "game/items/GoodsTooltip.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "game/items/BagNotices.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsPropertyText.hpp"
#include "game/items/GoodsSortList.hpp"
#include "game/rankings/RankEquipManager.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/OtherEquipManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/workshop/BlessRingManager.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan::GoodsTooltip {

namespace {

using namespace GoodsPropertyText;
using Store = GoodsListManage;

/// The room left for the picture.
constexpr std::string_view kIndent = "             ";
constexpr std::string_view kUnmetColor = "#ff0000";
constexpr std::string_view kUnreachedColor = "#999999";
constexpr std::string_view kBoundLine = "\n<font color='#996600'>已绑定</font>";
constexpr std::string_view kClosedHole = "\n●未打通";
constexpr int kHighestShownStrengthen = 20;
/// An item strengthened this far no longer expires.
constexpr int kLastingStrengthen = 7;
// The ids 10 to 14 are the single wind, fire, water, thunder and earth resistances of PROP_LIST;
// getSuit folds them into one line.
constexpr int kFirstResistanceId = 10;
constexpr int kLastResistanceId = 14;

/// The broken items whose spirit power counts their repair.
struct Repairable {
    int typeId;
    int fullRepair;
};
// The first number is compared with goods_id, the second is printed as the goal, as in 250 / 1000
// for item 21600.
constexpr Repairable kRepairables[] = {{21600, 1000}, {21602, 300}};

constexpr int kFashions[] = {GoodTypes::EQUIP_SUB_24, GoodTypes::kWeaponFashion, GoodTypes::kPendantFashion};
// Equipment of these subtypes shows no hole text while it has no holes. Once m_holds is positive,
// getHold lists them as usual.
constexpr int kNeverPerforated[] = {GoodTypes::kRing,          GoodTypes::EQUIP_SUB_21,
                                    GoodTypes::HORSE,          GoodTypes::kWeddingRing,
                                    GoodTypes::kWeaponFashion, GoodTypes::kPendantFashion};

// The type is tested first because a subtype number means these kinds only for equipment.
bool isEquipmentOf(const GoodsBasic& basic, std::span<const int> subtypes) {
    return basic.isEquipment() && std::ranges::count(subtypes, basic.subtype) > 0;
}

std::string nameLine(const GoodsBasic& basic, int quality, int step, int strengthen) {
    std::string name = basic.goods_name;
    if (basic.isWeaponLike()) {
        // The step and element belong to weapon-like items only; for others the step passed in has
        // no effect.
        name += fmt::format("({}阶{})", step, Store::elementName(basic.career));
    }
    if (strengthen > 0) {
        // Levels up to 20 are printed as they are; from 21 on the reader sees only +?.
        name += strengthen > kHighestShownStrengthen ? " +?" : fmt::format(" +{}", strengthen);
    }
    return fmt::format("<font color='{}' size='15'><b>{}</b></font>", Store::qualityColor(quality), name);
}

// A met requirement is returned without a font element, so it takes the colour of the surrounding
// text.
std::string requirement(const std::string& text, bool isMet) {
    return isMet ? text : colored(kUnmetColor, text);
}

/// `keepsRoom` gives an empty line in place of a level, so that the text clears the picture.
std::string kindAndLevelLines(const GoodsBasic& basic, bool indented, bool keepsRoom) {
    // The indent needs both the caller's wish and equipment, so other items start at the margin
    // even when `indented` is set.
    const std::string_view indent = indented && basic.isEquipment() ? kIndent : "";
    std::string lines =
        fmt::format("\n{}类型：{}", indent, GoodsSortList::getSort(basic.type, basic.subtype));
    if (basic.level > 0) {
        lines +=
            fmt::format("\n{}{}", indent,
                        requirement(fmt::format("等级：{}", basic.level), ownRole().lev() >= basic.level));
    } else if (keepsRoom) {
        lines += "\n";
    }
    return lines;
}

// Not a pure text function: an invalid state also raises a notice, each time the tooltip is built.
// The views returned point to constants and stay valid.
std::string_view bindLine(int bindState) {
    if (bindState == BindState::kInvalid) {
        BagNotices::showInvalidBindState();
    }
    return bindState == BindState::kBound ? kBoundLine : "";
}

std::string maxCultivationLine(const GoodsBasic& basic) {
    return basic.isWeapon() ? fmt::format("\n最大修炼等级：{}", basic.maxCultivationLevel()) : "";
}

std::string speedLine(int speed) {
    return speed > 0 ? fmt::format("\n速度 +{}", speed) : "";
}

std::string careerLine(const GoodsBasic& basic) {
    const std::string career = Store::jobName(basic.career);
    // Career 0 has a name in the table, but it means no restriction, so it gets no line. Numbers
    // beyond the table give an empty name and are left out as well.
    if (basic.career <= 0 || career.empty()) {
        return "";
    }
    return "\n" + requirement("职业：" + career, ownRole().career == basic.career);
}

// Follows careerLine, with 0 as no restriction, but writes a colour in both cases: white for a
// match, red otherwise.
std::string sexLine(const GoodsBasic& basic) {
    const std::string sex = Store::sexName(basic.sex);
    if (basic.sex <= 0 || sex.empty()) {
        return "";
    }
    return "\n" + colored(ownRole().sex() == basic.sex ? "#FFFFFF" : "#FF0000", "性别: " + sex);
}

std::string description(const GoodsBasic& basic) {
    if (basic.intro.empty()) {
        return "";
    }
    // Line feeds in the description are removed, so the block is one paragraph. The mount hint is
    // added only below an existing description.
    std::string lines = "\n" + colored("#00b0f0", text::replaceAll(basic.intro, "\n", ""));
    if (basic.isMount()) {
        lines += "\n" + colored(Store::YELLOW, "使用后添加到坐骑系统");
    }
    return lines;
}

/// The lines from the name down to the trade state.
std::string heading(const GoodsBasic& basic, const GoodsDynamic& detail) {
    // Quality, step and strengthening come from the item itself here, while getGoodsBasicStr takes
    // them from the template.
    std::string lines = nameLine(basic, detail.j_color, detail.zc_jie, detail.l0_strengthen);
    if (detail.zb_xiulanLev > 0) {
        lines += fmt::format("\n当前修炼等级:{}", detail.zb_xiulanLev);
    }
    if (detail.l1_failHistoryNum > 0) {
        lines += fmt::format("\n<font color='#EEEEEE'> 失败数： {}</font>", detail.l1_failHistoryNum);
    }
    lines += kindAndLevelLines(basic, true, basic.isEquipment());
    lines += bindLine(detail.e_isBind);
    if (!basic.isEquipment() && detail.f_isBusiness == 1) {
        lines += "\n<font color='#996600'>不可交易</font>";
    }
    return lines;
}

std::string spiritLines(const GoodsBasic& basic, const GoodsDynamic& detail) {
    const std::string spirit = number::toText(detail.v0_lingli);
    std::string lines = maxCultivationLine(basic);
    if (basic.isWeapon()) {
        const bool isFinished = detail.zb_xiulanLev >= basic.maxCultivationLevel();
        // v1_needLingli is the amount still lacking, so the goal is lacking plus held: with 300
        // held and 200 lacking the line reads 300 / 500. At the last level the fixed maximum takes
        // its place.
        const double goal = isFinished ? detail.v2_maxLingli : detail.v1_needLingli + detail.v0_lingli;
        lines += fmt::format("\n灵力：{} / {}", spirit, number::toText(goal));
    }
    for (const Repairable& repairable : kRepairables) {
        if (basic.goods_id == repairable.typeId) {
            lines += fmt::format("\n修复度：{} / {}", spirit, repairable.fullRepair);
        }
    }
    return lines;
}

std::string propertyBlocks(const GoodsDynamic& detail, const GoodsDynamic* worn) {
    const Properties& properties = detail.zl_propety;
    // An empty list ends here, so even the enchantment heading, which getAttachMagic writes
    // without entries, does not appear.
    if (properties.empty()) {
        return "";
    }
    std::string lines =
        getAddedProp(properties, detail.j_color, worn != nullptr ? &worn->zl_propety : nullptr);
    lines += getStrength(properties, detail.j_color, detail.l0_strengthen);
    lines += getDefenEqAdded(properties);
    lines += getXiLianProp(properties, detail.j_color);
    // zi3_attachLev tells whether the item is enchanted; this test keeps the heading off all other
    // items.
    if (detail.zi3_attachLev > 0) {
        lines += getAttachMagic(properties, detail.j_color);
    }
    return lines;
}

std::string blessingLine(const GoodsDynamic& detail) {
    // Skill 0 means no blessing. A skill and level that the manager does not know also leave the
    // line out.
    if (detail.zi2_blessSkillId == 0) {
        return "";
    }
    const RingSkillVO* skill =
        BlessRingManager::getInstance().getRingSkillVO(detail.zi2_blessSkillId, detail.zi1_blessLev);
    if (skill == nullptr) {
        return "";
    }
    return "\n" + colored(Store::PURPLE,
                          fmt::format("{}级{}：{}", detail.zi1_blessLev, skill->typeStr, skill->info));
}

// One gem can give several lines, one for each gem property whose g_baseId is this template. A
// template that is not found gives none.
std::string gemLines(int gemTypeId, const Properties& properties) {
    const Ref<GoodsBasic> gem = Store::getInstance().getBasicGood(gemTypeId);
    std::string lines;
    for (const SCMDPropety& property : properties) {
        const std::string name = Store::propertyName(property.b_propID);
        if (gem && property.a_propType == PropertyKind::kGem && property.g_baseId == gemTypeId &&
            !name.empty()) {
            lines += fmt::format("\n●{}  {}  +{}", gem->goods_name, name, property.d_propValue);
        }
    }
    return lines;
}

std::string getHold(const GoodsBasic& basic, const GoodsDynamic& detail) {
    // This fashion subtype never shows holes, whatever its details say.
    if (!basic.isEquipment() || basic.subtype == GoodTypes::EQUIP_SUB_24) {
        return "";
    }
    if (detail.m_holds <= 0) {
        return isEquipmentOf(basic, kNeverPerforated)
                   ? ""
                   : "\n<font color='#00ccff'>孔数： 0/3 \n●未打通\n●未打通\n●未打通</font>";
    }
    std::string lines = fmt::format("孔数：{} / 3", detail.m_holds);
    // Counts the opened holes not yet passed, so that an empty slot is drawn as ○ only if it is
    // open. With two holes and a gem only in the second, the first slot writes ○, the second the
    // gem lines, and the third, with the count at 0, nothing.
    int unlisted = detail.m_holds;
    for (const int gemTypeId : {detail.n_hold1, detail.o_hold2, detail.p_hold3}) {
        if (gemTypeId != 0) {
            lines += gemLines(gemTypeId, detail.zl_propety);
        } else if (unlisted > 0) {
            lines += "\n○";
        }
        --unlisted;
    }
    // Adds one closed line for each hole from the opened count up to kMaxHoles; a count at or
    // above that adds none.
    for (int hole = detail.m_holds; hole < GoodTypes::kMaxHoles; ++hole) {
        lines += kClosedHole;
    }
    return "\n" + colored("#00ccff", lines);
}

std::string priceLine(const GoodsBasic& basic, const GoodsDynamic& detail, std::string_view location) {
    if (location == Store::OTHERSPANEL || location == Store::BUILDPANEL || basic.sell_price <= 0) {
        return "";
    }
    // A bound item is shown at 1 coin whatever the template says. The template price is tested
    // before this, so an item without a price gets no line, bound or not.
    const int price = detail.e_isBind == BindState::kBound ? 1 : basic.sell_price;
    return fmt::format("\n出售价格：<font color='#ffc000'>{}</font> 铜币", price);
}

std::string expiryLine(const GoodsDynamic& detail) {
    // An expiry time of zero or less means the item does not run out.
    if (detail.zi5_expireTime <= 0 || detail.l0_strengthen >= kLastingStrengthen) {
        return "";
    }
    // The stored time is in seconds and the formatter takes milliseconds. The factor is a double,
    // so the product is not formed in integer arithmetic, where a large time could overflow.
    return "\n过期时间" + DateUtil::millisecondToCnStr(detail.zi5_expireTime * 1000.0);
}

// Picks whose equipment the suit pieces are counted on. In the panel for other players it is the
// viewed player's, or that of the ranking if none is loaded; everywhere else it is one's own.
Ref<EquipmentVo> equipmentAt(std::string_view location) {
    if (location != Store::OTHERSPANEL) {
        return FigureManager::getInstance().Equipment;
    }
    const Ref<EquipmentVo> viewed = OtherEquipManager::getInstance().Equipment;
    return viewed ? viewed : RankEquipManager::getInstance().Equipment;
}

/// How many of the suit's pieces are worn in the slots 1 to 13.
int getSuitNumAndProp(const GoodsSuit& suit, const EquipmentVo& worn) {
    const auto isWorn = [&worn](int typeId) {
        for (int slot = 1; slot <= EquipmentVo::kFashion; ++slot) {
            if (const Ref<GoodsInfo> entry = worn.at(slot); entry && entry->typeId == typeId) {
                return true;
            }
        }
        return false;
    };
    // Counts listed pieces, not filled slots: one template worn in two slots counts once.
    return static_cast<int>(std::ranges::count_if(suit.suitArr(), isWorn));
}

std::string getSuit(const GoodsBasic& basic, int suitId, std::string_view location) {
    const GoodsSuit* suit = suitId > 0 ? Store::getInstance().findSuit(suitId) : nullptr;
    if (suit == nullptr) {
        return "";
    }
    const int wornPieces = getSuitNumAndProp(*suit, *equipmentAt(location));
    // Kept as a named string because `color` in the loop is only a view into it. The colour
    // follows the template's quality, not the item's own.
    const std::string reachedColor = Store::qualityColor(basic.color);
    std::string lines =
        fmt::format("{}：\n{}   {}", kSuitMarker, suit->suit_name,
                    colored(reachedColor, fmt::format("套装属性：{}/{}", wornPieces, suit->suit_totals)));
    for (const GoodsSuit::Bonus& bonus : suit->attribute) {
        const std::string_view color = wornPieces >= bonus.piecesNeeded ? reachedColor : kUnreachedColor;
        // The five resistances close the list and are shown as one.
        if (bonus.propertyId >= kFirstResistanceId && bonus.propertyId <= kLastResistanceId) {
            lines += "\n" + colored(color, fmt::format("{}件效果：增加{} 风雷水火土抗性 ", bonus.piecesNeeded,
                                                       bonus.value));
            // The first resistance row supplies the piece count and value for all five. Rows after
            // it are not read, so any other bonus must stand before the resistances in the suit
            // file.
            break;
        }
        if (const std::string name = Store::propertyName(bonus.propertyId); !name.empty()) {
            lines += "\n" + colored(color, fmt::format("{}件效果：{}+{}{}", bonus.piecesNeeded, name,
                                                       bonus.isPercent ? "%" : "", bonus.value));
        }
    }
    return lines;
}

} // namespace

// Stands in for a tooltip until the item's data has arrived.
std::string loadingText(std::string_view name, std::string_view color) {
    return fmt::format("<font color='{}'><b>{}</b></font>\n<p>资料加载中...</p>", color, name);
}

std::string getGoodsProp(const GoodsBasic* basic, const GoodsDynamic& detail, std::string_view location) {
    // A missing template gives a readable message as the tooltip, since all the blocks below need
    // the template.
    if (basic == nullptr) {
        return "物品配置表没有这个物品，getGoodsProp，GoodsListManager";
    }
    // Arrows appear only for backpack items that are equipment and not weapon-like. Otherwise
    // `worn` stays null and the blocks leave the comparison out.
    const bool compares = location == Store::BACKPACK && basic->isEquipment() && !basic->isWeaponLike();
    // Held until the return, because the blocks below receive its bare pointer.
    const Ref<GoodsDynamic> worn =
        compares ? FigureManager::getInstance().getFigureEquipDy(basic->subtype) : nullptr;

    std::string lines = heading(*basic, detail);
    lines += spiritLines(*basic, detail);
    lines += getEquipBasicProp(detail, worn.get());
    lines += speedLine(detail.zi0_speed);
    lines += careerLine(*basic);
    lines += sexLine(*basic);
    if (isEquipmentOf(*basic, kFashions)) {
        lines +=
            fmt::format("\n<font color='#00FF00'>剩余可激活展示次数: {}</font>", detail.zi6_leftActivate);
    }
    lines += propertyBlocks(detail, worn.get());
    lines += blessingLine(detail);
    lines += getHold(*basic, detail);
    lines += description(*basic);
    lines += priceLine(*basic, detail, location);
    lines += expiryLine(detail);
    lines += getSuit(*basic, detail.q_setID, location);
    return lines;
}

// For items that exist only as a template. Without details there are no holes, random properties,
// suit or expiry, and a strengthening of 0 keeps the plus sign off the name.
std::string getGoodsBasicStr(const GoodsBasic& basic, bool indent, bool bound) {
    std::string lines = nameLine(basic, basic.color, basic.step, 0);
    lines += kindAndLevelLines(basic, indent, basic.isMount());
    // `bound` overrules the template, for callers that hand the item out bound; otherwise the
    // template's own state counts, including the notice for an invalid one.
    lines += bindLine(bound ? BindState::kBound : basic.bind);
    lines += maxCultivationLine(basic);
    lines += getEquipBasicPropBas(basic);
    lines += speedLine(basic.speed);
    lines += careerLine(basic);
    lines += description(basic);
    if (basic.isdrop == 1) {
        lines += "\n不可丢弃";
    }
    if (!basic.isEquipment() && basic.trade == 1) {
        lines += "\n不可交易";
    }
    return lines;
}

} // namespace korivan::GoodsTooltip
