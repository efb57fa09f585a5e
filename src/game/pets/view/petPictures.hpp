/// The addresses of the pets' pictures.
#pragma once

#include <string>

namespace korivan::petPictures {

/// "assets/icon/pet/head/": three types share the picture of 24618.
std::string head(int typeId);
/// "assets/icon/pet/headIcon/"
std::string headIcon(int typeId);
/// "assets/icon/pet/buff/"
std::string buff(int skillId);
/// "assets/icon/pet/bigIconSkill/"
std::string bigSkill(int skillId);
/// "assets/icon/pet/armingIcon/": the scale (1 growth, 2 quality) and the band.
std::string title(int scale, int band);

} // namespace korivan::petPictures
