/// A labelled amount of copper: the label, the amount on a sunken box, and the copper icon.
#pragma once

#include "display/Sprite.hpp"

#include <cstdint>
#include <string>

namespace korivan {

class CustomTextfield;

class Copper : public Sprite {
public:
    explicit Copper(const std::string& label, double labelWidth = 50, double valueWidth = 125,
                    std::uint32_t labelColor = 0xFFFF00, bool withLabelBox = true);

    unsigned number() const;
    void update(unsigned value);

private:
    Ref<CustomTextfield> value_;
};

} // namespace korivan
