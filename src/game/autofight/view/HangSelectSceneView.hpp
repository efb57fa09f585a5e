/// Lists the hunting gardens by level, and raises `MapEvent::TRIGGER_EXIT` with the chosen one.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class HangSelectSceneView : public PopContainer {
public:
    HangSelectSceneView();

private:
    void choose(int sceneId);
};

} // namespace korivan
