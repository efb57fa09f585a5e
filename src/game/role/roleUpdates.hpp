/// Writes the role records that the login controller receives into the own player's state.
#pragma once

namespace korivan {

struct SCMD13001;
struct SCMD13011;

/// Applies the full role record and raises what its cause asks for. For `RoleRecordCause::kLogin` it
/// sets the position too, and the caller goes on to enter the scene.
void applyRoleRecord(const SCMD13001& record, bool isInWorld);
void applyHealthAndMoney(const SCMD13011& record);

/// Whether a server could have sent the record: it names a role, with a level of at least 1 and health
/// from 0 to its maximum. Any other is a damaged reply, dropped as the
/// malformed ones are.
bool isPossibleRoleRecord(const SCMD13001& record);
bool isPossibleHealthAndMoney(const SCMD13011& record);

} // namespace korivan
