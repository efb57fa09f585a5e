/// The windows that stand beside the bag. Each one's owner enters it here when it builds it.
#pragma once

#include "base/Instances.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BagNeighbours : public Object, public Single<BagNeighbours> {
public:
    /// The window while it is shown, else none.
    static Ref<PopContainer> shown(const Weak<PopContainer>& window);

    /// The slide with which these windows take their places.
    static void slideTo(PopContainer& window, double x);
    static void slideToCentre(PopContainer& window);

    /// Slides the bag and the first neighbour that is open to either side of the screen's middle.
    void makeRoomFor(PopContainer& bag) const;
    /// The character window has opened or closed: the bag moves beside it, or back to the middle.
    void arrangeForFigure(PopContainer& bag) const;
    /// The bag has closed: its neighbour returns to the middle, or closes with it.
    void closeGap() const;

    Weak<PopContainer> figure;
    Weak<PopContainer> warehouse;
    Weak<PopContainer> clothesRoom;
    Weak<PopContainer> writeMail;
    /// The trade window, which stands left of the middle while the bag is open beside it.
    Weak<PopContainer> trade;
};

} // namespace korivan
