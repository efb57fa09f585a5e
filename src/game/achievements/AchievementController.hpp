/// Asks for the own role's titles, claims them, puts them on and takes them off.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

// TODO(achievements): add the achievement window, the pearls and the three notices
class AchievementController : public Controller, public Single<AchievementController> {
protected:
    void init() override;
};

} // namespace korivan
