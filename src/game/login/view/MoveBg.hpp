/// The landscape that drifts by behind the login screens.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class MoveBg : public Sprite {
public:
    MoveBg();

    void start();
    /// Also frees the pictures.
    void stop();

private:
    /// A picture that repeats sideways, and the pixels that it moves in a second.
    struct Band {
        Ref<Sprite> strip;
        double period = 0;
        double speed = 0;
    };

    void addBand(std::string_view symbol, double speed);
    void step();

    std::vector<Band> bands_;
    std::int64_t startedAt_ = 0;
};

} // namespace korivan
