/// Loads the guide's steps and presents them. It has nothing of its own on the screen: a step is
/// the line of text above the bottom panel, which stays until the quest tracker clears it.
#pragma once

#include "base/EventDispatcher.hpp"

namespace korivan {

struct LocalCacheEvent;
struct NoviceGuideVo;

/// Raises `EventName::NOVICE_GUIDE_CREATE_COMPLETE` on itself once the steps are in the model.
class NoviceGuideView : public EventDispatcher {
public:
    /// Listen first: a stored file completes before this returns.
    void loadSteps();
    void setData(const NoviceGuideVo& step);

private:
    void onFileLoaded(const LocalCacheEvent& file);
};

} // namespace korivan
