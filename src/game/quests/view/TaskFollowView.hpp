/// The panel at the left edge that holds a dungeon's own content, or the team, where the tracker is hidden.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class TeammateFrames;

class ScrollPaneContent;
struct TaskFollowReplaceVo;

/// It draws no quest lines: with a quest index it shows only its background.
class TaskFollowView : public Sprite {
public:
    // What the panel shows.
    static constexpr int kReceived = 0;
    static constexpr int kAcceptable = 1;
    static constexpr int kTeam = 3;

    TaskFollowView();

    /// Whether the panel is asked for; it shows only while it holds something.
    void setVisible(bool visible) override;
    bool wanted() const { return wanted_; }
    /// Out of the way of a show that plays over the scene, whatever is asked for meanwhile.
    void setAside(bool aside);

    int currentIndex() const { return currentIndex_; }
    /// Chooses the quest index that suits the quest lists.
    void initData();
    /// Goes back to the received quests, if there are any.
    void reChooseReceivedView();
    /// Shows the content of an index without making it the current one.
    void setIndex(int index);
    /// The role has passed level 30.
    void needChange();

    /// The record's content stands for `kReceived` until `reInitToTask`.
    void replaceTabBarData(const TaskFollowReplaceVo& record);
    void reInitToTask();

    /// A dungeon's own panel stands where the tracker is. The tracker keeps its place: neither hides it.
    void hideView() {}
    void showView();

private:
    void showIfAny();
    void chooseIndex(bool hasReceivedQuests);
    void emptyContent();

    Ref<DisplayObject> background_;
    Ref<ScrollPaneContent> content_;
    Ref<DisplayObject> replacement_;
    /// The other members of the own team, shown in team scenes.
    Ref<TeammateFrames> teammates_;
    int currentIndex_ = kReceived;
    bool keepsContent_ = false;
    bool wanted_ = false;
    bool aside_ = false;
};

} // namespace korivan
