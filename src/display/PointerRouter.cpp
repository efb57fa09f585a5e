#include "display/PointerRouter.hpp"

#include "display/DisplayObjectContainer.hpp"
#include "display/FocusTakenByPress.hpp"
#include "display/HitTester.hpp"
#include "display/Stage.hpp"
#include "display/drawnInFrontOf.hpp"
#include "platform/Clock.hpp"
#include "platform/Desktop.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr std::int64_t kDoubleTapMilliseconds = 400;
constexpr double kDoubleTapDistance = 24;

using Chain = std::vector<Weak<InteractiveObject>>;

Chain chainFrom(Ref<InteractiveObject> object) {
    Chain chain;
    for (; object; object = object->parent()) {
        chain.emplace_back(object);
    }
    return chain;
}

bool holds(const Chain& chain, const InteractiveObject* object) {
    return std::ranges::find(chain, object, &Weak<InteractiveObject>::get) != chain.end();
}

/// Notes, in the order in which they are drawn, what could take a press beneath `leaving` or beside it
/// in its own container; what lies in front of it elsewhere, and `leaving` itself, are left out.
class ShownBeneath {
public:
    ShownBeneath(const DisplayObject& leaving, bool withRow,
                 std::unordered_map<const InteractiveObject*, Weak<InteractiveObject>>& shown)
        : leaving_(leaving), row_(withRow ? leaving.parent() : nullptr), shown_(shown) {}

    void walk(DisplayObject& object, bool inRow = false) {
        if (&object == &leaving_) {
            isPast_ = true;
            return;
        }
        inRow = inRow || (row_ && &object == row_.get());
        if (InteractiveObject* const interactive = object.asInteractive();
            interactive && (!isPast_ || inRow)) {
            shown_.emplace(interactive, Weak<InteractiveObject>(interactive));
        }
        if (DisplayObjectContainer* const container = object.asContainer()) {
            for (int index = 0; index < container->numChildren(); ++index) {
                walk(*container->getChildAt(index), inRow);
            }
        }
    }

private:
    const DisplayObject& leaving_;
    const Ref<DisplayObjectContainer> row_;
    std::unordered_map<const InteractiveObject*, Weak<InteractiveObject>>& shown_;
    bool isPast_ = false;
};

} // namespace

void PointerRouter::route(const PointerInput& input) {
    using Kind = PointerInput::Kind;
    if (input.kind == Kind::Leave) {
        input_.kind = Kind::Leave;
        hover(nullptr);
        stage_.dispatchEvent(Stage::MOUSE_LEAVE);
        return;
    }
    input_ = input;
    const bool closedWhatItLeft = hover(stage_.targetAt(position()));
    // Looked up again, because the over and out listeners may have changed what lies there.
    const Ref<InteractiveObject> target = stage_.targetAt(position());
    bool isSwallowed = false;
    if (input.kind == Kind::Press) {
        const bool onArrival = isOnNewArrival(target);
        isSwallowed = closedWhatItLeft || isGuarded(target) || onArrival;
        lastPressTime_ = Clock::getInstance().now();
    }
    if (isSwallowed) {
        // A finger that comes down off a menu closes it, and that is all the press does: what lay beneath
        // the menu, or beside it, does not hear the press nor its release. So it is with a finger that comes
        // down on a menu that has just gone by itself: the press was meant for the menu, and with one that
        // comes down on a window that has just come under it: the press was meant for what was there before.
        isDown_ = true;
        pressed_ = nullptr;
        isSwallowed_ = true;
    } else if (input.kind == Kind::Press) {
        press(target);
    } else if (input.kind == Kind::Release) {
        release(target);
    } else {
        target->bubbleEvent(input.kind == Kind::Wheel ? MouseEvent::MOUSE_WHEEL : MouseEvent::MOUSE_MOVE,
                            eventFor(*target));
    }
}

void PointerRouter::guard(const DisplayObject& leaving, std::int64_t milliseconds, bool neighboursCloseUp) {
    if (!leaving.isOnStage()) {
        return;
    }
    const std::int64_t now = Clock::getInstance().now();
    std::erase_if(guards_, [now](const Guard& guard) { return guard.until && now > *guard.until; });
    Guard guard{leaving.stageBounds(), milliseconds, std::nullopt, {}};
    ShownBeneath(leaving, neighboursCloseUp, guard.shown).walk(stage_);
    guards_.push_back(std::move(guard));
}

void PointerRouter::guardMove(const Rect& area, const DisplayObjectContainer& row, const DisplayObject& moved,
                              std::int64_t milliseconds) {
    if (!row.isOnStage() || area.isEmpty()) {
        return;
    }
    const std::int64_t now = Clock::getInstance().now();
    // A layout again before the frame leaves the place where the player saw it.
    std::erase_if(guards_, [now, &moved](const Guard& guard) {
        return (guard.until && now > *guard.until) || (!guard.until && guard.moved.get() == &moved);
    });
    Guard guard{area, milliseconds, std::nullopt, {}};
    guard.row = &row;
    guard.moved = &moved;
    guards_.push_back(std::move(guard));
}

void PointerRouter::guardArrival(DisplayObject& arriving, std::int64_t milliseconds) {
    const std::int64_t now = Clock::getInstance().now();
    if (!arriving.isOnStage() || now - lastPressTime_ > milliseconds) {
        return;
    }
    std::erase_if(arrivals_, [now](const Arrival& arrival) { return now > arrival.until; });
    arrivals_.push_back({&arriving, now + milliseconds});
}

bool PointerRouter::isOnNewArrival(const Ref<InteractiveObject>& target) {
    const std::vector<Arrival> arrivals = std::exchange(arrivals_, {});
    const std::int64_t now = Clock::getInstance().now();
    return std::ranges::any_of(arrivals, [&](const Arrival& arrival) {
        const Ref<DisplayObject> object = arrival.object.lock();
        if (!object || now > arrival.until || !object->isOnStage()) {
            return false;
        }
        for (Ref<DisplayObject> under = target; under; under = under->parent()) {
            if (under.get() == object.get()) {
                return true;
            }
        }
        return false;
    });
}

bool PointerRouter::isGuarded(const Ref<InteractiveObject>& target) {
    const std::vector<Guard> guards = std::exchange(guards_, {});
    const std::int64_t now = Clock::getInstance().now();
    return std::ranges::any_of(guards, [&](const Guard& guard) {
        if ((guard.until && now > *guard.until) || !guard.area.contains(position())) {
            return false;
        }
        if (const Ref<const DisplayObject> row = guard.row.lock()) {
            // Until the screen shows the row's new order, the player sees what the press lands on.
            if (!guard.until) {
                return false;
            }
            const Ref<const DisplayObject> moved = guard.moved.lock();
            bool inRow = false;
            for (Ref<DisplayObject> object = target; object; object = object->parent()) {
                if (moved && object.get() == moved.get()) {
                    return false;
                }
                inRow = inRow || object.get() == row.get();
            }
            // What the place has uncovered, as the world under the row, was hidden there when the player
            // reached for it; what stands in front of the row, as a window opened since, takes the press.
            return inRow || !drawnInFrontOf(*target, *row);
        }
        // Something that has come since stands in front, or holds what the press landed on: it takes the
        // press.
        for (Ref<DisplayObject> object = target; object; object = object->parent()) {
            InteractiveObject* const interactive = object->asInteractive();
            if (interactive == nullptr) {
                continue;
            }
            const auto shown = guard.shown.find(interactive);
            if (shown == guard.shown.end() || shown->second.get() != interactive) {
                return false;
            }
        }
        return true;
    });
}

void PointerRouter::refresh() {
    // A press that the player made while a long piece of work held the frame back met the screen as it was
    // before: the time to reach for what went counts from the frame that no longer shows it.
    const std::int64_t now = Clock::getInstance().now();
    for (Guard& guard : guards_) {
        if (!guard.until) {
            guard.until = now + guard.milliseconds;
        }
    }
    if (input_.kind != PointerInput::Kind::Leave && !input_.isTouch) {
        hover(stage_.targetAt(position()));
    }
}

void PointerRouter::press(const Ref<InteractiveObject>& target) {
    isDown_ = true;
    if (isSecondTapOnClosed(target)) {
        isSwallowed_ = true;
        return;
    }
    pressed_ = target;
    pressedOver_.clear();
    std::vector<Ref<DisplayObject>> under;
    HitTester::collect(stage_, position(), under);
    pressedOver_.assign(under.begin(), under.end());
    Ref<InteractiveObject> focus = target;
    while (focus && !focus->takesFocus() && !focus->leavesFocus()) {
        focus = focus->parent();
    }
    if (!focus || !focus->leavesFocus()) {
        const Ref<InteractiveObject> before = stage_.focus();
        stage_.setFocus(focus);
        FocusTakenByPress::getInstance().field = !focus && before && before->isShown() ? before : nullptr;
    } else {
        FocusTakenByPress::getInstance().field = nullptr;
    }
    target->bubbleEvent(MouseEvent::MOUSE_DOWN, eventFor(*target));
}

void PointerRouter::release(const Ref<InteractiveObject>& target) {
    isDown_ = false;
    const Ref<InteractiveObject> pressed = std::exchange(pressed_, nullptr).lock();
    if (std::exchange(isSwallowed_, false)) {
        // Nothing heard the press, so nothing beneath hears the release; the stage still ends its drags.
        stage_.dispatchEvent(MouseEvent::MOUSE_UP, eventFor(stage_));
        return;
    }
    target->bubbleEvent(MouseEvent::MOUSE_UP, eventFor(*target, pressed.get()));
    if (pressed == target) {
        tap(target);
    } else if (pressed) {
        pressed->dispatchEvent(MouseEvent::RELEASE_OUTSIDE, eventFor(*pressed));
    }
}

void PointerRouter::tap(const Ref<InteractiveObject>& target) {
    const std::int64_t now = Clock::getInstance().now();
    const bool isDouble = target->doubleClickEnabled() && lastTap_.target == target.get() &&
                          now - lastTap_.time <= kDoubleTapMilliseconds &&
                          Point::distance(lastTap_.position, position()) <= kDoubleTapDistance;
    lastTap_ = isDouble ? Tap{} : Tap{target, position(), now};
    target->bubbleEvent(isDouble ? MouseEvent::DOUBLE_CLICK : MouseEvent::CLICK, eventFor(*target));
    // A tap that closed what it landed on, a dialog's close button or a menu's entry, keeps the second tap of
    // a double tap too: it was meant for what has gone, not for what the closing has uncovered.
    if (!target->isOnStage()) {
        closedBy_ = Tap{target, position(), now};
        // What went with the closing, which may come back as the next dialog, is not what it uncovered.
        uncovered_.clear();
        for (const Weak<DisplayObject>& link : pressedOver_) {
            if (const Ref<DisplayObject> object = link.lock(); object && object->isOnStage()) {
                uncovered_.emplace_back(object);
            }
        }
    }
    pressedOver_.clear();
}

bool PointerRouter::isSecondTapOnClosed(const Ref<InteractiveObject>& target) {
    const std::optional<Tap> closed = std::exchange(closedBy_, std::nullopt);
    const std::vector<Weak<DisplayObject>> uncovered = std::exchange(uncovered_, {});
    if (!closed || Clock::getInstance().now() - closed->time > kDoubleTapMilliseconds ||
        Point::distance(closed->position, position()) > kDoubleTapDistance) {
        return false;
    }
    const DisplayObjectContainer* const branch = target->asContainer();
    return std::ranges::any_of(uncovered, [&target, branch](const Weak<DisplayObject>& link) {
        const Ref<DisplayObject> object = link.lock();
        return object && (object.get() == target.get() || (branch != nullptr && branch->contains(object)));
    });
}

bool PointerRouter::hover(const Ref<InteractiveObject>& target) {
    const Ref<InteractiveObject> previous = hovered_.empty() ? nullptr : hovered_.front().lock();
    if (target && previous == target) {
        return false;
    }
    const Chain entered = chainFrom(target);
    const Chain left = std::exchange(hovered_, entered);
    if (previous) {
        previous->bubbleEvent(MouseEvent::MOUSE_OUT, eventFor(*previous, target.get()));
    }
    bool closedWhatItLeft = false;
    for (const auto& link : left) {
        if (const Ref<InteractiveObject> object = link.lock(); object && !holds(entered, object.get())) {
            const bool wasShown = object->isOnStage();
            object->dispatchEvent(MouseEvent::ROLL_OUT, eventFor(*object, target.get()));
            closedWhatItLeft = closedWhatItLeft || (wasShown && !object->isOnStage());
        }
    }
    for (auto link = entered.rbegin(); link != entered.rend(); ++link) {
        if (const Ref<InteractiveObject> object = link->lock(); object && !holds(left, object.get())) {
            object->dispatchEvent(MouseEvent::ROLL_OVER, eventFor(*object, previous.get()));
        }
    }
    if (target) {
        target->bubbleEvent(MouseEvent::MOUSE_OVER, eventFor(*target, previous.get()));
    }
    return closedWhatItLeft;
}

CursorShape PointerRouter::cursor() const {
    for (const auto& link : hovered_) {
        if (const InteractiveObject* const object = link.get()) {
            if (const std::optional<CursorShape> shape =
                    object->cursorAt(object->globalToLocal(position()))) {
                return *shape;
            }
        }
    }
    return CursorShape::Arrow;
}

MouseEvent PointerRouter::eventFor(const DisplayObject& target, InteractiveObject* related) const {
    const Point local = target.globalToLocal(position());
    MouseEvent event;
    event.stageX = position().x;
    event.stageY = position().y;
    event.localX = local.x;
    event.localY = local.y;
    event.delta = input_.wheelDelta;
    event.buttonDown = isDown_;
    event.isTouch = input_.isTouch;
    event.ctrlKey = input_.modifiers.ctrl;
    event.shiftKey = input_.modifiers.shift;
    event.altKey = input_.modifiers.alt;
    event.relatedObject = related;
    return event;
}

} // namespace korivan
