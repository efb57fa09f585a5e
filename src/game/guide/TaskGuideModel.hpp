/// The level tips, the unlock previews and which of those the player has claimed.
#pragma once

#include "base/Instances.hpp"
#include "game/guide/LockGuiderVo.hpp"
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korivan {

struct SCMD30078Node;

struct TaskGuideVo {
    /// A group, which several tips share.
    int id = 0;
    int level = 0;
    /// Markup.
    std::string text{};
};

class TaskGuideModel : public Object, public Single<TaskGuideModel> {
public:
    /// By level; none until the file has loaded.
    std::optional<std::map<int, TaskGuideVo>> taskGuideXmlDic;

    /// Empties the claim states and the previews.
    void initLockGuiderArray();
    void parseLockGuiderXml(const Xml& root);
    const LockGuiderTable& lockGuider() const { return lockGuider_; }

    /// Lowest level first.
    const std::vector<LockGuiderDoneVo>& lockGuiderDone() const { return lockGuiderDone_; }
    void addLockGuiderDone(const std::vector<SCMD30078Node>& states);
    /// Marks a preview as claimed.
    void updateLockGuiderDone(int rank);

    /// The highest unclaimed preview that a role of this level has reached, or else the next to come, or
    /// null.
    const LockGuiderVo* previewAt(int level) const;

private:
    LockGuiderTable lockGuider_;
    std::vector<LockGuiderDoneVo> lockGuiderDone_;
};

} // namespace korivan
