/// A layer of the scene that knows its elements in the order in which the pointer meets them.
#pragma once

#include "game/actors/IElement.hpp"

#include <vector>

namespace korivan {

class ElementLayer final : public Sprite {
public:
    /// Puts the element on top, taking it off any other layer. False when it was here already.
    bool addElement(const Ref<IElement>& element);
    /// Like `addElement`, but an element that is here already moves to the top too.
    void bringToTop(const Ref<IElement>& element);
    void removeChild(const Ref<DisplayObject>& child) override;
    void removeAllElements();
    bool holds(const DisplayObject& element) const { return element.parent() == this; }

    /// A copy of the elements, the one that wins a tap first.
    std::vector<Ref<IElement>> frontToBack() const { return {elements_.rbegin(), elements_.rend()}; }
    /// The interactive elements under the pointer, in the order in which a tap tries them: front to back,
    /// save that where those in front are clear under the pointer, the first behind them that shows a pixel
    /// there comes first. A tap goes to the figure that the player sees under it.
    std::vector<Ref<IElement>> underPointer() const;

    /// Something has moved: the next `sortByDepth` has work to do.
    void markDepthChanged() { isDepthChanged_ = true; }
    /// Draws what is further down the map in front. NPCs then win a tap wherever they stand.
    void sortByDepth();

private:
    void doubleCultivationPlayerSort();
    void showInListOrder();

    std::vector<Ref<IElement>> elements_;
    bool isDepthChanged_ = false;
};

} // namespace korivan
