/// Goes on with whatever the own role was doing, each time it comes to rest.
#pragma once

#include "game/scene/SceneParts.hpp"

namespace korivan {

class IElement;

/// This is what turns a walk into "walk, then act", and one blow into a fight.
class RestHandler final : public SceneJob {
public:
    using SceneJob::SceneJob;

    void onPoseChanged();

private:
    void resumeQuestHunt();
    /// Each gives false when the target is not for it.
    bool fightOn(const Ref<IElement>& target, bool withAssistSkill);
    bool finishErrand(const Ref<IElement>& target);
    void talkToQuestNpc();
};

} // namespace korivan
