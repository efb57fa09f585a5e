/*
 * Puts one guide arrow or tip bubble beside a display object and hides it while something else is
 * in its way. lockDisplay measures the target, adds an offset for the chosen side, fills the
 * shared container and puts it on the top layer; delLock takes it away again. Between those calls
 * a frame listener on the container looks at the open windows, the chat and the question layer and
 * switches only the visibility, so the pointer comes back by itself once the way is clear.
 */
#include "game/shell/LockStage.hpp"

#include "game/chat/ChatController.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

struct GuidePointer : Object, Single<GuidePointer> {
    /// Holds the arrow or the bubble, from the first pointing until `delLock`.
    Ref<Sprite> container;
    // Held weakly, so the pointer does not keep its target alive; once the target has gone, no
    // window counts as holding it.
    Weak<DisplayObject> target;

    /// Drawn over a window that hides its target, it would point at the wrong thing. The same holds for
    /// whatever else the player opened over it (a menu, or the chat at its large size) and for what comes up
    /// over it on its own layer: a question, or a menu that stands in front of one.
    void yieldToWindows() {
        if (!container) {
            return;
        }
        const Ref<DisplayObject> pointedAt = target.lock();
        const auto holdsTarget = [&pointedAt](const DisplayObject& opened) {
            const auto* holder = dynamic_cast<const DisplayObjectContainer*>(&opened);
            return pointedAt && holder != nullptr && holder->contains(pointedAt);
        };
        // A window that contains the target does not hide the pointer. Any other visible object
        // does so when it overlaps the pointer, and a window with modeWindow set does so wherever
        // it stands.
        const auto isInTheWay = [&](const Ref<DisplayObject>& object) {
            if (!object->visible() || holdsTarget(*object)) {
                return false;
            }
            const auto window = object.as<PopContainer>();
            return (window && window->modeWindow) ||
                   object->stageBounds().intersects(container->stageBounds());
        };
        const ChatController* chatting = ChatController::existing();
        const Ref<DisplayObject> chat = chatting != nullptr ? chatting->openedChat() : nullptr;
        // On the questions' layer, where the arrow itself stands, only what is drawn after it covers it.
        const auto coveredOnTheQuestionsLayer = [&] {
            const Ref<Sprite> questions = PopUpManager::layer();
            if (!questions) {
                return false;
            }
            const auto& above = questions->children();
            auto from = std::ranges::find(above, container);
            // If the container is not in this layer, the search starts at the first child, so all
            // of them are checked.
            from = from == above.end() ? above.begin() : std::next(from);
            return std::any_of(from, above.end(), [&](const Ref<DisplayObject>& object) {
                return object->visible() && !holdsTarget(*object) &&
                       object->stageBounds().intersects(container->stageBounds());
            });
        };
        container->setVisible(std::ranges::none_of(LayerManager::windowLayer()->children(), isInTheWay) &&
                              !coveredOnTheQuestionsLayer() && !(chat && isInTheWay(chat)));
    }
};

Point truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

Rect areaOf(const DisplayObject& target, double scaleMode, double sizeFactor) {
    Point size{target.width(), target.height()};
    // With mode 0 the size factor is not applied either.
    if (scaleMode != 0) {
        const AssetManagement::Size fitted = AssetManagement::getNewSize(size.x, size.y, scaleMode);
        size = Point(fitted.width, fitted.height) * sizeFactor;
    }
    size = truncated(size);
    const Point corner = truncated(target.stageBounds().topLeft());
    return {corner.x, corner.y, size.x, size.y};
}

// Right and left are centred by the arrow's height, even for a bubble: a target at y 100, 60 high,
// with an arrow 40 high gives 100 + (60 - 40) / 2 = 110. Other directions start from the middle of
// the top edge.
Point basePoint(const Rect& area, int direction) {
    if (direction == LockStage::kRight || direction == LockStage::kLeft) {
        const double arrowHeight = TaskArrowStatic::getInstance().taskArrow()->height();
        return truncated({area.x, area.y + (area.height - arrowHeight) / 2});
    }
    return truncated({area.center().x, area.y});
}

/// The arrow's art lies away from its origin, and turns round that.
Point offsetOf(const Rect& area, int direction, bool isBubble, double scaleMode) {
    const auto fitted = [scaleMode](double x, double y) {
        return Point(AssetManagement::getWidth(x, scaleMode), AssetManagement::getHeight(y, scaleMode));
    };
    // Right and below add the target's width or height, since the base point lies on its left or
    // top edge.
    switch (direction) {
    case LockStage::kRight: return Point(area.width, 0) + fitted(115, 69);
    case LockStage::kLeft: return fitted(isBubble ? -50 : -120, -45);
    case LockStage::kBelow: return Point(0, area.height) + fitted(-53, 108);
    case LockStage::kAbove: return fitted(60, -120);
    default: return {};
    }
}

} // namespace

void LockStage::lockDisplay(const Ref<DisplayObject>& target, double scaleMode, bool /*rectangular*/,
                            int direction, double sizeFactor, std::string_view tipText, int tipDirection) {
    // Without a target, a pointer already on show stays as it is.
    if (!target) {
        return;
    }
    GuidePointer& pointer = GuidePointer::getInstance();
    pointer.target = target;
    Ref<Sprite>& container = pointer.container;
    if (container) {
        container->removeChildren();
    }
    // The emptied container is kept, listener included, and the next call with a direction fills
    // it again.
    if (direction < 0) {
        return;
    }
    const bool isNew = !container;
    if (isNew) {
        container = make<Sprite>();
        container->setName("guidePointer");
        container->setTouchable(false);
        container->addEventListener(DisplayObject::ENTER_FRAME, &pointer, &GuidePointer::yieldToWindows);
    }
    const Rect area = areaOf(*target, scaleMode, sizeFactor);
    container->move(basePoint(area, direction) + offsetOf(area, direction, !tipText.empty(), scaleMode));
    if (tipText.empty()) {
        TaskArrowStatic::getInstance().addArrowGuider(0, 0, direction, container);
    } else {
        TaskArrowStatic::getInstance().addTipsGuider(std::string(tipText), tipDirection, container, 0, 0);
    }
    // A reused container has been scaled already.
    if (isNew) {
        AssetManagement::scaleDisPlay(container);
    }
    LayerManager::topLayer()->addChild(container);
}

void LockStage::delLock() {
    // Clearing the field makes a second call do nothing and lets the next lockDisplay build a
    // fresh container.
    if (const Ref<Sprite> container = std::exchange(GuidePointer::getInstance().container, nullptr)) {
        container->removeFromParent();
        TaskArrowStatic::getInstance().removeArrow();
    }
}

} // namespace korivan
