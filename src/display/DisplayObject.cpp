/*
 * Gives a node of the display tree its transform, bounds, effects and hit tests. Bounds and reach
 * are computed on demand from the children and stored; a change clears them up the chain of
 * parents and raises `revision_` on the way. A change to how an object looks in its own
 * coordinates starts at the object, a change to its place at its parent. A mask is linked both
 * ways: the masked object owns it through `effects_`, and the mask points back through `masked_`.
 */
#include "display/DisplayObject.hpp"

#include "display/DisplayEffects.hpp"
#include "display/HitTester.hpp"
#include "display/Stage.hpp"
#include "display/render/Painter.hpp"
#include "display/render/pixelFilters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korivan {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

DisplayObject::DisplayObject() = default;

// Others may still hold the mask, so its back pointer must not outlive this object. The mask then
// counts as ordinary content of its own parent, which is why that parent is invalidated.
DisplayObject::~DisplayObject() {
    if (effects_ && effects_->mask) {
        effects_->mask->masked_ = nullptr;
        effects_->mask->invalidatePlacement();
    }
}

Ref<DisplayObjectContainer> DisplayObject::parent() const {
    return parent_;
}

Ref<Stage> DisplayObject::stage() const {
    DisplayObject* root = parent_ != nullptr ? parent_ : const_cast<DisplayObject*>(this);
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return root->isStage_ ? static_cast<Stage*>(root) : nullptr;
}

bool DisplayObject::isOnStage() const {
    return parent_ != nullptr ? parent_->isOnStage() : isStage_;
}

bool DisplayObject::isShown() const {
    return visible_ && (parent_ != nullptr ? parent_->isShown() : isStage_);
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) {
        // `parent()` gives a counted reference, which keeps the container alive until the call
        // returns.
        parent()->removeChild(this);
    }
}

// Counted references in a separate list let `bubbleEvent` finish its way even when a listener
// changes the tree. The depth is only a reservation; deeper trees grow the vector.
std::vector<Ref<DisplayObject>> DisplayObject::ancestry() {
    constexpr std::size_t kUsualDepth = 12;
    std::vector<Ref<DisplayObject>> way;
    way.reserve(kUsualDepth);
    for (DisplayObject* object = this; object != nullptr; object = object->parent_) {
        way.emplace_back(object);
    }
    return way;
}

const std::vector<Ref<DisplayObject>>& DisplayObject::childList() const {
    static const std::vector<Ref<DisplayObject>> none;
    return isContainer_ ? static_cast<const DisplayObjectContainer*>(this)->children_ : none;
}

// Placement

void DisplayObject::setPlacement(double& field, double value) {
    // Infinity and NaN stop here, which `setExtent` and `setRotation` rely on; an equal value
    // leaves the caches alone.
    if (std::isfinite(value) && field != value) {
        field = value;
        invalidatePlacement();
    }
}

void DisplayObject::setX(double x) {
    setPlacement(x_, x);
}

void DisplayObject::setY(double y) {
    setPlacement(y_, y);
}

void DisplayObject::move(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale) {
    setPlacement(scaleX_, scale);
}

void DisplayObject::setScaleY(double scale) {
    setPlacement(scaleY_, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
    // `remainder` rounds to the nearest whole turn: 270 becomes -90, 180 stays 180, and 540
    // becomes -180.
    setPlacement(rotation_, std::remainder(degrees, 360));
}

void DisplayObject::setAlpha(double alpha) {
    setPlacement(alpha_, alpha);
}

void DisplayObject::setVisible(bool visible) {
    if (visible_ == visible) {
        return;
    }
    visible_ = visible;
    // `invalidatePlacement` would not do: with `visible_` already false it reports that nothing
    // shows, and hiding an object would leave the parent's `revision_` as it was.
    if (parent_ != nullptr) {
        parent_->invalidate();
    }
}

// Scale applies first, then rotation; the position is written in last, so that neither of them
// affects it.
Matrix DisplayObject::matrix() const {
    Matrix result{scaleX_, 0, 0, scaleY_, 0, 0};
    if (rotation_ != 0) {
        result = result.then(Matrix::rotation(radians(rotation_)));
    }
    result.tx = x_;
    result.ty = y_;
    return result;
}

// With a scroll rectangle at (20, 0), content point (20, 0) moves to the origin before scale,
// rotation and position apply.
Matrix DisplayObject::contentMatrix() const {
    if (effects_ && effects_->scrollRect) {
        return Matrix::translation(-effects_->scrollRect->x, -effects_->scrollRect->y).then(matrix());
    }
    return matrix();
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ != nullptr ? contentMatrix().then(parent_->globalMatrix()) : contentMatrix();
}

// Needs a mask to be set. A sibling or parentless mask already lies in the parent's coordinates, a
// child is one step below, and any other goes by way of the root and back, with identity in place
// of an inverse that does not exist.
Matrix DisplayObject::maskMatrix() const {
    const DisplayObject& mask = *effects_->mask;
    if (mask.parent_ == nullptr || mask.parent_ == parent_) {
        return mask.contentMatrix();
    }
    if (mask.parent_ == this) {
        return mask.contentMatrix().then(contentMatrix());
    }
    const Matrix parentToStage = parent_ != nullptr ? parent_->globalMatrix() : Matrix{};
    return mask.globalMatrix().then(parentToStage.inverted().value_or(Matrix{}));
}

// Size and bounds

double DisplayObject::width() const {
    return matrix().transformRect(localBounds()).width;
}

double DisplayObject::height() const {
    return matrix().transformRect(localBounds()).height;
}

void DisplayObject::setWidth(double width) {
    setExtent(width, true);
}

void DisplayObject::setHeight(double height) {
    setExtent(height, false);
}

void DisplayObject::setExtent(double extent, bool horizontal) {
    // Both of a turned object's axes add to an extent; the one that lies closer to it is scaled.
    const Rect bounds = localBounds();
    // A 100 x 50 box turned by 90 degrees has shares of about 0 and 1 in its width, so a width of
    // 200 sets `scaleY_` to 200 / 50 = 4.
    const Matrix turn = Matrix::rotation(radians(rotation_));
    const double shareOfX = std::abs(horizontal ? turn.a : turn.b);
    const double shareOfY = std::abs(horizontal ? turn.c : turn.d);
    const double fromX = shareOfX * bounds.width;
    const double fromY = shareOfY * bounds.height;
    if (shareOfX >= shareOfY) {
        // What the other axis already adds is subtracted, and a negative rest counts as 0.
        // `copysign` keeps a mirrored object mirrored. Empty content divides by 0, and
        // `setPlacement` drops the result.
        setScaleX(std::copysign(std::max(extent - fromY * std::abs(scaleY_), 0.0) / fromX, scaleX_));
    } else {
        setScaleY(std::copysign(std::max(extent - fromX * std::abs(scaleX_), 0.0) / fromY, scaleY_));
    }
}

Rect DisplayObject::localBounds() const {
    if (effects_ && effects_->scrollRect) {
        return *effects_->scrollRect;
    }
    if (!bounds_) {
        bounds_ = contentAndChildBounds();
    }
    return *bounds_;
}

Rect DisplayObject::contentAndChildBounds() const {
    Rect bounds = contentBounds();
    for (const auto& child : childList()) {
        const Rect childBounds = child->contentMatrix().transformRect(child->localBounds());
        // An empty child adds nothing, not even its position. Invisible children and masks do
        // count here, unlike in `reach`.
        if (!childBounds.isEmpty()) {
            bounds = bounds.united(childBounds);
        }
    }
    return bounds;
}

const DisplayObject::Reach& DisplayObject::reach() const {
    if (reach_) {
        return *reach_;
    }
    Reach reach{contentPaintBounds().united(contentBounds())};
    for (const auto& child : childList()) {
        if (!child->visible_ || child->masked_ != nullptr) {
            continue;
        }
        const Reach& own = child->reach();
        Rect area = child->contentMatrix().transformRect(own.area);
        const DisplayObject* mask = child->effects_ ? child->effects_->mask.get() : nullptr;
        // Only a mask that is the child's sibling or its own child cuts the area. Any other leaves
        // it uncut, which at worst makes the reach larger than needed.
        if (mask != nullptr && (mask->parent_ == this || mask->parent_ == child.get())) {
            area = area.intersection(child->maskMatrix().transformRect(mask->localBounds()));
        }
        // Margins of siblings do not add up, but nested ones do: children with 8 and 3 under an
        // object whose filters need 4 give 12.
        reach = {reach.area.united(area), std::max(reach.margin, own.margin)};
    }
    if (effects_) {
        reach.area = effects_->scrollRect ? reach.area.intersection(*effects_->scrollRect) : reach.area;
        reach.margin += filterMargin(effects_->filters);
    }
    return reach_.emplace(reach);
}

Rect DisplayObject::getBounds(const DisplayObject& space) const {
    Matrix toSpace;
    const DisplayObject* object = this;
    for (; object != nullptr && object != &space; object = object->parent_) {
        toSpace = toSpace.then(object->contentMatrix());
    }
    // `space` was no ancestor, so `toSpace` leads to the root and goes down again through the
    // inverse of the other's global matrix. This needs both to share a root.
    if (object == nullptr) {
        toSpace = toSpace.then(space.globalMatrix().inverted().value_or(Matrix{}));
    }
    return toSpace.transformRect(localBounds());
}

Rect DisplayObject::stageBounds() const {
    return globalMatrix().transformRect(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalMatrix().transformPoint(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = globalMatrix().inverted();
    return inverse ? inverse->transformPoint(global) : Point();
}

double DisplayObject::mouseX() const {
    return globalToLocal(Stage::getInstance().pointer()).x;
}

double DisplayObject::mouseY() const {
    return globalToLocal(Stage::getInstance().pointer()).y;
}

// Without `shapeFlag` the upright box round a turned object counts, corners included. With it, an
// object scaled to 0 has no inverse and is not hit.
bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) {
        return stageBounds().contains(x, y);
    }
    const auto inverse = globalMatrix().inverted();
    return inverse && HitTester::covers(*this, inverse->transformPoint({x, y}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return stageBounds().intersects(other.stageBounds());
}

// Effects

DisplayObject::Effects& DisplayObject::effects() {
    if (!effects_) {
        effects_ = std::make_unique<Effects>();
    }
    return *effects_;
}

Ref<DisplayObject> DisplayObject::mask() const {
    return effects_ ? effects_->mask : nullptr;
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask) {
    if (mask == this->mask() || mask == this) {
        return;
    }
    const Ref<DisplayObject> next = mask;
    // A mask serves one object at a time. The former user must let go before the new link is made,
    // as its `setMask(nullptr)` clears `masked_`; `next` keeps the mask alive meanwhile.
    if (next && next->masked_ != nullptr) {
        next->masked_->setMask(nullptr);
    }
    if (const Ref<DisplayObject> old = std::exchange(effects().mask, next)) {
        old->masked_ = nullptr;
        old->invalidatePlacement();
    }
    if (next) {
        next->masked_ = this;
        next->invalidatePlacement();
    }
    invalidatePlacement();
}

std::optional<Rect> DisplayObject::scrollRect() const {
    return effects_ ? effects_->scrollRect : std::nullopt;
}

void DisplayObject::setScrollRect(const std::optional<Rect>& rect) {
    if (rect != scrollRect()) {
        effects().scrollRect = rect;
        invalidate();
    }
}

const Filters& DisplayObject::filters() const {
    static const Filters none;
    return effects_ ? effects_->filters : none;
}

void DisplayObject::setFilters(Filters filters) {
    if (filters != this->filters()) {
        effects().filters = std::move(filters);
        invalidate();
    }
}

ColorTransform DisplayObject::colorTransform() const {
    return effects_ ? effects_->colorTransform : ColorTransform{};
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    if (transform != colorTransform()) {
        effects().colorTransform = transform;
        invalidate();
    }
}

bool DisplayObject::cacheAsBitmap() const {
    return effects_ && effects_->cacheAsBitmap;
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    effects().cacheAsBitmap = cache;
}

// Content and change

bool DisplayObject::contentContains(Point point) const {
    return contentBounds().contains(point);
}

void DisplayObject::paintContent(Painter& /*painter*/) {}

void DisplayObject::outlineContent(Painter& painter) const {
    painter.addToOutline(contentBounds());
}

void DisplayObject::releaseRasters() {}

void DisplayObject::invalidate() {
    invalidateUpwards(true);
}

void DisplayObject::invalidatePlacement() {
    invalidateMasked();
    if (parent_ != nullptr) {
        // The object's own `revision_` stays, since it looks the same in its own coordinates. For
        // an invisible object this clears the bounds above but raises no revision.
        parent_->invalidateUpwards(visible_);
    }
}

void DisplayObject::invalidateUpwards(bool shows) {
    // Bounds count what is invisible, but a change to it needs no new frame.
    for (DisplayObject* object = this; object != nullptr; object = object->parent_) {
        object->bounds_.reset();
        if (shows) {
            object->reach_.reset();
            ++object->revision_;
        }
        // Runs even when `shows` is false, as the changed branch may be a mask, or part of one,
        // for an object elsewhere in the tree.
        if (object->masked_ != nullptr) {
            object->invalidateMasked();
        }
        shows = shows && object->visible_;
    }
}

void DisplayObject::invalidateMasked() {
    if (masked_ == nullptr) {
        return;
    }
    // Starts at the parent, because that is where `reach` applies the mask. The bounds stay, as a
    // mask does not narrow them.
    for (DisplayObject* object = masked_->parent_; object != nullptr; object = object->parent_) {
        object->reach_.reset();
        ++object->revision_;
    }
}

void DisplayObject::listenersChanged(std::string_view /*name*/) {
    // Objects off the stage get frames too, so this asks for the one stage instead of `stage()`,
    // which may be null. `getsFrames_` keeps an object from being signed up again.
    if (!getsFrames_ && hasEventListener(ENTER_FRAME) && Instances::hasCurrent()) {
        Stage::getInstance().sendFramesTo(*this);
    }
}

} // namespace korivan
