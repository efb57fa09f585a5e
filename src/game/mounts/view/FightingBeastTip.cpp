/*
 * Lays out a background and three empty HTML labels once, then refills them from an attribute
 * record through setAuttributes, which replaces each label's whole text so that nothing of the
 * previous mount remains.
 */
#include "game/mounts/view/FightingBeastTip.hpp"

#include "game/mounts/records.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Wraps all rows in one font tag and ends each with a line break, so the pair 攻击 and 120 reads
// 攻击：120. Labels go in unescaped and must hold no markup characters.
std::string lines(std::string_view color, std::initializer_list<std::pair<const char*, int>> rows) {
    std::string html = fmt::format("<font color='{}'>", color);
    for (const auto& [label, value] : rows) {
        html += fmt::format("{}：{}<br>", label, value);
    }
    return html + "</font>";
}

} // namespace

FightingBeastTip::FightingBeastTip() {
    setName("fightingBeastTip");
    placeSymbol(*this, "fightingBeastTipBg");
    const LabelSpec block{.width = 200, .size = 13, .wrap = true, .leading = 5};
    // Both blocks share this spec and differ only in y: seven rows start at 20 and five at 170, so
    // a row added to the first eats into the gap above the second.
    LabelSpec at = block;
    at.x = 30;
    at.y = 20;
    base_ = addHtmlLabel(*this, "", at);
    at.y = 170;
    resistances_ = addHtmlLabel(*this, "", at);
    placeSymbol(*this, "battleEffectiveness", 20, 270);
    effectiveness_ = addHtmlLabel(*this, "", {.x = 70, .y = 272, .size = 14});
}

void FightingBeastTip::setAuttributes(const BeastAuttributesSCMD& a) {
    base_->setHtmlText(lines("#00ff00", {{"气血", a.a_blood},
                                         {"攻击", a.b_attack},
                                         {"防御", a.c_defence},
                                         {"命中", a.d_target},
                                         {"闪避", a.e_dodge},
                                         {"暴击", a.f_critical},
                                         {"速度", a.g_speed}}));
    resistances_->setHtmlText(lines("#e8ef38", {{"风抗", a.h_windDef},
                                                {"水抗", a.i_warterDef},
                                                {"火抗", a.j_fireDef},
                                                {"土抗", a.k_earthDef},
                                                {"雷抗", a.l_thunderDef}}));
    effectiveness_->setHtmlText(fmt::format("<font color='#e8ef38'>{}</font>", a.m_battleEffectiveness));
}

} // namespace korivan
