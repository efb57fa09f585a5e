/// Announces each change of the own role's experience, spirit power and cultivation as a line of text.
#pragma once

#include "base/Object.hpp"

namespace korivan {

/// The lines go out as the bus event `MESSAGE`.
class GainLines : public Object {
protected:
    void init() override;

private:
    void onExperience();

    /// The limit of the level just left, until the experience has followed the level-up.
    int lastExpLim_ = 0;
};

} // namespace korivan
