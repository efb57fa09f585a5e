/*
 * Paints a branch of the display tree through a Painter, and can list what that would cover
 * without painting it. Painting runs in a circle: paintBranch clips to the scroll rectangle and
 * either paints the parts straight on or into a layer, paintParts hands each child to paintChild,
 * and paintChild sets mask, matrix and alpha and returns to paintBranch. The layer, and the counts
 * that decide on caching, are kept in the object's effects between paints. startFrame must come
 * before the paints of a frame, as those counts go by frames.
 */
#include "display/render/Renderer.hpp"

#include "display/Bitmap.hpp"
#include "display/DisplayEffects.hpp"
#include "display/render/Damage.hpp"
#include "display/render/Painter.hpp"
#include "display/render/Picture.hpp"
#include "display/render/pixelFilters.hpp"

#include <algorithm>

namespace korivan {
namespace {

/// Of a larger branch only the part in view is put into a layer.
constexpr std::int64_t kMaxWholeLayerPixels = 1'500'000;
// Holds beside the limit on the area, since a long thin strip can pass that one: 20000 x 10 is
// only 200'000 pixels.
constexpr int kMaxWholeLayerSide = 8192;
/// A small layer that is used a second time loses its empty border.
constexpr std::int64_t kMaxTrimmedPixels = 100'000;
/// Device pixels by which snapped children can leave a branch's bounds.
constexpr int kSnapSlack = 2;
/// A branch that keeps changing is cheaper to paint directly than to cache.
constexpr int kPaintsBeforeCaching = 3;

/// The smallest box round the pixels that are not wholly transparent.
PixelBox inkedBox(const Surface& surface) {
    // Starts inside out, so that the first inked pixel sets all four sides; one at (3, 2) gives 3,
    // 2, 4, 3, with right and bottom one past it. Without ink it stays inside out, which trim
    // takes as empty.
    PixelBox inked{surface.width(), surface.height(), 0, 0};
    const std::uint32_t* pixel = surface.pixels().data();
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (*pixel++ != 0) {
                inked = {std::min(inked.left, x), std::min(inked.top, y), std::max(inked.right, x + 1),
                         y + 1};
            }
        }
    }
    return inked;
}

/// Cuts off the empty border, which is half of an outlined label. Gives what is left, in the old pixels.
PixelBox trim(Surface& surface) {
    const PixelBox inked = inkedBox(surface);
    if (inked.empty() || inked == surface.box()) {
        return surface.box();
    }
    // The cut gets pixels of its own, so a Surface that shares the old ones keeps the untrimmed
    // picture. The caller must then place it by the returned box and no longer by the old corner.
    const Surface cut(inked.width(), inked.height());
    Painter(cut, {1, 1}, {}).blit(surface, -inked.left, -inked.top);
    surface = cut;
    return inked;
}

/// The part of the clip in which an area of the painter's current object, with a margin, can put pixels.
PixelBox shownPart(const Rect& area, double margin, const Painter& painter) {
    // Asked first, because the growing below would turn an empty area into a box of margins. A
    // margin of 3 at a device scale of 2 grows the box by 6 + 4 pixels on a side.
    if (area.isEmpty()) {
        return {};
    }
    const Point scale = painter.deviceScale();
    return PixelBox::covering(painter.matrix().transformRect(area))
        .grown(toPixel(margin * scale.x) + 2 * kSnapSlack, toPixel(margin * scale.y) + 2 * kSnapSlack)
        .within(painter.state().clip);
}

} // namespace

void Renderer::startFrame() {
    ++frames_;
    Picture::letGoOfBriefCopies();
    Picture::letGoOfUnheldCopies();
    Picture::letGoOfWholePictures();
}

bool Renderer::showsMoreWhenLarger(const DisplayObject& object, const Matrix& matrix) {
    const DisplayObject::Effects* const effects = object.effects_.get();
    if (effects != nullptr && (effects->mask || effects->scrollRect || effects->isFiltered())) {
        return true;
    }
    // A bitmap is asked by itself, as its bounds alone would count it among the content that gains
    // from a larger scale. When it says no, its children are still looked at.
    if (const auto* const bitmap = dynamic_cast<const Bitmap*>(&object)) {
        if (bitmap->showsMoreWhenLarger(matrix)) {
            return true;
        }
    } else if (!object.contentBounds().isEmpty()) {
        return true;
    }
    return std::ranges::any_of(object.childList(), [&](const Ref<DisplayObject>& child) {
        return isPainted(*child) && showsMoreWhenLarger(*child, child->matrix().then(matrix));
    });
}

bool Renderer::isPainted(const DisplayObject& child) {
    return child.visible_ && child.masked_ == nullptr && child.alpha_ > 0;
}

bool Renderer::isOneMark(const DisplayObject& object, const Painter& painter) {
    const DisplayObject::Effects* const effects = object.effects_.get();
    // Being one mark means that any change within repaints the whole reach of the branch, since
    // group alpha and filters mix the parts with one another.
    return painter.state().alpha < 1 ||
           (effects != nullptr && ((effects->mask && !isOnlyMasked(object)) || effects->scrollRect ||
                                   effects->isFiltered() || effects->cacheAsBitmap));
}

bool Renderer::isOnlyMasked(const DisplayObject& object) {
    const DisplayObject::Effects* const effects = object.effects_.get();
    return effects != nullptr && effects->mask && !effects->scrollRect && !effects->isFiltered() &&
           !effects->cacheAsBitmap;
}

void Renderer::survey(DisplayObject& object, Painter& painter, std::vector<PaintMark>& marks) {
    if (!painter.hasExtent()) {
        return;
    }
    // The state before the scroll rectangle moves the origin; the marks store this matrix, so a
    // change of the window's position does not pass for a move of the object.
    const Painter::State own = painter.state();
    const bool isWhole = isOneMark(object, painter);
    if (const std::optional<Rect> window = object.scrollRect()) {
        painter.enter(Matrix::translation(-window->x, -window->y));
    }
    // A branch listed whole has to cover its children and its filters' margin. Otherwise the mark
    // is for the object's own content, and the children add theirs further down.
    const DisplayObject::Reach reach =
        isWhole ? object.reach()
                : DisplayObject::Reach{object.contentPaintBounds().united(object.contentBounds())};
    if (const PixelBox box = shownPart(reach.area, reach.margin, painter); !box.empty()) {
        PaintMark& mark =
            marks.emplace_back(PaintMark{&object, object.revision_, own.matrix, own.alpha, box});
        if (const Ref<DisplayObject> mask = object.mask(); mask && isWhole) {
            mark.mask = mask.get();
            mark.maskRevision = mask->revision_;
            mark.maskMatrix = object.maskMatrix();
        }
    }
    if (isWhole) {
        return;
    }
    if (isOnlyMasked(object)) {
        // Whatever the mask reveals lies within its bounds: a change of the mask repaints them, and the
        // children mark their own changes within them, so a loop playing in one corner repaints only that.
        const Ref<DisplayObject> mask = object.mask();
        // The mask's matrix leads to the parent's coordinates, as paintChild uses it, while the
        // painter here already stands in the object's own. So the bounds go up by the mask's
        // matrix and back down by the inverse of the object's.
        const Rect cut = object.maskMatrix()
                             .then(object.matrix().inverted().value_or(Matrix{}))
                             .transformRect(mask->localBounds());
        const PixelBox revealed = shownPart(cut, 0, painter);
        if (revealed.empty()) {
            return;
        }
        // Under the mask's name, since the branch's own content may have a mark of its own.
        marks.push_back(PaintMark{.object = mask.get(),
                                  .revision = mask->revision_,
                                  .matrix = own.matrix,
                                  .alpha = own.alpha,
                                  .box = revealed,
                                  .maskMatrix = object.maskMatrix()});
        // Only the clip is narrowed: matrix and alpha stay, and the children's marks are cut to
        // what the mask can reveal.
        painter.restore({own.matrix, own.alpha, own.clip.within(revealed)});
    }
    const Painter::State inner = painter.state();
    for (const auto& child : object.childList()) {
        if (isPainted(*child)) {
            painter.enter(child->matrix());
            painter.fade(std::min(child->alpha_, 1.0));
            survey(*child, painter, marks);
            // Needed after each child, since enter and fade build on what is there, and a child
            // listed whole returns from survey without restoring.
            painter.restore(inner);
        }
    }
    painter.restore(own);
}

void Renderer::paintChild(DisplayObject& child, Painter& painter) {
    if (!isPainted(child)) {
        return;
    }
    const Painter::State outer = painter.state();
    const DisplayObject* const mask = child.effects_ ? child.effects_->mask.get() : nullptr;
    if (mask != nullptr) {
        // The mask is outlined from the parent's state, not the child's, so the painter goes back
        // to that before the child's own matrix is entered. Each beginClip here needs the endClip
        // after the branch.
        painter.enter(child.maskMatrix());
        outline(*mask, painter);
        painter.restore(outer);
        painter.beginClip();
    }
    painter.enter(child.matrix());
    painter.fade(std::min(child.alpha_, 1.0));
    paintBranch(child, painter);
    if (mask != nullptr) {
        painter.endClip();
    }
    painter.restore(outer);
}

void Renderer::paintBranch(DisplayObject& object, Painter& painter) {
    if (!painter.hasExtent() || painter.state().clip.empty()) {
        return;
    }
    const Rect* const window =
        object.effects_ && object.effects_->scrollRect ? &*object.effects_->scrollRect : nullptr;
    if (window != nullptr) {
        painter.addToOutline({0, 0, window->width, window->height});
        painter.beginClip();
        painter.enter(Matrix::translation(-window->x, -window->y));
    }
    if (needsLayer(object, painter)) {
        paintLayer(object, painter);
    } else {
        paintParts(object, painter);
    }
    if (window != nullptr) {
        painter.endClip();
    }
}

void Renderer::paintParts(DisplayObject& object, Painter& painter) {
    object.paintContent(painter);
    if (object.isContainer_) {
        for (const auto& child : object.childList()) {
            paintChild(*child, painter);
        }
    }
}

bool Renderer::needsLayer(DisplayObject& object, const Painter& painter) {
    // With alpha, two parts that overlap would show through one another, so they are first joined
    // in a layer. The object's content counts as one part: content and one child make 2 and need a
    // layer, while a single part can be faded directly.
    if (painter.state().alpha < 1 &&
        object.childList().size() + (object.contentBounds().isEmpty() ? 0 : 1) > 1) {
        return true;
    }
    if (!object.effects_) {
        return false;
    }
    DisplayObject::Effects& effects = *object.effects_;
    if (effects.isFiltered()) {
        return true;
    }
    if (!effects.cacheAsBitmap) {
        // Gives back the memory once caching has been switched off.
        effects.layer.surface = {};
        return false;
    }
    const Matrix linear = painter.matrix().linear();
    const bool isUnchanged = effects.paintedRevision == object.revision_ && effects.paintedLinear == linear;
    // A window that appears is painted in every part of the frame that it touches; that it stayed the same
    // between those says nothing of whether it will keep changing.
    if (!isUnchanged) {
        effects.unchangedPaints = 0;
    } else if (effects.paintedFrame != frames_) {
        // The count stops at the limit, which is the value tested below. An unchanged branch is at
        // 0 in its first frame, at 1 and 2 in the next two, and is cached from the fourth. Only
        // scale and rotation are compared, so moving does not start it again.
        effects.unchangedPaints = std::min(effects.unchangedPaints + 1, kPaintsBeforeCaching);
    }
    effects.paintedFrame = frames_;
    effects.paintedRevision = object.revision_;
    effects.paintedLinear = linear;
    return effects.unchangedPaints == kPaintsBeforeCaching;
}

void Renderer::paintLayer(DisplayObject& object, Painter& painter) {
    const DisplayObject::Reach reach = object.reach();
    const Matrix linear = painter.matrix().linear();
    const Point scale = painter.deviceScale();
    const int marginX = toPixel(reach.margin * scale.x) + kSnapSlack;
    const int marginY = toPixel(reach.margin * scale.y) + kSnapSlack;
    // Measured without the translation, so that a branch that merely moves finds the same box and
    // keeps its layer.
    PixelBox box = PixelBox::covering(linear.transformRect(reach.area)).grown(marginX, marginY);
    const PixelBox visible = box.within(painter.visibleBox());
    if (reach.area.isEmpty() || visible.empty()) {
        return;
    }
    const bool isWhole =
        box.area() <= kMaxWholeLayerPixels && std::max(box.width(), box.height()) <= kMaxWholeLayerSide;
    if (!isWhole) {
        // The margin is added to the visible part too, so that a filter finds the pixels just
        // outside the view that spread into it. Such a layer is painted anew when the visible part
        // changes.
        box = visible.grown(marginX, marginY);
    }

    // Through effects() and not the pointer, because a branch may be here for its alpha alone and
    // have had no effects so far.
    DisplayObject::Effects& effects = object.effects();
    DisplayObject::Effects::Layer& layer = effects.layer;
    if (!layer.surface || layer.revision != object.revision_ || layer.box != box || layer.linear != linear) {
        // Pixels of the right size are wiped and used again. A layer that was trimmed is smaller
        // than its box, and so gets a new surface.
        if (layer.surface && layer.surface.box() == box.moved(-box.left, -box.top)) {
            layer.surface.clear();
        } else {
            layer.surface = Surface(box.width(), box.height());
        }
        layer.box = box;
        layer.trimmed.reset();
        layer.linear = linear;
        layer.revision = object.revision_;
        // The inner painter starts without the outer alpha and clip; the layer is put through the
        // outer painter at the end. The colour transform comes before the filters, and these run
        // in their order, each on the result of the last.
        Painter inner(layer.surface, scale, linear.then(Matrix::translation(-box.left, -box.top)));
        paintParts(object, inner);
        if (effects.colorTransform != ColorTransform{}) {
            applyFilter(layer.surface, effects.colorTransform.asFilter(), scale);
        }
        for (const BitmapFilter& filter : effects.filters) {
            applyFilter(layer.surface, filter, scale);
        }
        if (isWhole && effects.isFiltered()) {
            object.paintedIntoLayer();
        }
    } else if (!layer.trimmed && box.area() <= kMaxTrimmedPixels) {
        layer.trimmed = trim(layer.surface).moved(box.left, box.top);
    }
    // A trimmed layer starts further in: with the box at -20 and 10 empty columns cut off, it is
    // put at -10.
    const PixelBox place = layer.trimmed.value_or(box);
    painter.blit(layer.surface, place.left, place.top);
}

void Renderer::outline(const DisplayObject& mask, Painter& painter) {
    mask.outlineContent(painter);
    const Painter::State outer = painter.state();
    for (const auto& child : mask.childList()) {
        // Alpha is not asked, since only the shape of the mask counts here. The mask's own matrix
        // was entered by the caller, so just the children's are entered.
        if (child->visible_) {
            painter.enter(child->contentMatrix());
            outline(*child, painter);
            painter.restore(outer);
        }
    }
}

} // namespace korivan
