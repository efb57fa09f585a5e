/*
 * Rebuilds the candidate list and remembers the ids seen; a returning candidate is reported during
 * the loop, when loverList_ reaches only up to that index, and the list's own event follows once
 * it is complete.
 */
#include "game/dating/LoveModel.hpp"

#include <algorithm>

namespace korivan {

void LoveModel::setLoverList(const std::vector<SCMD30801Node>& nodes) {
    loverList_.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const SCMD30801Node& node = nodes[i];
        loverList_.push_back(
            {.id = node.b_id, .name = node.a_name, .career = node.c_career, .sex = node.d_sex});
        if (std::ranges::find(loverId_, static_cast<int>(node.b_id)) != loverId_.end()) {
            dispatchEvent(UPDATE_SAME_LOVER, static_cast<int>(i));
        } else {
            loverId_.push_back(node.b_id);
        }
    }
    dispatchEvent(UPDATE_REFRESH_LOVER);
}

} // namespace korivan
