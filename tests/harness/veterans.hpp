/// Roles that the stand-in prepares far along the story before their login.
#pragma once

namespace korivan::standin {
class Role;
} // namespace korivan::standin

namespace korivan::test {

/// The opening story's quests (10001 to 10009) handed in, the role of level 45 waits at the arrival of the
/// main city, tile (16, 33) of scene 300.
void makeVeteranInTheCity(standin::Role& role);

} // namespace korivan::test
