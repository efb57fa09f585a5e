/*
 * Fills the identity and number sheets for the own role and for a viewed player. Each `initData`
 * gathers values from its own source into a common shape, `Identity` or `Numbers`, which is turned
 * into named lines and handed to `showLines`. That method creates the text fields on the first
 * call and afterwards only rewrites them, finding each field by the name of its line. The line
 * names therefore serve both as captions and as keys, and `updateSpeed` relies on this to change a
 * single value.
 */
#include "game/role/view/attributePanels.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/role/OtherPlayer.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <cmath>

namespace korivan {
namespace {

using Lines = std::vector<AttributeSheet::Line>;

constexpr int kColumns = 2;
constexpr double kNameWidth = 38;
constexpr double kTextSize = 14;
constexpr std::uint32_t kNameColor = 0xE8C878;
constexpr std::uint32_t kValueColor = 0xFFF8E8;
constexpr Rect kIdentityArea{42, 38, 300, 66};
constexpr Rect kNumbersArea{42, 9, 300, 264};
// Six identity lines in two columns make three rows, and three times 22 is exactly the area's
// height of 66.
constexpr double kIdentityRowHeight = 22;
// Twenty-two lines make eleven rows, 258.5 high in total, which fits the area's height of 264.
constexpr double kNumbersRowHeight = 23.5;
// Shared by `linesOf` and `updateSpeed`, since the speed field can be found again only under the
// very same text.
constexpr std::string_view kSpeed = "速度";

/// What the own role and a viewed player both have.
struct Numbers {
    std::pair<int, int> health;
    std::pair<int, int> mana;
    std::pair<int, int> attack;
    int defence;
    int hit;
    int dodge;
    int critical;
    int speed;
    int strength;
    int constitution;
    int agility;
    int intelligence;
    /// Wind, fire, water, thunder and earth.
    std::array<int, 5> resistances;
    int evil;
    // A double, unlike its neighbours; `linesOf` makes it a whole number first, because
    // `std::to_string` on a double prints six decimals.
    double spirit;
    int cultivation;
    int honour;
    int cultivationRealm;
};

// The order is reading order, left to right and then down, so health and mana share the first row.
// Names must be unique: two equal ones would share one field.
Lines linesOf(const Numbers& player) {
    const auto plain = [](std::int64_t value) { return std::to_string(value); };
    const auto both = [](std::pair<int, int> values, char between) {
        return fmt::format("{}{}{}", values.first, between, values.second);
    };
    const auto& [wind, fire, water, thunder, earth] = player.resistances;
    return {{"气血", both(player.health, '/')},
            {"法力", both(player.mana, '/')},
            {"攻击", both(player.attack, '-')},
            {"防御", plain(player.defence)},
            {"命中", plain(player.hit)},
            {"闪躲", plain(player.dodge)},
            {"暴击", plain(player.critical)},
            {kSpeed, plain(player.speed)},
            {"力量", plain(player.strength)},
            {"体质", plain(player.constitution)},
            {"敏捷", plain(player.agility)},
            {"智力", plain(player.intelligence)},
            {"风抗", plain(wind)},
            {"火抗", plain(fire)},
            {"水抗", plain(water)},
            {"雷抗", plain(thunder)},
            {"土抗", plain(earth)},
            {"罪恶", plain(player.evil)},
            {"灵力", plain(number::toInt64(player.spirit))},
            {"修为", plain(player.cultivation)},
            {"荣誉", plain(player.honour)},
            {"境界", plain(player.cultivationRealm)}};
}

std::string orNone(const std::string& words) {
    return words.empty() ? "无" : words;
}

} // namespace

AttributeSheet::AttributeSheet(std::string_view skin, const Rect& area, double rowHeight)
    : area_(area), rowHeight_(rowHeight) {
    placeSymbol(*this, skin);
}

// Places a line when its name has no field yet, then writes the value in either case. On the
// numbers sheet index 3 is row 1, column 1: x is 42 + 150 = 192 and y is 9 + 23.5 = 32.5, floored
// to 32. The value starts 38 further right, at 230, and has 112 of width left.
void AttributeSheet::showLines(const Lines& lines) {
    const double columnWidth = area_.width / kColumns;
    for (int index = 0; index < std::ssize(lines); ++index) {
        const Line& line = lines[index];
        if (!getChildByName(line.name)) {
            const int row = index / kColumns;
            const double x = area_.x + columnWidth * (index % kColumns);
            const double y = std::floor(area_.y + rowHeight_ * row);
            addLabel(*this, line.name, {.x = x, .y = y, .size = kTextSize, .color = kNameColor});
            // Only the value field is given the line's name, so a later lookup finds it and not
            // the caption beside it.
            addLabel(*this, "",
                     {.x = x + kNameWidth,
                      .y = y,
                      .width = columnWidth - kNameWidth,
                      .size = kTextSize,
                      .color = kValueColor,
                      .name = std::string(line.name)});
        }
        showValue(line.name, line.value);
    }
}

void AttributeSheet::showValue(std::string_view lineName, std::string_view value) {
    if (const auto field = findChild<TextField>(lineName)) {
        field->setText(value);
    }
}

IdentitySheet::IdentitySheet() : AttributeSheet("figure_identityBg", kIdentityArea, kIdentityRowHeight) {
    fightValue_ = addLabel(*this, "", {.x = 130, .y = 114, .size = 20, .color = 0xFFD75E, .bold = true});
    addButton(*this, "战力详情", {.x = 250, .y = 112, .width = 88, .height = 30, .name = "fightValueBtn"},
              {this, [this] {
                   // `playerId_` is read on the tap, so the event carries the id last given to
                   // `showIdentity`, or 0 if there was none.
                   GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_FIGHT_VALUE_PANEL, playerId_);
               }});
}

void IdentitySheet::showIdentity(const Identity& player) {
    playerId_ = player.id;
    fightValue_->setText(std::to_string(player.fightValue));
    showLines({{"名字", player.name},
               {"等级", std::to_string(player.level)},
               {"职业", RoleManager::careerName(player.career)},
               {"部落", orNone(RoleManager::realmName(player.realm))},
               {"帮派", orNone(player.guild)},
               {"配偶", orNone(player.spouse)}});
}

void FigureBaseProp::initData() {
    const PlayerBaseVo& role = ownRole();
    // The values follow the field order of `Identity`. Career and realm are both ints, so swapping
    // them would still compile.
    showIdentity({role.id, role.name(), role.lev(), role.career, role.realm, role.bangName(), role.peiou(),
                  RoleManager::getInstance().roleInfo->fightingValue});
}

void OtherPlayerBaseProp::initData() {
    const OtherPlayer& other = OtherPlayer::getInstance();
    showIdentity({other.id, other.name, other.level, other.zhiye, other.zhenying, other.bangName, other.peiou,
                  other.fightingValue});
}

FigureCommon::FigureCommon() : AttributeSheet("figure_numbersBg", kNumbersArea, kNumbersRowHeight) {}

void FigureCommon::initData() {
    const PlayerBaseVo& role = ownRole();
    const PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    // Health, mana, speed and evil come from the role, the remaining values from `info`. `avoid`
    // feeds the defence line and `duobi` the dodge line, just as in `OtherPlayerCommon`.
    showLines(linesOf(
        {.health = {role.hp(), role.maxHp()},
         .mana = {role.mp(), role.maxMp()},
         .attack = {info.minAttack(), info.maxAttack()},
         .defence = info.avoid(),
         .hit = info.mingzhong(),
         .dodge = info.duobi(),
         .critical = info.baoji(),
         .speed = role.speed(),
         .strength = info.liliang,
         .constitution = info.tizhi,
         .agility = info.minjie,
         .intelligence = info.zhili,
         .resistances = {info.attWind(), info.attFire(), info.attWater(), info.attLighting(), info.attLand()},
         .evil = role.evil(),
         .spirit = info.lingli(),
         .cultivation = info.xiuwei(),
         .honour = info.rongyu(),
         .cultivationRealm = info.xiuweijingjie}));
}

// Rewrites one field, so a change of speed does not need the whole sheet gathered again.
void FigureCommon::updateSpeed(int speed) {
    showValue(kSpeed, std::to_string(speed));
}

OtherPlayerCommon::OtherPlayerCommon()
    : AttributeSheet("figure_numbersBg", kNumbersArea, kNumbersRowHeight) {}

// Shows what the shared `OtherPlayer` instance holds at this moment; a later change there appears
// only after another call.
void OtherPlayerCommon::initData() {
    const OtherPlayer& other = OtherPlayer::getInstance();
    showLines(
        linesOf({.health = {other.HP, other.maxHP},
                 .mana = {other.MP, other.maxMP},
                 .attack = {other.minAttack, other.maxAttack},
                 .defence = other.avoid,
                 .hit = other.mingzhong,
                 .dodge = other.duobi,
                 .critical = other.baoji,
                 .speed = other.yisu,
                 .strength = other.liliang,
                 .constitution = other.tizhi,
                 .agility = other.minjie,
                 .intelligence = other.zhili,
                 .resistances = {other.fengkang, other.huokang, other.shuikang, other.leikang, other.tukang},
                 .evil = other.zuie,
                 .spirit = other.lingli,
                 .cultivation = other.xiuwei,
                 .honour = other.rongyu,
                 .cultivationRealm = other.jingjieLevel}));
}

} // namespace korivan
