/// Why the program cannot start, shown in its window until the player closes it.
#pragma once

#include "base/Callback.hpp"
#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class KeyboardEvent;

/// Drawn without the game's art, since that may be what is missing or damaged.
class FailureNotice : public Sprite {
public:
    static constexpr const char* kCloseLabel = "退出";

    /// `onClosed` runs when the button is tapped or Enter or Escape is pressed.
    FailureNotice(std::string line, Callback<> onClosed);

protected:
    void init() override;

private:
    void layOut();
    void onKey(const KeyboardEvent& event);
    void close();

    std::string line_;
    Callback<> onClosed_;
};

} // namespace korivan
