/// What other features of the stand-in, and tests, may do to a role's pets.
#pragma once

#include "game/pets/records.hpp"
#include "standin/Role.hpp"

namespace korivan::standin {

/// The role's pets, as the list reply carries them. Changing them tells the player nothing.
std::vector<SCMDPet>& ownPets(Role& role);
/// A new pet of a type of the shop, as a purchase would make it; it tells the player nothing.
SCMDPet& givePet(Role& role, int typeId);
/// The idle skills.
std::vector<SCMDSkillItem>& idleSkills(Role& role);

} // namespace korivan::standin
