/// What a window that opens by itself must offer to take its turn among the others that do.
#pragma once

namespace korivan {

/// The window base has it, and so has a plain container that shows itself on the window layer. Showing and
/// hiding go through `setIsPop`, which tells the turns of each (`noteWindowShown`).
class TakesTurns {
public:
    virtual ~TakesTurns() = default;

    virtual bool isPop() const = 0;
    virtual void setIsPop(bool shown) = 0;
};

} // namespace korivan
