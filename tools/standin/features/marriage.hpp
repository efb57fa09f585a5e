// What the stand-in's other features may read of the wedding's scenes.
#pragma once

#include <string>

namespace korivan::standin {

/// The banquet hall and the bridal chamber.
inline constexpr int kWeddingHall = 215;
inline constexpr int kBridalChamber = 216;

class Role;

/// Why the role may not go into the scene by its portal, empty where nothing of the wedding's stands in its
/// way: the bridal chamber is the couple's once their ceremony is held.
std::string chamberRefusal(Role& role, int sceneId);

} // namespace korivan::standin
