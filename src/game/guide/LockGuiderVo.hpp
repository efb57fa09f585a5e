/// The previews of the features that open at later levels, each with a reward.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace korivan {

class Xml;

struct GoodsVo {
    /// The template; 0 stands for no item.
    int goodsId = 0;
    int num = 0;
};

struct LockGuiderVo {
    /// The key of the preview, and of its claim.
    int rank = 0;
    /// The reward can be claimed from this level on.
    int level = 0;
    /// The feature's name.
    std::string activity{};
    /// An item picture; 0 stands for that of the career's reward.
    int iconId = 0;
    /// What is promised, and a hint on using it.
    std::string show{};
    std::string tip{};
    /// Of more than two, the first is for everybody and the others are for one career each.
    std::vector<GoodsVo> reward{};

    bool hasCareerRewards() const { return reward.size() > 2; }
    /// Null when the list does not reach that career.
    const GoodsVo* rewardOfCareer(int career) const;
    /// The item picture that stands for the feature; 0 when there is none.
    int pictureFor(int career) const;
};

struct LockGuiderDoneVo {
    int level = 0;
    /// 0 until the reward has been claimed.
    int done = 0;
    int rank = 0;
};

/// By rank.
using LockGuiderTable = std::map<int, LockGuiderVo>;

LockGuiderTable parseLockGuiderTable(const Xml& root);

} // namespace korivan
