/// Flags that the server raises when some of the player's data has changed and should be fetched again.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

namespace korivan {

/// Setting a flag raises its event, also when it was set already. Clearing one raises nothing.
class UpdateManager : public EventDispatcher, public Single<UpdateManager> {
public:
    static constexpr Event<> PLAYER_UPDATE{"PLAYER_UPDATE"};
    static constexpr Event<> BACKPACK_UPDATE{"BACKPACK_UPDATE"};
    static constexpr Event<> SKILL_UPDATE{"SKILL_UPDATE"};
    static constexpr Event<> TASK_UPDATE{"TASK_UPDATE"};
    static constexpr Event<> ATTRITION_UPDATE{"ATTRITION_UPDATE"};

    bool playerChanged() const { return playerChanged_; }
    bool backPackChanged() const { return backPackChanged_; }
    bool skillChanged() const { return skillChanged_; }
    bool taskChanged() const { return taskChanged_; }
    bool attritionChanged() const { return attritionChanged_; }

    void setPlayerChanged(bool changed) { set(playerChanged_, changed, PLAYER_UPDATE); }
    void setBackPackChanged(bool changed) { set(backPackChanged_, changed, BACKPACK_UPDATE); }
    void setSkillChanged(bool changed) { set(skillChanged_, changed, SKILL_UPDATE); }
    void setTaskChanged(bool changed) { set(taskChanged_, changed, TASK_UPDATE); }
    void setAttritionChanged(bool changed) { set(attritionChanged_, changed, ATTRITION_UPDATE); }

private:
    void set(bool& flag, bool changed, Event<> event) {
        flag = changed;
        if (changed) {
            dispatchEvent(event);
        }
    }

    bool playerChanged_ = false;
    bool backPackChanged_ = false;
    bool skillChanged_ = false;
    bool taskChanged_ = false;
    bool attritionChanged_ = false;
};

} // namespace korivan
