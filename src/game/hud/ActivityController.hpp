/// Puts the strip of activity icons on the screen, and lets features add their icons to it.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class ActivityIconButton;
class ActivityPanelMask;
class ActivityPanelView;

class ActivityController : public Controller, public Single<ActivityController> {
public:
    void addActivityIcon(const Ref<ActivityIconButton>& button);
    /// Disposes the button, which works again once it is added again.
    void removeActivityIcon(const Ref<ActivityIconButton>& button);
    /// The first row.
    ActivityPanelView& activityView() const;
    /// Both rows of icons, which some scenes hide.
    static void showActivityRows(bool shown);

protected:
    void init() override;

private:
    void showRegion(double width, double height, double y);
    void onScreenSizeChange();

    Ref<ActivityPanelMask> region_;
};

} // namespace korivan
