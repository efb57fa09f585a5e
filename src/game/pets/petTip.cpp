#include "game/pets/petTip.hpp"

#include "base/text.hpp"
#include "game/pets/records.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

struct NameColor {
    int leastQuality;
    std::uint32_t color;
};

constexpr NameColor kNameColors[] = {
    {100, 0x8800FF}, {65, 0xFFFF00}, {55, 0x0000FF}, {45, 0x008000}, {35, 0xFFFFFF}};
constexpr std::uint32_t kPlainNameColor = 0x808080;

} // namespace

std::uint32_t getPetNameColor(int quality) {
    for (const NameColor& band : kNameColors) {
        if (quality >= band.leastQuality) {
            return band.color;
        }
    }
    return kPlainNameColor;
}

std::string getPetTip(const SCMD41023& pet) {
    const std::pair<std::string_view, int> lines[] = {
        {"等级：", pet.d_level},    {"内涵：", pet.j_aptitude}, {"容颜：", pet.l_grow},
        {"力量：", pet.f_forza},    {"敏捷：", pet.h_agile},    {"智力：", pet.g_wit},
        {"体质：", pet.i_physique}, {"剩余点数：", pet.e_point}};
    std::string tip = fmt::format("<p align='center'><font size='14' color='#{:06x}'>{}</font></p>\n",
                                  getPetNameColor(pet.j_aptitude), text::escapeMarkup(pet.c_name));
    for (const auto& [label, value] : lines) {
        tip += fmt::format("<font color='#ffffff'>{}{}</font>\n", label, value);
    }
    // TODO(pets): append "已学技巧:" and a line for each entry of `m_skillArray` that the skill table holds
    return tip + "\n";
}

} // namespace korivan
