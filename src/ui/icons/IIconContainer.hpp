/// A slot or a grid that holds icons, and the events it raises on itself.
#pragma once

#include "ui/icons/IIcon.hpp"

#include <vector>

namespace korivan {

struct IconContainerEvent {
    static constexpr Event<IconContainerEvent> PUT_IN{"IconContainerEventPutIn"};
    /// The icon has left the list of items, but is not disposed yet.
    static constexpr Event<IconContainerEvent> PULL_OUT{"IconContainerEventPullOut"};

    Ref<IIcon> icon;
};

class IIconContainer : public Sprite {
public:
    /// A locked container's icons open no tooltip and cannot be dragged.
    virtual bool locked() const = 0;
    virtual void setLocked(bool locked) = 0;
    virtual bool isDisplayBackground() const = 0;
    /// A background that has been hidden stays hidden.
    virtual void setIsDisplayBackground(bool shown) = 0;

    /// Gives the icon's index, or -1 for an empty reference.
    virtual int putIn(const Ref<IIcon>& icon) = 0;
    /// Gives the icon, which has been disposed, or an empty reference.
    virtual Ref<IIcon> pullOut(int index) = 0;
    virtual const std::vector<Ref<IIcon>>& items() const = 0;
    int size() const { return static_cast<int>(items().size()); }
    /// Unlocks, and disposes every icon without an event.
    virtual void clear() = 0;
};

} // namespace korivan
