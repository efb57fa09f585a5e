/*
 * Parses the previews into a map by rank and answers which reward and picture a career gets. The
 * lookups rely on the rewards keeping their file order: slot 0 is common, and career 3 reads slot
 * 3.
 */
#include "game/guide/LockGuiderVo.hpp"

#include "formats/Xml.hpp"

namespace korivan {
namespace {

constexpr int kCareers = 5;

} // namespace

const GoodsVo* LockGuiderVo::rewardOfCareer(int career) const {
    // Career 0 is refused, or the common reward would pass for a career's own.
    return career >= 1 && career < std::ssize(reward) ? &reward[career] : nullptr;
}

int LockGuiderVo::pictureFor(int career) const {
    if (iconId != 0) {
        return iconId;
    }
    const GoodsVo* const own = rewardOfCareer(career);
    // Needs at least six rewards, the common one and five careers. With three, career 2 still has
    // a reward but the picture is 0.
    return own != nullptr && std::ssize(reward) > kCareers ? own->goodsId : 0;
}

LockGuiderTable parseLockGuiderTable(const Xml& root) {
    LockGuiderTable table;
    for (const Xml& item : root.children("item")) {
        LockGuiderVo preview{.rank = item.attrInt("rank"),
                             .level = item.attrInt("level"),
                             .activity = item.attr("activity"),
                             .iconId = item.attrInt("iconId"),
                             .show = item.attr("show"),
                             .tip = item.attr("tip")};
        for (const Xml& reward : item.children("reward")) {
            preview.reward.push_back({reward.attrInt("goodsId"), reward.attrInt("num")});
        }
        // A later item with the same rank replaces the earlier one.
        table[preview.rank] = preview;
    }
    return table;
}

} // namespace korivan
