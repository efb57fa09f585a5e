/// What reaching a level sets off in other features.
#pragma once

namespace korivan {

class PlayerBaseVo;

/// Runs for the level that the own role has just reached. The hook of a skipped level does not run.
void runLevelHooks(const PlayerBaseVo& role);

} // namespace korivan
