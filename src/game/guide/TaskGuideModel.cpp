/*
 * Joins the previews read from a file with the claim states sent by the server, using the rank as
 * the key. The two may arrive in either order.
 */
#include "game/guide/TaskGuideModel.hpp"

#include "game/guide/records.hpp"
#include <algorithm>

namespace korivan {

void TaskGuideModel::initLockGuiderArray() {
    lockGuider_.clear();
    lockGuiderDone_.clear();
}

void TaskGuideModel::parseLockGuiderXml(const Xml& root) {
    for (const auto& [rank, preview] : parseLockGuiderTable(root)) {
        lockGuider_[rank] = preview;
    }
}

void TaskGuideModel::addLockGuiderDone(const std::vector<SCMD30078Node>& states) {
    for (const SCMD30078Node& state : states) {
        lockGuiderDone_.push_back({.level = state.a_level, .done = state.b_done, .rank = state.c_rank});
    }
    // `previewAt` stops at the first level above the role's, so the list must be ascending after
    // every addition.
    std::ranges::stable_sort(lockGuiderDone_, {}, &LockGuiderDoneVo::level);
}

void TaskGuideModel::updateLockGuiderDone(int rank) {
    for (LockGuiderDoneVo& state : lockGuiderDone_) {
        if (state.rank == rank) {
            state.done = 1;
        }
    }
}

// With levels 10 claimed, 20 unclaimed and 30, a role of level 25 gets 20, or 30 once 20 is
// claimed. States without a loaded preview are passed over.
const LockGuiderVo* TaskGuideModel::previewAt(int level) const {
    const LockGuiderVo* claimable = nullptr;
    for (const LockGuiderDoneVo& state : lockGuiderDone_) {
        const auto found = lockGuider_.find(state.rank);
        if (found == lockGuider_.end()) {
            continue;
        }
        if (state.level > level) {
            return claimable != nullptr ? claimable : &found->second;
        }
        if (state.done == 0) {
            claimable = &found->second;
        }
    }
    return claimable;
}

} // namespace korivan
