/// Anything that can be shown: its place in the tree, its transform, its bounds and its effects.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/geometry.hpp"
#include "display/Matrix.hpp"
#include "display/events.hpp"
#include "display/filters.hpp"

#include <memory>
#include <optional>
#include <string>

namespace korivan {

class DisplayObjectContainer;
class InteractiveObject;
class Painter;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    /// Raised on the object, then on its ancestors, after it got a parent and before it loses it.
    static constexpr Event<HierarchyEvent> ADDED{"added"};
    static constexpr Event<HierarchyEvent> REMOVED{"removed"};
    /// Raised on every object of a branch after it came onto the stage and before it leaves.
    static constexpr Event<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr Event<> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Raised once a frame on every object that listens for it, on the stage or not.
    static constexpr Event<> ENTER_FRAME{"enterFrame"};

    DisplayObject();
    ~DisplayObject() override;

    /// Lets go of what the object holds. Does nothing here; it may run twice.
    virtual void dispose() {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Ref<DisplayObjectContainer> parent() const;
    /// Empty while the object is not on the stage.
    Ref<Stage> stage() const;
    bool isOnStage() const;
    /// On the stage, and neither it nor an ancestor is invisible.
    bool isShown() const;
    /// Does nothing without a parent.
    void removeFromParent();

    // A value that is not finite is ignored by every setter below.
    double x() const { return x_; }
    double y() const { return y_; }
    Point position() const { return {x_, y_}; }
    virtual void setX(double x);
    virtual void setY(double y);
    void move(double x, double y);
    void move(Point position) { move(position.x, position.y); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    /// Degrees clockwise, read back between -180 and 180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    /// From the object's coordinates to its parent's.
    Matrix matrix() const;

    /// The extent of the content (invisible children too) in the parent's coordinates. Writing it sets the
    /// scale, and does nothing while there is no content.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// A container fades as one picture. An object takes hits whatever its alpha.
    double alpha() const { return alpha_; }
    virtual void setAlpha(double alpha);
    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);

    /// Only what lies on the mask's fills (or, for a picture, its rectangle) is shown and hit. The mask
    /// itself is not drawn. A mask without a parent lies in the coordinates of this object's parent.
    Ref<DisplayObject> mask() const;
    void setMask(const Ref<DisplayObject>& mask);
    /// Shows only this part of the content, with its corner at the object's origin.
    std::optional<Rect> scrollRect() const;
    void setScrollRect(const std::optional<Rect>& rect);
    const Filters& filters() const;
    void setFilters(Filters filters);
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& transform);
    /// Keeps the whole branch as one picture for as long as nothing in it changes.
    bool cacheAsBitmap() const;
    void setCacheAsBitmap(bool cache);

    /// The extent of the content in the object's own coordinates.
    Rect localBounds() const;
    /// The extent of the content in the coordinates of `space`.
    Rect getBounds(const DisplayObject& space) const;
    Rect stageBounds() const;
    Point localToGlobal(Point local = {}) const;
    Point globalToLocal(Point global) const;
    /// The pointer in the object's own coordinates.
    double mouseX() const;
    double mouseY() const;

    /// Whether a stage point lies in the bounds or, with `shapeFlag`, on a fill, a line, a picture or a text.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    /// Whether the two objects' bounds overlap on the stage.
    bool hitTestObject(const DisplayObject& other) const;

    /// Raises an event on this object and then on each ancestor, until a listener stops it.
    template <class Payload>
    void bubbleEvent(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
        if constexpr (std::is_base_of_v<EventFlow, Payload>) {
            const Payload own = payload;
            bubbleEvent(event, own, own);
        } else {
            bubbleEvent(event, payload, EventFlow());
        }
    }
    /// The same with a flow that the caller can read afterwards.
    template <class Payload>
    void bubbleEvent(Event<Payload> event, const std::type_identity_t<Payload>& payload,
                     const EventFlow& flow) {
        const std::vector<Ref<DisplayObject>> way = ancestry();
        beginFlow(event.name, flow);
        for (std::size_t i = 0; i < way.size() && !flow.isStopped(); ++i) {
            way[i]->deliver(event, payload, flow);
        }
    }
    /// This object, then its parent, and so on up to the root.
    std::vector<Ref<DisplayObject>> ancestry();

    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual InteractiveObject* asInteractive() { return nullptr; }

protected:
    // What a kind of object shows itself, apart from its children; all in its own coordinates.
    virtual Rect contentBounds() const { return {}; }
    /// Where the content may put pixels or take hits, if that is more than its bounds.
    virtual Rect contentPaintBounds() const { return contentBounds(); }
    virtual bool contentContains(Point point) const;
    /// Must not change the tree. See `RasterCache` for drawing once and copying afterwards.
    virtual void paintContent(Painter& painter);
    /// Adds the content's shape to the painter's outline, when the object serves as a mask.
    virtual void outlineContent(Painter& painter) const;
    /// The object has left the stage: pixels that were kept only for speed may go.
    virtual void releaseRasters();
    /// The object has come onto the stage, and may soon be painted.
    virtual void arrivedOnStage() {}
    /// The content has just been painted into a filtered layer that holds the whole object and keeps it until
    /// the object changes: what the content kept of its own for speed would only be painted again then.
    virtual void paintedIntoLayer() {}

    /// To be called whenever what the hooks above give has changed.
    void invalidate();

    void listenersChanged(std::string_view name) override;

private:
    friend class DisplayObjectContainer;
    friend class Graphics;
    friend class HitTester;
    friend class Renderer;
    friend class Stage;
    struct Effects;

    /// How far the visible part of a branch reaches: an area, and the logical pixels that filters add round
    /// it.
    struct Reach {
        Rect area;
        double margin = 0;
    };
    const Reach& reach() const;
    Rect contentAndChildBounds() const;

    Effects& effects();
    /// From the content's coordinates, which the scroll rectangle shifts, to the parent's.
    Matrix contentMatrix() const;
    Matrix globalMatrix() const;
    /// From the mask's coordinates to those of this object's parent.
    Matrix maskMatrix() const;
    const std::vector<Ref<DisplayObject>>& childList() const;
    void setPlacement(double& field, double value);
    void invalidatePlacement();
    void invalidateUpwards(bool shows);
    void invalidateMasked();
    void setExtent(double extent, bool horizontal);

    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    DisplayObject* masked_ = nullptr; ///< The object that uses this one as its mask.
    std::unique_ptr<Effects> effects_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    mutable std::optional<Rect> bounds_;
    mutable std::optional<Reach> reach_;
    std::uint64_t revision_ = 1; ///< Grows whenever the branch looks different in its own coordinates.
    bool visible_ = true;
    bool isStage_ = false;
    bool isContainer_ = false;
    bool announcedOnStage_ = false;
    bool isLeaving_ = false;
    bool getsFrames_ = false;
};

} // namespace korivan
