/// Tells the web API how far this device has come on the way from its first start to a played role.
#pragma once

#include <string>

namespace korivan::Funnel {

/// The numbers are those that the device remembers.
enum class Step {
    LoginBoard = 2,
    Account = 3,
    RoleCreation = 4,
    RoleCreated = 5,
    FirstScene = 6,
    LevelTwo = 7,
};

/// Remembers the step and reports it, unless the device is past reporting it. Only `Account` has a
/// `username`.
void sendStep(Step step, const std::string& username = {});

} // namespace korivan::Funnel
