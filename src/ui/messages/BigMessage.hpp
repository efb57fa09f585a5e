/// The large centred text of story moments. It rises in, holds and rises out; a new one replaces it.
#pragma once

#include "base/Instances.hpp"
#include "base/geometry.hpp"

#include <cstdint>
#include <string_view>

namespace korivan {

class CustomTextfield;

class BigMessage : public Object, public Single<BigMessage> {
public:
    static constexpr int PURPLE = 1;
    static constexpr int YELLOW = 2;
    static constexpr int BLUE = 3;
    static constexpr int GREEN = 4;
    static constexpr int WHITE = 5;

    BigMessage();

    void Show(std::string_view text, int seconds = 2, int colorCode = PURPLE);
    /// A number that is none of the codes is a colour itself.
    static std::uint32_t GetColor(int code);
    /// Where its words stand on the stage while any of them shows; empty otherwise.
    Rect drawnArea() const;
    /// Where its words stand once risen in, for as long as they are held: the words rise into it as they
    /// fade in, and on out of it as they fade out. Empty while none of them shows.
    Rect heldArea() const;
    /// Where a line of one row would stand once risen in, across the stage: known before the first shows.
    static Rect heldRow();

private:
    void fadeIn();
    void hold();
    void fadeOut();
    void stopTimers();
    void pose(double direction);

    Ref<CustomTextfield> field_;
    /// The opacity in tenths.
    int fadeStep_ = 0;
    int secondsLeft_ = 0;
};

} // namespace korivan
