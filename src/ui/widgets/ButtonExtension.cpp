/*
 * Dresses a text button in a numbered skin set and keeps one label format that both colour and set
 * can change. setSkin looks the number up in kSpecialSets first; a number that is not there gets
 * names built by pattern in plainSkins. Either way applyButtonSkins receives one line of seven
 * entries. format_ is the shared state: setColor writes one field of it, while sets 15, 19 and 21
 * replace it whole, so a colour meant to hold on those sets has to be set after the skin.
 */
#include "ui/widgets/ButtonExtension.hpp"

#include "ui/widgets/ButtonSkins.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr GlowFilter kPlainOutline{.color = 0x000000, .blurX = 3, .blurY = 3, .strength = 5};
constexpr GlowFilter kSpecialOutline{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 10};
constexpr unsigned kSetWithSelectedStates = 5;

enum class SpecialLabel : std::uint8_t { Unchanged, BoldWhite, Gold };

struct SpecialSet {
    unsigned number;
    std::string_view skins;
    SpecialLabel label = SpecialLabel::Unchanged;
    Point size{};
};

// A "-" leaves the disabled skin as it was. The number in the symbols need not be the set's own:
// set 15 uses the symbols numbered 16.
constexpr auto kSpecialSets = std::to_array<SpecialSet>({
    {15, "Up16 Over16 Down16 Dis16 Over16 Over16 Down16", SpecialLabel::BoldWhite},
    {19, "Up19 Up19 Down19 - Down19 Down19 Down19", SpecialLabel::Gold, {149, 57}},
    {21, "Up21 Over21 Over21 - Over21 Over21 Over21", SpecialLabel::BoldWhite, {98, 39}},
    {2, "Up2 Over2 Over2 - Over2 Over2 Over2"},
    {24, "Up24 Over24 Over24 - Down24 Down24 Down24"},
});

// Set 3 gives "SUpSkin3 SOverSkin3 SDownSkin3 SDisableSkin3" and then "SelectedSkin3" three times.
std::string plainSkins(unsigned number) {
    const std::string_view selected = number == kSetWithSelectedStates
                                          ? "SelectedOverSkin{0} SelectedDownSkin{0}"
                                          : "SelectedSkin{0} SelectedSkin{0}";
    return fmt::format("SUpSkin{0} SOverSkin{0} SDownSkin{0} SDisableSkin{0} SelectedSkin{0} ", number) +
           fmt::format(fmt::runtime(selected), number);
}

TextFormat specialFormat(SpecialLabel label) {
    if (label == SpecialLabel::Gold) {
        return {.font = "宋体", .size = 14, .color = 0xFFCC00};
    }
    return {.font = "Arial", .size = 14, .color = 0xFFFFFF, .bold = true, .letterSpacing = 1};
}

} // namespace

ButtonExtension::ButtonExtension(std::uint32_t color) : format_{.font = "Arial", .size = 16} {
    setButtonMode(true);
    textField()->setFilters({kPlainOutline});
    // Set 1 is a plain set and leaves format_ alone, so the colour given here survives the next
    // call.
    setColor(color);
    setSkin(1);
}

void ButtonExtension::setSkin(unsigned skin) {
    const auto* special = std::ranges::find(kSpecialSets, skin, &SpecialSet::number);
    if (special == kSpecialSets.end()) {
        applyButtonSkins(*this, plainSkins(skin));
        return;
    }
    applyButtonSkins(*this, special->skins);
    textField()->setFilters({kSpecialOutline});
    if (special->label != SpecialLabel::Unchanged) {
        format_ = specialFormat(special->label);
        setTextFormat(format_);
    }
    if (special->size != Point()) {
        setSize(special->size.x, special->size.y);
    }
}

void ButtonExtension::setColor(std::uint32_t color) {
    format_.color = color;
    setTextFormat(format_);
}

} // namespace korivan
