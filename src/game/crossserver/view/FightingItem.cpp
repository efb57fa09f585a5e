/*
 * Formats battle data as the text of one HUD entry. An item takes one of three roles: the match or
 * the player's own score, each a single HTML label that its create method makes and its set method
 * rewrites, or a ranking row built from table columns. The create method has to run before the
 * matching set method, which writes through text_; setDataRank needs no such call.
 */
#include "game/crossserver/view/FightingItem.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "game/crossserver/view/leagueTables.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kTextSize = 13;
constexpr std::uint32_t kRed = 0xFF3333;
constexpr std::uint32_t kBlue = 0x33AAFF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The same two values mark a side in flagState, MVPState and c_color; other values mean neither
// side.
enum Side : std::uint8_t { kRedSide = 1, kBlueSide = 2 };

std::string sideWord(int side) {
    switch (side) {
    case kRedSide: return "<font color='#FF3333'>红方</font>";
    case kBlueSide: return "<font color='#33AAFF'>蓝方</font>";
    default: return "";
    }
}

// State 2 with the holder Lin gives 战旗：蓝方Lin持有, with the side in blue; a state other than 1 or 2
// puts the flag in the middle of the field.
std::string flagLine(const FightData& data) {
    if (data.flagState == kRedSide || data.flagState == kBlueSide) {
        // The name goes into HTML text, where an unescaped < would be read as the start of a tag.
        return fmt::format("战旗：{}{}持有", sideWord(data.flagState), text::escapeMarkup(data.flagName));
    }
    return "战旗：<font color='#FFFF00'>战场中央</font>";
}

std::string mvpLine(const FightData& data) {
    if (data.MVPState == kRedSide || data.MVPState == kBlueSide) {
        return fmt::format("MVP：{}{}", sideWord(data.MVPState), text::escapeMarkup(data.MVP));
    }
    return "MVP：暂无";
}

} // namespace

void FightingItem::createDataFight() {
    text_ = addHtmlLabel(*this, "",
                         {.width = kWidth, .size = kTextSize, .wrap = true, .leading = 2, .name = "fight"});
}

void FightingItem::setDataFight(const FightData& data) {
    text_->setHtmlText(fmt::format(
        "<font color='#FF3333'>红方 {}</font>\n积分：{}\n<font color='#33AAFF'>蓝方 {}</font>\n积分：{}\n{}\n{}",
        text::escapeMarkup(teamName(data.redPlatform, data.redServerName)), data.redScore,
        text::escapeMarkup(teamName(data.bluePlatform, data.blueServerName)), data.blueScore, flagLine(data),
        mvpLine(data)));
}

void FightingItem::createDataScore() {
    text_ = addHtmlLabel(*this, "",
                         {.width = kWidth, .size = kTextSize, .wrap = true, .leading = 2, .name = "score"});
}

void FightingItem::setDataScore(const FightData& data) {
    text_->setHtmlText(
        fmt::format("击杀：{}　连杀：{}\n总积分：{}/{}\n本阶段积分：{}\n夺旗：{}/{}\n击倒：{}/{}", data.kill,
                    data.doubleKill, data.totalScore, data.upperScore, data.periodScore, data.flagNum,
                    data.maxFlagNum, data.hitNum, data.maxHitNum));
}

void FightingItem::setDataRank(const FightData::Ranked& row) {
    const std::uint32_t color = row.c_color == kRedSide ? kRed : row.c_color == kBlueSide ? kBlue : kWhite;
    // Drops the row of an earlier call, so that a reused item doesn't show two rows on top of each
    // other.
    removeChildren();
    // The columns meet without gaps and end at 180 + 70 = 250, the full kWidth.
    addChild(tableRow({{number::toText(row.rank), 0, 30},
                       {row.a_playerName, 30, 100},
                       {RoleManager::careerName(row.b_career), 130, 50},
                       {number::toText(row.d_score), 180, 70}},
                      color));
}

} // namespace korivan
