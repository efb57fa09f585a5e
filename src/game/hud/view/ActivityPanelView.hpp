/// The first row of the activity strip, whose icons come and go with their activities.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"

namespace korivan {

class ActivityPanelView : public Sprite, public Single<ActivityPanelView> {
public:
    /// From one icon to the next, in both rows.
    static constexpr int kPitch = 70;

    void onSetActivity(const Ref<DisplayObject>& icon);
    /// An `ActivityIconButton` that leaves is disposed.
    void onClearActivity(const Ref<DisplayObject>& icon);
    /// Stands the row left of the second one.
    void resize();
    double restingX() const;
    /// The scene's say on whether the strip is shown, and the panels that cover it meanwhile: both rows show
    /// only while the scene allows them and nothing covers them.
    void setShownByScene(bool shown);
    void setCoveredBy(const DisplayObject* panel, bool covering);
    /// A panel that stands beside the role's portrait where the first line begins: while one does, the first
    /// line stays empty and its icons start the lines below.
    void setFirstLineTakenBy(const DisplayObject* panel, bool taking);
    /// Keeps the guide arrow under the icon that it points at, after `row` has moved.
    void followWithGuideArrow(const DisplayObject& row) const;

protected:
    void init() override;

private:
    void layOut();
    void showRows();
    Ref<DisplayObject> iconOfType(int type) const;

    std::vector<Ref<DisplayObject>> icons_;
    bool shownByScene_ = true;
    std::vector<const DisplayObject*> covers_;
    std::vector<const DisplayObject*> firstLineTakers_;
};

} // namespace korivan
