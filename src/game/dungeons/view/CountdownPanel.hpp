/// The notice before the first wave of a demon tower run: when the monsters come, and a way to the rope.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

namespace korivan {

class CustomTextfield;

class CountdownPanel : public Sprite, public Closable {
public:
    static constexpr int kDefaultSeconds = 60;
    /// The centre of tile (18, 35), where the binding rope stands.
    static constexpr Point kRope{1110, 1065};

    CountdownPanel();

    void start(int seconds = kDefaultSeconds);
    void stop();
    int seconds() const { return seconds_; }

private:
    void centre();
    void walkToRope();
    void close();

    Ref<CustomTextfield> text_;
    int seconds_ = kDefaultSeconds;
};

} // namespace korivan
