/// Shows the own role's gains and losses as numbers rising over it, and sounds its new level.
#pragma once

#include "game/scene/SceneParts.hpp"
#include "game/scene/hits/NumberBurst.hpp"

namespace korivan {

class RoleNumbers final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// From here on, changes count against the numbers as they are now.
    static void takeBaseline();

protected:
    void init() override;

private:
    void onPropertyChange();
    void showAfter(double delay, int difference, int propertyCode);

    NumberBurst burst_;
};

} // namespace korivan
