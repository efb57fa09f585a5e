/// Writes the role records that the login controller receives into the own player's state.
#pragma once

namespace korivan {

struct SCMD13001;
struct SCMD13011;

/// Applies the full role record and raises what its cause asks for. For `RoleRecordCause::kLogin` it
/// sets the position too, and the caller goes on to enter the scene.
void applyRoleRecord(const SCMD13001& record, bool isInWorld);
void applyHealthAndMoney(const SCMD13011& record);

} // namespace korivan
