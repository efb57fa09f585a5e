/// What the device remembers between runs: the last account, the screen scaling and the start-up funnel.
#pragma once

#include <string>

/// A write changes memory only, until `save`. The password goes to the device's keyring or is not kept.
namespace korivan::LocalDB {

void init();
void save();

std::string readName();
void writeName(const std::string& name);

std::string readPwd();
void writePwd(const std::string& password);

/// "EXACT_FIT", "NO_SCALE", or empty while the player has not chosen.
std::string readmode();
void writemode(const std::string& mode);

/// The last funnel step that was reported, from 1 to 7.
int readStep();
void writeStep(int step);
/// The step that the store held when `init` opened it, before this run reported any.
int stepWhenOpened();

} // namespace korivan::LocalDB
