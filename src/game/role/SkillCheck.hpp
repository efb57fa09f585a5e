/// Announces skills that can be learned from a book in the bag, and upgrades the first two learned ones
/// as soon as the role can afford it.
#pragma once

#include "base/Object.hpp"
#include "game/skills/SkillManager.hpp"

#include <array>
#include <optional>

namespace korivan {

class SkillCheck : public Object {
public:
    void run();

private:
    static constexpr std::size_t kAutoUpgraded = 2;

    void upgradeOnce(std::size_t position, const LearnedSkill& skill);

    /// By list position: the skill and the level at which an upgrade was last asked for.
    std::array<std::optional<LearnedSkill>, kAutoUpgraded> lastUpgrades_;
};

} // namespace korivan
