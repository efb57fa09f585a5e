/// The windows that stand beside the bag. Each one's owner enters it here when it builds it.
#pragma once

#include "base/Instances.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BagNeighbours : public Object, public Single<BagNeighbours> {
public:
    /// The window while it is shown, else none.
    static Ref<PopContainer> shown(const Weak<PopContainer>& window);

    /// Slides the bag and the first neighbour that is open to either side of the screen's middle.
    void makeRoomFor(PopContainer& bag) const;
    /// The bag has closed: its neighbour returns to the middle, or closes with it.
    void closeGap() const;

    // TODO(role): set to the own character window when it is built
    Weak<PopContainer> figure;
    // TODO(storage): set these two when the warehouse window and the ClothesRoomView are built
    Weak<PopContainer> warehouse;
    Weak<PopContainer> clothesRoom;
    // TODO(mail): set to the write-mail window when it is built
    Weak<PopContainer> writeMail;
};

} // namespace korivan
