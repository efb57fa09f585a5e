/*
 * Turns one line of skin names into style settings on a control. The names are matched to kStyles
 * by position alone, and symbolOf widens the short ones on the way.
 */
#include "ui/widgets/ButtonSkins.hpp"

#include "base/text.hpp"
#include "ui/controls/Control.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

constexpr std::array<std::string_view, 7> kStyles{"upSkin",          "overSkin",       "downSkin",
                                                  "disabledSkin",    "selectedUpSkin", "selectedOverSkin",
                                                  "selectedDownSkin"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kShortNames{
    {{"Up", "Button_UpSkin"},
     {"Over", "Button_OverSkin"},
     {"Down", "Button_DownSkin"},
     {"Dis", "Button_DisableSkin"},
     {"Sel", "Button_SelectedSkin"}}};

// "Up16" is cut at its first digit and becomes "Button_UpSkin16". The stem must match exactly, so
// "UpBtn_Job1", with the stem "UpBtn_Job", comes back unchanged.
std::string symbolOf(std::string_view name) {
    const std::string_view stem = name.substr(0, name.find_first_of("0123456789"));
    for (const auto& [shortName, fullName] : kShortNames) {
        if (stem == shortName) {
            return std::string(fullName).append(name.substr(stem.size()));
        }
    }
    return std::string(name);
}

} // namespace

void applyButtonSkins(Control& button, std::string_view skins) {
    const std::vector<std::string> names = text::split(skins, " ");
    // Stops at the shorter of the two lists: four names leave the three selected states alone, and
    // an eighth name is ignored.
    for (std::size_t state = 0; state < std::min(names.size(), kStyles.size()); ++state) {
        if (names[state] != "-") {
            button.setStyle(kStyles.at(state), symbolOf(names[state]));
        }
    }
}

} // namespace korivan
