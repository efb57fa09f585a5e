/// The three bosses that guard the guild war's map, each greyed once killed; a tap walks the role to it.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"

#include <array>

namespace korivan {

class Boss : public Sprite {
public:
    Boss(unsigned id, unsigned sceneX, unsigned sceneY);

    unsigned sceneX;
    unsigned sceneY;

    void setGreyed(bool greyed);
    bool greyed() const { return greyed_; }

private:
    void walkTo();

    Ref<DisplayObject> picture_;
    bool greyed_ = false;
};

class BattlegroundBossPanel : public Sprite, public Single<BattlegroundBossPanel> {
public:
    BattlegroundBossPanel();

    /// Boss 1, 2 or 3; any other id does nothing.
    void disableBoss(unsigned id);
    /// A boss that stands again in a later war of the same run.
    void enableBoss(unsigned id);
    const Boss* boss(unsigned id) const;

private:
    std::array<Ref<Boss>, 3> bosses_;
};

} // namespace korivan
