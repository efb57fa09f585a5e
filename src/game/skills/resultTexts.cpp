/*
 * Builds the lines that tell the player what a skill has cost, what was saved on copper, and how a
 * teleport to the spouse went. The first two fill numbers into coloured markup. The third looks
 * its code up in a fixed table, except during a cool-down, whose text needs the seconds left.
 * Nothing here keeps state.
 */
#include "game/skills/resultTexts.hpp"

#include "core/CodeText.hpp"
#include "core/DateUtil.hpp"

#include <fmt/format.h>

namespace korivan::SkillResults {
namespace {

// Not in the table below, because its text carries a time.
constexpr int kStillCoolingDown = 3;

constexpr CodeText kSpouseTeleport[] = {
    {1, "传送成功"},
    {2, "您还没有结婚，不能使用夫妻传送技能"},
    {4, "您的配偶不在线,不能使用夫妻传送技能"},
    {5, "您的配偶正在副本中，,不能使用夫妻传送技能"},
    {10, "战斗中,不能使用夫妻传送技能"},
    {11, "死亡中,不能使用夫妻传送技能"},
    {12, "灰名中,不能使用夫妻传送技能"},
    {13, "挂机状态中,不能使用夫妻传送技能"},
    {14, "打坐状态中,不能使用夫妻传送技能"},
    {15, "醍醐灌顶中,不能使用夫妻传送技能"},
    {16, "挖矿状态中,不能使用夫妻传送技能"},
    {17, "答题状态中,不能使用夫妻传送技能"},
    {18, "双修中,不能使用夫妻传送技能"},
    {21, "红名中,不能使用夫妻传送技能"},
    {22, "运镖状态中,不能使用夫妻传送技能"},
    {31, "副本中,不能使用夫妻传送技能"},
    {32, "帮派领地中,不能使用夫妻传送技能"},
    {33, "竞技场中,不能使用夫妻传送技能"},
    {34, "辟地阵中,不能使用夫妻传送技能"},
    {35, "秘境中,不能使用夫妻传送技能"},
    {36, "帮战中,不能使用夫妻传送技能"},
    {37, "诛魔阵中,不能使用夫妻传送技能"},
    {38, "开天阵中,不能使用夫妻传送技能"},
    {39, "温泉中,不能使用夫妻传送技能"},
    {40, "Korivan大会中,不能使用夫妻传送技能"},
    {41, "Korivan诛魔中,不能使用夫妻传送技能"},
    {42, "攻城战中,不能使用夫妻传送技能"},
    {43, "婚宴中,不能使用夫妻传送技能"},
    {44, "洞房中,不能使用夫妻传送技能"},
    {45, "竞技场中,不能使用夫妻传送技能"},
    {46, "新手中,不能使用夫妻传送技能"},
};

} // namespace

std::string cost(std::string_view skillName, int oldLevel, std::string_view currency, int amount) {
    return fmt::format(
        "<font color='#ffffff'><font color='#0066FF'>【{}】</font>{}<font color='#ffff00'>{}{}</font></font>",
        skillName, oldLevel == 0 ? "学习消耗" : "升级消耗", currency, amount);
}

std::string saving(int copper) {
    return fmt::format("<font color='#ffffff'>VIP本次节约了<font color='#ffff00'>铜币{}</font></font>",
                       copper);
}

std::string spouseTeleport(int code, int secondsLeft) {
    // Code 3 with 90 seconds left formats 90000 milliseconds; with 0 seconds it goes on to the
    // table, which has no line for it. The factor is a double, so a large count of seconds does
    // not overflow an int.
    if (code == kStillCoolingDown && secondsLeft > 0) {
        return fmt::format("该技能还有{}的冷却时间。", DateUtil::getBiaoCNString(secondsLeft * 1000.0));
    }
    return textOfCode(kSpouseTeleport, code);
}

} // namespace korivan::SkillResults
