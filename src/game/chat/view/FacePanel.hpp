/// The face picker. Its holder shows it, hides it, and inserts the code of `FaceEvent::INSERT_FACE`.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class FacePanel : public Sprite {
public:
    FacePanel();

private:
    void addTile(const std::string& faceName, Point at);
};

} // namespace korivan
