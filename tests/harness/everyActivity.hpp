/// A day on which every activity that has an icon on the strip is on at once.
#pragma once

namespace korivan::standin {
class Role;
} // namespace korivan::standin

namespace korivan::test {

class HeadlessClient;

/// Tells the role of every running activity, as the servers would on such a day, and lets the strip show
/// them. The windows that some of them open at entry come one after another; `closeWhatOpensByItself` shuts
/// them.
void announceEveryActivity(standin::Role& role);

/// Closes the windows and dialogs that open by themselves until none comes any more.
void closeWhatOpensByItself(HeadlessClient& client);

} // namespace korivan::test
