/*
 * Turns the numeric codes of mounts and soul pressures into names, colours and tooltip markup.
 * Constant tables hold the words, and small helpers look a code up and wrap the result in a font
 * tag. A mount's record goes straight into getHorseTip, while a soul pressure's record is first
 * copied by EnergySoulVO::from, and descript builds its text on request. Nothing is kept between
 * calls.
 */
#include "game/mounts/horseTips.hpp"

#include "base/text.hpp"
#include "core/CodeText.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

// One quality has two colours because mounts and soul pressures are tinted differently: quality 1
// is white for a mount but 00FF33 for a soul pressure.
struct Quality {
    std::string_view name;
    std::uint32_t horseColor;
    std::uint32_t soulColor;
};

// The position is the quality code, so the order must not change. Entry 0 doubles as the fallback
// for codes out of range. The soul colour runs one step ahead: that of quality 2, 00FFFF, is the
// mount colour of quality 3.
constexpr Quality kQualities[] = {{"无", kWhite, kWhite},       {"白色", kWhite, 0x00FF33},
                                  {"绿色", 0x00FF33, 0x00FFFF}, {"蓝色", 0x00FFFF, 0xF8EF38},
                                  {"金色", 0xF8EF38, 0x8800FF}, {"紫色", 0x8800FF, kRed}};

// The codes have gaps, 1012 being followed by 2001, hence pairs instead of an array indexed by
// code. A kind left out here has no name, and without a story it gets no tooltip either.
constexpr CodeText kSoulNames[] = {
    {1001, "轮回"},     {1002, "血海"},     {1003, "九曲"},     {1004, "两仪"},     {1005, "微尘"},
    {1006, "太清"},     {1007, "玄风"},     {1008, "玄火"},     {1009, "玄水"},     {1010, "玄雷"},
    {1011, "玄土"},     {1012, "十二都天"}, {2001, "南明"},     {2002, "符命"},     {2003, "河洛"},
    {2004, "大衍"},     {2005, "乾坤"},     {2006, "八卦"},     {2007, "会心"},     {2008, "灵风"},
    {2009, "灵火"},     {2010, "灵水"},     {2011, "灵雷"},     {2012, "灵土"},     {2013, "太乙还虚"},
    {3001, "九龙"},     {3002, "不灭"},     {3003, "冥火"},     {3004, "幻辰"},     {3005, "聚灵"},
    {3006, "分影"},     {3007, "北冥"},     {3008, "风魂"},     {3009, "火魂"},     {3010, "水魂"},
    {3011, "雷魂"},     {3012, "土魂"},     {3013, "阴阳开天"}, {4001, "白恶绝影"}, {4002, "秽土转生"},
    {4003, "慌浮绝厄"}, {4004, "伏龙"},     {4005, "噬灵"},     {4006, "幻影迷踪"}, {4007, "星辰锁天"},
    {4008, "风神祝福"}, {4009, "火神祝福"}, {4010, "水神祝福"}, {4011, "雷神祝福"}, {4012, "土神祝福"},
    {4013, "九转星宿"}, {5001, "天荒劫杀"}, {6001, "离阳幻灭"}, {6002, "灭魂魔煞"}, {6003, "焚音神火"},
    {6004, "天罡地煞"}, {7001, "万尘归灵"}};

constexpr CodeText kSoulUses[] = {{1, "气血"},  {2, "法力"},      {3, "攻击"},     {4, "防御"},
                                  {5, "命中"},  {6, "闪避"},      {7, "暴击"},     {8, "风抗"},
                                  {9, "火抗"},  {10, "水抗"},     {11, "雷抗"},    {12, "土抗"},
                                  {13, "全抗"}, {14, "无用灵压"}, {15, "经验灵压"}};

/// The kinds that raise nothing.
constexpr CodeText kSoulStories[] = {{6001, "拥有此灵压的坐骑会恶病缠身致死"},
                                     {6002, "拥有此灵压的坐骑身躯会被灵魂反噬而死"},
                                     {6003, "拥有此灵压的坐骑狂傲自大，最后灭于天谴"},
                                     {6004, "拥有此灵压的坐骑会叛逆并且杀害主人"},
                                     {7001, "萃取后可获得1200点经验"}};

// Accepts 1 to 5; 0, -1 or 6 all yield entry 0, so the index never leaves the table. The reference
// points into a constant table and stays valid.
const Quality& qualityOf(int quality) {
    return kQualities[quality > 0 && quality < std::ssize(kQualities) ? quality : 0];
}

// Pads the colour to six digits, so 0x00FF33 becomes #00FF33 and not #FF33. The words go in
// unescaped, which lets callers nest markup but leaves escaping to them.
std::string tinted(std::uint32_t color, std::string_view words) {
    return fmt::format("<font color='#{:06X}'>{}</font>", color, words);
}

} // namespace

std::string getQualityStrById(int quality) {
    return std::string(qualityOf(quality).name);
}

std::uint32_t getHorseNameColor(int quality) {
    return qualityOf(quality).horseColor;
}

std::string getHorseTip(const SCMD16037& horse) {
    const std::uint32_t color = getHorseNameColor(horse.f07_quality);
    const auto line = [](std::uint32_t tint, std::string_view label, int value) {
        return tinted(tint, fmt::format("{}{}", label, value)) + "\n";
    };
    // All four soul values share one cap, copied as a plain int: a value of 120 with a cap of 500
    // ends in 120/500.
    const auto soulLine = [cap = int{horse.f10_soulMaxValue}](std::string_view label, int value) {
        return tinted(kGreen, fmt::format("{}{}/{}", label, value, cap)) + "\n";
    };
    // Sets only size and weight; the quality colour is wrapped around it when the tip is put
    // together. The name is free text and is escaped, so that its characters are not read as tags.
    const std::string name = fmt::format("<font size='15'><b>{}({})阶</b></font>",
                                         text::escapeMarkup(horse.d_horseName), int{horse.f04_lader});
    const std::string title =
        horse.f06_design.empty() ? tinted(kWhite, "无") : tinted(kRed, text::escapeMarkup(horse.f06_design));

    // Four line breaks: the first ends the name's own line, so three lines stay empty.
    std::string tip = tinted(color, name) + "\n\n\n\n";
    tip += line(kYellow, "战斗力：", horse.g13_fightValue);
    tip += line(kWhite, "速度：", horse.f05_speed);
    tip += line(kWhite, "等级：", horse.e1_horseLv);
    tip += fmt::format("品质：{}\n称号：{}\n", tinted(color, getQualityStrById(horse.f07_quality)), title);
    tip += soulLine("力量：", horse.f11_liSoul);
    tip += soulLine("防御：", horse.f12_xinSoul);
    tip += soulLine("体质：", horse.f13_tiSoul);
    tip += soulLine("敏捷：", horse.f14_qiSoul);
    return tip;
}

std::string getSkillNameById(int id) {
    return textOfCode(kSoulNames, id);
}

std::string getSoulUseStrByType(int useType) {
    return textOfCode(kSoulUses, useType, "无");
}

// Looks the name up once and stores it, so a later change of `id` does not update `name`. The
// initialisers must keep the order in which the members are declared.
EnergySoulVO EnergySoulVO::from(const SCMDhorseSkillNode& soul) {
    return {.keyId = soul.a_key,
            .id = soul.b_id,
            .lv = soul.f_lv,
            .name = getSkillNameById(soul.b_id),
            .useType = soul.g1_useType,
            .quality = soul.e_quality,
            .skillExp = soul.c_skillExp,
            .skillNextExp = soul.d_skillNextExp,
            .skillValue = soul.g2_skillValue};
}

std::uint32_t EnergySoulVO::nameColor() const {
    return qualityOf(quality).soulColor;
}

// Checks the stories first, because those kinds also have names and would otherwise get the line
// with level and bonus. For an ordinary kind with lv 3, experience 50 of 200, useType 3 and value
// 12, the name is followed by Lv3, then 经验50/200, then 攻击+12.
std::string EnergySoulVO::descript() const {
    if (const std::string story = textOfCode(kSoulStories, id); !story.empty()) {
        return tinted(nameColor(), name) + "\n" + story;
    }
    if (name.empty()) {
        return {};
    }
    return tinted(nameColor(), name) +
           tinted(kWhite, fmt::format(" Lv{}\n经验{}/{}\n", lv, skillExp, skillNextExp)) +
           tinted(kYellow, fmt::format("{}+{}", getSoulUseStrByType(useType), skillValue));
}

} // namespace korivan
