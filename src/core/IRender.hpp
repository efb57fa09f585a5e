/// Something that moves on once a frame.
#pragma once

namespace korivan {

class IRender {
public:
    virtual ~IRender() = default;

    virtual void step() = 0;
};

} // namespace korivan
