/// The one-line quest tracker: it names what one quest asks for, and a tap on it leads the role there.
#pragma once

#include "display/Sprite.hpp"
#include "game/quests/TaskVO.hpp"

namespace korivan {

class ArtClip;
class TextField;
struct TaskSelection;

class NewTaskFollowView : public Sprite {
public:
    NewTaskFollowView();

    /// The counts of the current quest's targets may have risen.
    void showProgress();

    /// Whether the scene has the tracker; it shows unless it is aside.
    void setVisible(bool visible) override;
    /// Out of the way of a show that plays over the scene, whatever the scene asks for meanwhile.
    void setAside(bool aside);

    /// A dungeon's own panel stands where the tracker is. The tracker keeps its place: neither hides it.
    void hideView() {}
    void showView();

private:
    void onUpdateTask();
    void taskFollow(TaskVOList quests);
    void setTaskID(int questId);
    void onSelectTask(const TaskSelection& selection);

    void onPress();
    void follow();
    /// True when the tap has gone to an open quest dialog.
    bool advanceDialog();

    void setUpArrow();
    void remindOfArrow();
    void onArrowWanted(bool isWanted);
    void pointAtTracker();

    Ref<Sprite> taskBtn_;
    Ref<DisplayObject> taskDesBtn_;
    Ref<TextField> label_;
    Ref<ArtClip> arrow_;
    Ref<TaskVO> quest_;
    /// The shown quest's targets, with their links; empty while none is shown.
    std::string targetText_;
    /// The shown quest is one that is never walked to.
    bool isManual_ = false;
    bool isTiming_ = false;
    bool wanted_ = true;
    bool aside_ = false;
};

} // namespace korivan
