/*
 * Builds a plate with two centred labels, one for the name and one for the level step, and ignores
 * the mouse.
 */
#include "game/workshop/view/BuildLevelUpgrade.hpp"

#include "base/number.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 200;
constexpr int kHighestLevel = 10;

} // namespace

BuildLevelUpgrade::BuildLevelUpgrade() {
    placeSymbol(*this, "curLevelTxt", 0, 0, kWidth, 46);
    name_ =
        addHtmlLabel(*this, "", {.x = 0, .y = 2, .width = kWidth, .size = 16, .align = TextAlign::Center});
    levels_ =
        addHtmlLabel(*this, "", {.x = 0, .y = 23, .width = kWidth, .size = 14, .align = TextAlign::Center});
    setMouseEnabled(false);
    setMouseChildren(false);
}

// The text goes in as markup, so the caller has to escape the name and supply the colour tags.
void BuildLevelUpgrade::setEquipName(std::string_view html) {
    name_->setHtmlText(html);
}

void BuildLevelUpgrade::setLevel(int level) {
    level_ = level;
    std::string text = "<font color='#ffffff'>+" + number::toText(level) + "</font>";
    // Level 9 reads "+9 → +10"; at level 10 there is no next step, so only "+10" is shown.
    if (level < kHighestLevel) {
        text += "  →  <font color='#00ff33'>+" + number::toText(level + 1) + "</font>";
    }
    levels_->setHtmlText(text);
}

void BuildLevelUpgrade::dispose() {
    removeChildren();
    Sprite::dispose();
}

} // namespace korivan
