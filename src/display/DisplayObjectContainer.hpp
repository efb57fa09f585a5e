/// A display object that owns an ordered list of children; the last is drawn on top.
#pragma once

#include "display/InteractiveObject.hpp"

#include <string_view>
#include <vector>

namespace korivan {

/// An index out of range, or an object that is not a child where one is needed, throws.
class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    /// Takes the child from its present parent; a child of this container moves to the top.
    virtual void addChild(const Ref<DisplayObject>& child);
    virtual void addChildAt(const Ref<DisplayObject>& child, int index);
    /// Makes a child and adds it.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an empty reference or for what is not a child.
    virtual void removeChild(const Ref<DisplayObject>& child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// A copy, bottom first, so the tree may change while it is walked.
    std::vector<Ref<DisplayObject>> children() const { return children_; }
    Ref<DisplayObject> getChildAt(int index) const;
    /// The lowest child of that name, or empty.
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    /// The nearest descendant of that name, or empty.
    Ref<DisplayObject> getDescendantByName(std::string_view name) const;
    /// The child of that name as a `T`; throws, naming it, when there is none.
    template <class T = DisplayObject>
    Ref<T> child(std::string_view name) const {
        Ref<T> found = findChild<T>(name);
        if (!found) {
            throwMissingChild(name);
        }
        return found;
    }
    /// The child of that name if it is a `T`, or empty.
    template <class T = DisplayObject>
    Ref<T> findChild(std::string_view name) const {
        return getChildByName(name).template as<T>();
    }

    /// True for the container itself and for every descendant.
    bool contains(const Ref<DisplayObject>& object) const;
    int getChildIndex(const Ref<DisplayObject>& child) const;
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    void swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);
    void swapChildrenAt(int first, int second);

    /// When off, a hit on any descendant counts as a hit on the container.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    /// Switches `mouseEnabled` and `mouseChildren` together.
    void setTouchable(bool touchable);

    /// The visible objects of this branch whose own content lies at a stage point, bottom first.
    std::vector<Ref<DisplayObject>> getObjectsUnderPoint(Point point);

    DisplayObjectContainer* asContainer() override { return this; }

private:
    friend class DisplayObject;

    [[noreturn]] void throwMissingChild(std::string_view name) const;
    void checkIndex(int index) const;
    void detach(DisplayObject& child);
    static void announceArrival(const Ref<DisplayObject>& object);
    static void announceDeparture(const Ref<DisplayObject>& object);

    std::vector<Ref<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

} // namespace korivan
