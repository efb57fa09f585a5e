/*
 * Gives a skill panel its background, skin and picture, and writes its texts by field name. Names
 * are looked up in the skin at each call, so the symbol that a subclass passes in has to contain
 * every field it writes. `showNeeds` fills the rows for level, coin and culture; the culture
 * field's name differs between skins, so the constructor takes it.
 */
#include "game/skills/view/SkillInfoPanel.hpp"

#include "display/text/TextField.hpp"
#include "game/skills/SkillNeeds.hpp"
#include "game/skills/view/SkillPicture.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr std::uint32_t kMet = 0xFFFFFF;
constexpr std::uint32_t kUnmet = 0xFF0000;

} // namespace

SkillInfoPanel::SkillInfoPanel(std::string_view skinSymbol, std::string_view cultureField)
    : cultureField_(cultureField) {
    placeSymbol(*this, "skill10");
    skin_ = placeSymbol<Sprite>(*this, skinSymbol);
    picture_ = place<SkillPicture>(*this, 24, 24);
}

SkillInfoPanel::~SkillInfoPanel() = default;

Ref<TextField> SkillInfoPanel::field(std::string_view name) const {
    return skin_->child<TextField>(name);
}

void SkillInfoPanel::setText(std::string_view name, std::string_view text) {
    field(name)->setText(text);
}

// The unit is added to the level alone: level 30 with the unit 级 reads 人物等级：30级. At the top level
// 无 replaces each value.
void SkillInfoPanel::showNeeds(const SkillNeeds& needs, bool isTopLevel, std::string_view levelUnit) {
    const auto show = [&](std::string_view name, std::string_view label, const std::string& value,
                          bool lacks) {
        setText(name, fmt::format("{}{}", label, isTopLevel ? "无" : value));
        field(name)->setTextColor(lacks ? kUnmet : kMet);
    };
    show("__learnLevTxt", "人物等级：", fmt::format("{}{}", needs.level, levelUnit), needs.lacksLevel());
    show("__learnCoinTxt", "消耗铜币：", std::to_string(needs.coin), needs.lacksCoin());
    show(cultureField_, "消耗修为：", std::to_string(needs.culture), needs.lacksCulture());
}

} // namespace korivan
