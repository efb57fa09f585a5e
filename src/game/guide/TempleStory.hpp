/// Tells the story of the reincarnation temple on each entry, and offers auto-fight there.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

struct IntoScene;

class TempleStory : public Controller {
public:
    TempleStory();

private:
    void onIntoScene(const IntoScene& scene);
    void startAutoFight();
};

} // namespace korivan
