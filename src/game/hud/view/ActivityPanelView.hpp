/// The first row of the activity strip, whose icons come and go with their activities. It also lays out the
/// second row, since both share one band at the top of the screen.
#pragma once

#include "base/Instances.hpp"
#include "base/geometry.hpp"
#include "display/Sprite.hpp"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace korivan {

class Timer;

class ActivityPanelView : public Sprite, public Single<ActivityPanelView> {
public:
    /// From one icon to the next, in both rows, at full size.
    static constexpr int kPitch = 70;

    ActivityPanelView();
    ~ActivityPanelView() override;

    void onSetActivity(const Ref<DisplayObject>& icon);
    /// An `ActivityIconButton` that leaves is disposed.
    void onClearActivity(const Ref<DisplayObject>& icon);
    /// The second row has taken `icon` into a slot, in place of `replaced`.
    void onSetFixedIcon(const Ref<DisplayObject>& icon, const Ref<DisplayObject>& replaced);
    /// Lays out both rows afresh for the screen, the icons and what they show now.
    void arrange();
    /// Stands the row where it rests, and the guide arrow with it.
    void resize();
    double restingX() const;
    /// How much the icons of both rows are made smaller to fit all of them in; 1 while there is room.
    double iconScale() const { return scale_; }
    /// How far down the lines of icons across the top reach on the stage, with the chosen player's frame
    /// among them while it shows; 0 while the strip is hidden.
    double bandBottom() const;
    /// Whether an icon of either row draws within the stage rectangle.
    bool meets(const Rect& area) const;
    /// The lowest stage bottom of the icons that draw within the stage rectangle; none when no icon does.
    std::optional<double> bottomOfIconsMeeting(const Rect& area) const;
    /// The scene's say on whether the strip is shown, and the panels that cover it meanwhile: both rows show
    /// only while the scene allows them and nothing covers them.
    void setShownByScene(bool shown);
    void setCoveredBy(const DisplayObject* panel, bool covering);
    /// A panel that stands beside the role's portrait where the first line begins: while one does, the first
    /// line begins right of it.
    void setFirstLineTakenBy(const DisplayObject* panel, bool taking);
    /// A panel beside the role that the lines below the first keep out of while it is shown.
    void setKeptClearOf(const DisplayObject* panel, bool keeping);
    /// Keeps the guide arrow under the icon that it points at, after `row` has moved.
    void followWithGuideArrow(const DisplayObject& row) const;
    /// Tells the camera where the role may stand so that no icon, nor the chosen player's frame while it
    /// shows, hides its name or figure.
    void keepTheRoleClear() const;
    /// A panel at the right side that leaves the role no room beside it: while one does, the role rests left
    /// of this stage x, its name and figure clear of the panel.
    void setRoleKeptLeftOf(std::optional<double> x);
    void setRoleKeptOffOf(const DisplayObject* button, bool keeping);
    /// The icons whose art the chosen player's frame covers fade with their captions and times, which would
    /// hang from the frame's foot as the chosen player's own, and take no taps, as do those of which the
    /// frame would cut a piece; they come back once the frame has gone or moved off them.
    void fadeIconsUnderTheFrame();

protected:
    void init() override;

private:
    struct Item;
    /// The icons of both rows, in the order in which the lines take them.
    std::vector<Item> items() const;
    /// The same with the first row's icons in `places`, and without `leftOut`.
    struct Place;
    std::vector<Item> itemsOf(const std::vector<Place>& places, const DisplayObject* leftOut) const;
    void onScreenSizeChange();
    /// How far the lines go: the band's two lines at the top while they stay above the role's name, or
    /// whether they do or not, or down the right edge as well.
    enum class Reach : std::uint8_t { AboveTheRole, TopBand, DownTheRightEdge };
    bool placeAll(std::vector<Item>& items, double scale, Reach reach, bool evenIfCrowded) const;
    double firstLineLeft() const;
    std::vector<Rect> keptClearAreas() const;
    void watchCaptions();
    void showRows();
    Ref<DisplayObject> iconOfType(int type) const;
    /// Notes where the icons stand on the screen, unless no frame has shown them since the last layout.
    void noteShownPlaces();
    /// Keeps the presses on the places that icons shown there have just left.
    void guardMovedIcons();
    /// Whether the player sees what stands at the place on the strip: the strip shows, and nothing stands in
    /// front of it there.
    bool isInSight(const Rect& place) const;
    /// Guards the place that `icon` has left, where the player last saw it, from the next frame, or from the
    /// frame that shows the place again where the player cannot see it now.
    void guardOnceSeen(const Ref<DisplayObject>& icon, const Rect& was);
    void watchUnseenMoves();
    void checkUnseenMoves();
    /// Whether the icon stands in this row or the second.
    bool inARow(const DisplayObject& icon) const;
    /// What holds both rows.
    const DisplayObjectContainer& strip() const;

    /// The first row's icons in the order in which the lines show them, line by line, each from the left,
    /// however the strip is laid out, in this scene or the next; `rank` is the place in that order. One that
    /// goes leaves no place behind, those after it closing up. Those that a scene brings as it comes in
    /// follow the others in the order they came; one that comes later stands at the free left end of the
    /// first line with room for it, and moves none of those already there. Each layout keeps the order that
    /// it shows.
    struct Place {
        Ref<DisplayObject> icon;
        int rank = 0;
    };
    /// Takes the order in which the layout has placed the first row's icons, line by line, for its own.
    void keepTheOrderShown(const std::vector<Item>& placed);
    /// Whether the icons that a scene brings are still coming in, before the player has reached for one:
    /// they follow the others in the order they came. Not while a window that the player opened stands in
    /// front of any icon.
    bool isStillComing() const;
    /// Puts a first row's icon, or a fixed one that takes the free end, at `index` in the strip's order.
    void comeAt(const Ref<DisplayObject>& icon, std::size_t index);
    /// Where in the strip's order an icon that comes stands at the free end of a line, moving none of the
    /// others, and at what size they all stand then: smaller, where no line has room for it, by as little as
    /// gives one line room, each keeping its line. At the end where not even that will do.
    std::pair<std::size_t, double> placeForANewcomer(const Ref<DisplayObject>& icon) const;
    /// Takes an icon that comes while the player watches into the strip's order, at the free end of a line.
    void comeAsSeen(const Ref<DisplayObject>& icon);
    std::vector<Place> places_;
    bool shownByScene_ = true;
    std::vector<const DisplayObject*> covers_;
    std::vector<const DisplayObject*> firstLineTakers_;
    std::vector<const DisplayObject*> keptClearOf_;
    std::optional<double> roleKeptLeftOf_;
    std::vector<const DisplayObject*> roleKeptOffOf_;
    double scale_ = 1;
    Reach reach_ = Reach::AboveTheRole;
    /// Whether the next layout takes the largest size at which all fit, rather than keeping the icons where
    /// they stand while they fit there.
    bool layOutAfresh_ = true;
    /// When the last scene came in.
    std::optional<std::int64_t> sceneShownAt_;
    /// What the icons took up at the last layout; a caption that grows or shrinks lays the strip out anew.
    std::vector<Rect> laidOutFootprints_;
    /// And what the lines kept clear of, the tray's text pops and its row of requests, and what the room
    /// for the role was made of, its name's width and height.
    Rect laidOutPops_;
    Rect laidOutRow_;
    double laidOutRoleHalf_ = 0;
    double laidOutNameAbove_ = 0;
    /// And the panels kept clear of, which grow and shrink as they fill.
    std::vector<Rect> laidOutKept_;
    Ref<Timer> captionWatch_;
    /// The icons of both rows that the last layout placed.
    std::vector<Weak<DisplayObject>> laidOut_;
    /// Where they stood when a frame last showed them, and which frame that was.
    std::vector<std::pair<Weak<DisplayObject>, Rect>> shownPlaces_;
    /// And where their origins stood then, in stage coordinates, which the icons that moved slide from.
    std::vector<std::pair<Weak<DisplayObject>, Point>> shownOrigins_;
    std::optional<std::uint64_t> shownPlacesFrame_;
    /// The icons on their way to the places of the last layout, with where each comes to rest in its row.
    struct Slide {
        Weak<DisplayObject> icon;
        Point rest;
    };
    std::vector<Slide> slides_;
    /// Takes the icons that a layout moved while the player saw them from where they stood to their new
    /// places, so that the eye can follow each, one that goes up a line too.
    void slideFromWhereSeen();
    void onSlid();
    /// How far an icon on its way still is from its place, in its row's coordinates; nothing once there.
    Point toRest(const DisplayObject& icon) const;
    /// What an icon draws, or its picture, in its row's coordinates, where it comes to rest.
    Rect drawnAtRest(const DisplayObject& icon) const;
    /// The icons that moved or went where the player could not see them, with where the player last saw each.
    struct Unseen {
        Ref<DisplayObject> icon;
        Rect was;
    };
    std::vector<Unseen> unseenMoves_;
    /// The icons faded under the chosen player's frame, with what they showed and took before.
    struct Faded {
        Weak<DisplayObject> icon;
        double alpha = 1;
        bool mouseEnabled = true;
        bool mouseChildren = true;
    };
    std::vector<Faded> fadedUnderTheFrame_;
};

} // namespace korivan
