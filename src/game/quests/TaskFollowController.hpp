/// Owns the two quest trackers of the main screen, and shows the one that suits the scene.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"

namespace korivan {

class NewTaskFollowView;
class ProgressCounter;
class TaskFollowView;
struct QuestProgress;
struct TaskFollowReplaceVo;

class TaskFollowController : public Controller, public Single<TaskFollowController> {
public:
    /// The panel and the one-line tracker. Both are built on first use, which is the start of the game.
    TaskFollowView& followView();
    /// The tracker's lists drawn anew.
    void refreshFollowView();
    NewTaskFollowView& newTaskFollow();
    /// Asking builds nothing.
    bool isPanelShown() const;
    /// A dungeon's HUD steps in for both trackers, and steps aside again. Neither builds them.
    void hideViews();
    void showViews();
    /// A show that plays over the scene, as a wedding's, has both trackers step aside while it plays, and
    /// they come back as the scene would have them.
    void putAsideFor(bool show);

protected:
    void init() override;

private:
    void buildTrackers();
    void onQuestLists();
    void onProgress(const QuestProgress& progress);
    void onReplace(const TaskFollowReplaceVo& record);
    void onSceneBuilt(bool isSafe);

    /// The text pops stand aside in wars, and while the tracker shows a dungeon's panel in their place.
    void placePops();

    Ref<TaskFollowView> followView_;
    Ref<NewTaskFollowView> newTaskFollow_;
    Ref<ProgressCounter> counter_;
    bool atWar_ = false;
    bool showsReplacement_ = false;
    bool asideForShow_ = false;
};

} // namespace korivan
