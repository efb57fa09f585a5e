/*
 * Makes each path from the given numbers alone, without checking that the picture exists.
 */
#include "game/pets/view/petPictures.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korivan::petPictures {
namespace {

constexpr int kSharedHead = 24618;
// Types whose head picture is replaced by the shared one: 24610 gives 24618.png, while 24611 keeps
// its own number.
constexpr std::array kTypesOfSharedHead{24608, 24610, 24613};

} // namespace

std::string head(int typeId) {
    return fmt::format("assets/icon/pet/head/{}.png",
                       std::ranges::count(kTypesOfSharedHead, typeId) > 0 ? kSharedHead : typeId);
}

std::string headIcon(int typeId) {
    return fmt::format("assets/icon/pet/headIcon/{}.png", typeId);
}

std::string buff(int skillId) {
    return fmt::format("assets/icon/pet/buff/{}.png", skillId);
}

std::string bigSkill(int skillId) {
    return fmt::format("assets/icon/pet/bigIconSkill/{}.png", skillId);
}

std::string title(int scale, int band) {
    // The two numbers are joined without a separator: scale 2 and band 3 give 23.png.
    return fmt::format("assets/icon/pet/armingIcon/{}{}.png", scale, band);
}

} // namespace korivan::petPictures
