/// Spare cores for work that splits into parts sharing nothing but their input: bands of one picture's
/// pixels, most of all.
#pragma once

#include <functional>

namespace korivan {

/// How many parts run at once: the calling thread and the spare cores, four at most.
int workersAtHand();

/// Runs `work(part)` for each part from 0 to `parts`, on the calling thread and on the spare cores, and
/// returns once all are done; a part's failure is thrown again then. Parts may touch no object, event or
/// registry, which belong to the client's one thread: only what each is given. Called from a part, or
/// while another call runs, the parts run one after another on the calling thread.
void runInParallel(int parts, const std::function<void(int part)>& work);

} // namespace korivan
