/*
 * Keeps the child list and the children's parent_ pointers in step while listeners may change the
 * tree. Adding takes the object from its old parent, inserts it, bubbles ADDED and, on stage,
 * walks the branch with announceArrival. Removing bubbles REMOVED, walks the branch with
 * announceDeparture if it is on stage, and then detaches. The announcedOnStage_ flag pairs the two
 * walks, so neither tells an object twice in a row. Since listeners can undo earlier steps, the
 * code after a dispatch reads parent_ and the stage state again.
 */
#include "display/DisplayObjectContainer.hpp"

#include "display/DisplayEffects.hpp"
#include "display/HitTester.hpp"
#include "display/Stage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace korivan {

DisplayObjectContainer::DisplayObjectContainer() {
    isContainer_ = true;
}

// Children can outlive the container through references held elsewhere, so their plain back
// pointer is cleared; otherwise contains() would climb into freed memory.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
    isContainer_ = false;
}

void DisplayObjectContainer::addChild(const Ref<DisplayObject>& child) {
    addChildAt(child, numChildren());
}

void DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& child, int index) {
    // Listeners run below, and may clear the reference that was handed in or drop this container.
    const Ref<DisplayObject> added = &*child;
    const Ref<DisplayObjectContainer> self = this;
    // An index equal to the count means append, which checkIndex would refuse.
    if (index != numChildren()) {
        checkIndex(index);
    }
    // A child already here is only reordered, without events. The clamp serves appending: with 3
    // children addChild passes 3, but the last place is 2.
    if (added->parent_ == this) {
        setChildIndex(added, std::min(index, numChildren() - 1));
        return;
    }
    // contains() is true for the container itself, so this stops self-insertion as well as loops
    // through a descendant. It runs before the removal, so a refused object keeps its old parent.
    if (added->isStage_ || (added->isContainer_ && added->asContainer()->contains(self))) {
        throw std::invalid_argument("a display object cannot be put inside itself");
    }
    added->removeFromParent();
    // If the object has a parent again by now, it is cut loose without another round of events, as
    // it may sit in one list only.
    if (added->parent_ != nullptr) {
        added->parent_->detach(*added);
    }
    // Listeners may have shortened the list since the index was checked: index 3 with 2 children
    // left inserts at 2.
    children_.insert(children_.begin() + std::min(index, numChildren()), added);
    added->parent_ = this;
    added->invalidatePlacement();
    added->bubbleEvent(ADDED);
    // Asked after ADDED has run, because its listeners may have taken this container on or off the
    // stage.
    if (isOnStage()) {
        announceArrival(added);
    }
}

// The child stays in the list while REMOVED and the departure walk run, so listeners still find it
// under its parent. A nested call from a listener skips the event and can finish the detach; the
// outer call then sees that parent_ has changed and leaves the list alone.
void DisplayObjectContainer::removeChild(const Ref<DisplayObject>& child) {
    if (!child || child->parent_ != this) {
        return;
    }
    const Ref<DisplayObject> removed = child;
    const Ref<DisplayObjectContainer> self = this;
    // A listener may remove the child again, as closing windows do; it is told only once.
    if (!std::exchange(removed->isLeaving_, true)) {
        removed->bubbleEvent(REMOVED);
    }
    const bool wasOnStage = isOnStage();
    if (wasOnStage && removed->parent_ == this) {
        announceDeparture(removed);
    }
    if (removed->parent_ == this) {
        detach(*removed);
    }
    if (wasOnStage && !removed->isOnStage()) {
        announceDeparture(removed); // For whatever the listeners added to the branch meanwhile.
    }
}

// The child must be in children_, since erasing the end iterator is undefined. The erase comes
// last because it may drop the final reference to the child. Clearing isLeaving_ lets a later
// removal bubble REMOVED again.
void DisplayObjectContainer::detach(DisplayObject& child) {
    child.invalidatePlacement();
    child.parent_ = nullptr;
    child.isLeaving_ = false;
    children_.erase(std::ranges::find(children_, &child, &Ref<DisplayObject>::get));
}

// Tells parents before their children. The flag is set before the listeners run, so a nested walk
// does not tell the object again, and the child list is copied because listeners may change it.
void DisplayObjectContainer::announceArrival(const Ref<DisplayObject>& object) {
    if (!object->isOnStage()) {
        return;
    }
    if (!std::exchange(object->announcedOnStage_, true)) {
        object->arrivedOnStage();
        object->dispatchEvent(ADDED_TO_STAGE);
    }
    for (const auto& child : std::vector(object->childList())) {
        announceArrival(child);
    }
}

// Clears the flag first, for the same reason as on arrival. Children are walked even if the object
// itself was told before, which is how the second walk in removeChild finds late additions.
void DisplayObjectContainer::announceDeparture(const Ref<DisplayObject>& object) {
    if (std::exchange(object->announcedOnStage_, false)) {
        if (const InteractiveObject* interactive = object->asInteractive();
            interactive != nullptr && interactive->hasFocus()) {
            Stage::getInstance().setFocus(nullptr);
        }
        object->dispatchEvent(REMOVED_FROM_STAGE);
        object->releaseRasters();
        if (object->effects_) {
            object->effects_->layer = {};
        }
    }
    for (const auto& child : std::vector(object->childList())) {
        // A listener may have moved the child to another parent, and then it is no longer part of
        // this departure.
        if (child->parent_ == object.get()) {
            announceDeparture(child);
        }
    }
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    Ref<DisplayObject> child = getChildAt(index);
    removeChild(child);
    return child;
}

// Works on a copy of the list, so children that listeners add meanwhile stay, and those already
// moved away are ignored by removeChild.
void DisplayObjectContainer::removeChildren() {
    const Ref<DisplayObjectContainer> self = this;
    for (const auto& child : children()) {
        removeChild(child);
    }
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index);
    return children_[index];
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children_, [name](const auto& child) { return child->name() == name; });
    return found != children_.end() ? *found : nullptr;
}

// Searches level by level, so a direct child wins over a grandchild of the same name. The queue is
// read by index because push_back may move its storage.
Ref<DisplayObject> DisplayObjectContainer::getDescendantByName(std::string_view name) const {
    std::vector<const DisplayObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->childList()) {
            if (child->name() == name) {
                return child;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

// Climbs from the object to the root, so the cost is its depth and not the size of this branch.
bool DisplayObjectContainer::contains(const Ref<DisplayObject>& object) const {
    for (const DisplayObject* at = object.get(); at != nullptr; at = at->parent_) {
        if (at == this) {
            return true;
        }
    }
    return false;
}

int DisplayObjectContainer::getChildIndex(const Ref<DisplayObject>& child) const {
    const auto found = std::ranges::find(children_, child.get(), &Ref<DisplayObject>::get);
    if (found == children_.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a child of \"{}\"", child->name(), name()));
    }
    return static_cast<int>(found - children_.begin());
}

// The index is the child's final place, and the others keep their order. In A B C D, moving B to 3
// gives A C D B; moving D to 1 gives A D B C.
void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& child, int index) {
    checkIndex(index);
    const auto from = children_.begin() + getChildIndex(child);
    const auto to = children_.begin() + index;
    if (from == to) {
        return;
    }
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    invalidate();
}

void DisplayObjectContainer::swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second) {
    swapChildrenAt(getChildIndex(first), getChildIndex(second));
}

void DisplayObjectContainer::swapChildrenAt(int first, int second) {
    checkIndex(first);
    checkIndex(second);
    std::swap(children_[first], children_[second]);
    invalidate();
}

void DisplayObjectContainer::setTouchable(bool touchable) {
    setMouseEnabled(touchable);
    setMouseChildren(touchable);
}

// The search starts at this container without passing through HitTester::enter, so its own
// visibility and mask are not tested, only those of its descendants.
std::vector<Ref<DisplayObject>> DisplayObjectContainer::getObjectsUnderPoint(Point point) {
    std::vector<Ref<DisplayObject>> found;
    HitTester::collect(*this, globalToLocal(point), found);
    return found;
}

void DisplayObjectContainer::checkIndex(int index) const {
    if (index < 0 || index >= numChildren()) {
        throw std::out_of_range(fmt::format("child index {} among the {} children of a {}", index,
                                            numChildren(), className(typeid(*this))));
    }
}

// Repeats the lookup by name alone, to tell a child of the wrong type from one that is absent. The
// typeid of a reference names the actual class of the object.
void DisplayObjectContainer::throwMissingChild(std::string_view childName) const {
    const Ref<DisplayObject> other = getChildByName(childName);
    if (other) {
        const DisplayObject& object = *other;
        throw std::invalid_argument(
            fmt::format("the child \"{}\" of \"{}\" is a {}, which is not what was asked for", childName,
                        name(), className(typeid(object))));
    }
    throw std::invalid_argument(fmt::format("\"{}\" has no child \"{}\"", name(), childName));
}

} // namespace korivan
