/// Puts the strip of activity icons on the screen, and lets features add their icons to it.
#pragma once

#include "base/geometry.hpp"
#include "core/Controller.hpp"
#include "ui/messages/Message.hpp"

#include <optional>
#include <string>

namespace korivan {

class ActivityIcon;
class DisplayObject;
class ActivityPanelMask;
class ActivityPanelView;

class ActivityController : public Controller, public ILegendCeiling, public Single<ActivityController> {
public:
    /// An icon for the strip, of a kind of `ActivityIconType`; `iconName` is a picture's path or a symbol's
    /// name, as `ActivityIconType::isCreateByPic` says.
    static Ref<ActivityIcon> makeActivityIcon(int type, const std::string& iconName);
    void addActivityIcon(const Ref<ActivityIcon>& button);
    /// Disposes the button, which works again once it is added again.
    void removeActivityIcon(const Ref<ActivityIcon>& button);
    /// The first row.
    ActivityPanelView& activityView() const;
    /// Both rows of icons, which some scenes hide.
    static void showActivityRows(bool shown);
    /// A panel laid over the top of the screen where the strip stands hides both rows while it covers them,
    /// whatever the scene says; the rows come back when the last such panel is gone.
    static void coverActivityRows(const DisplayObject* panel, bool covering);
    /// A panel shown beside the role's portrait, where the first line of icons begins (the fighting pet's
    /// head), keeps that line empty while it is shown: its icons move down to the lines below.
    static void keepFirstLineClear(const DisplayObject* panel, bool clear);
    /// A feature's own panel beside the role, where the lines below the first go (a battle's list, a
    /// contest's board), keeps them out of its place while it is shown, as the quest tracker does.
    static void keepClearOf(const DisplayObject* panel, bool clear);
    /// A panel at the right side that leaves the role no room beside it keeps the role left of this stage x
    /// while it stands there; none lets the role rest in the middle again.
    static void keepTheRoleLeftOf(std::optional<double> x);
    /// A button that a feature stands over the world among the icons (a dungeon's way out, a present's
    /// countdown) is kept clear of the role's name and figure as the icons are, while it is shown.
    static void keepTheRoleOffOf(const DisplayObject* button, bool keeping);
    /// Whether a shown icon of the strip draws within the stage rectangle, for what stands near the strip.
    static bool stripMeets(const Rect& area);
    /// The foot of the strip's icons that draw within the stage rectangle, if any do.
    static std::optional<double> stripFootOver(const Rect& area);
    /// The legend lines stand under the lines of icons across the top.
    double legendCeiling() const override;

protected:
    void init() override;

private:
    void showRegion(double width, double y);
    void onScreenSizeChange();

    Ref<ActivityPanelMask> region_;
};

} // namespace korivan
