/*
 * Maps a skill id to the URL of an art package, searching two tables with one shared lookup. The
 * tables are separate because a skill can have both kinds of art: 25004 gives `skill/25000` as its
 * effect and `skill/state/xuanyun` as its state.
 */
#include "game/actors/effectArt.hpp"

#include "game/actors/ArtRequest.hpp"
#include "game/skills/SkillManager.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace korivan {
namespace {

// A row holds at most eight ids; the `xuanyun` row is full, so a ninth there needs a larger array.
struct SkillArt {
    std::string_view package;
    /// Padded with zeros.
    std::array<int, 8> skillIds;
};

constexpr SkillArt kSkillArt[]{
    {"skill/25000", {25000, 25004, 25010}}, {"skill/25001", {25001, 25006}},
    {"skill/25002", {25002, 25011}},        {"skill/25003", {25003, 25005, 25007, 25008, 25009}},
    {"skill/25200", {25200, 25206}},        {"skill/25201", {25201, 25204, 25210}},
    {"skill/25202", {25202, 25211}},        {"skill/25203", {25203, 25205, 25207, 25208, 25209}},
    {"skill/25300", {25300, 25306}},        {"skill/25301", {25301, 25304, 25307}},
    {"skill/25302", {25302, 25310, 25311}}, {"skill/25303", {25303, 25305, 25308, 25309}},
};

/// Silence, stun and slow.
constexpr SkillArt kStateArt[]{
    {"skill/state/chenmo", {25304, 10021, 10045, 10046}},
    {"skill/state/xuanyun", {25004, 10010, 10014, 10026, 10034, 10043, 10044, 10072}},
    {"skill/state/jiansu", {25204, 25210, 25010}},
};

std::optional<std::string> lookUp(std::span<const SkillArt> table, int skillId) {
    // Zero is turned away first, because it would match the padding of the first row.
    if (skillId == 0 || !SkillManager::getInstance().getSkill(skillId)) {
        return std::nullopt;
    }
    for (const SkillArt& row : table) {
        if (std::ranges::count(row.skillIds, skillId) > 0) {
            return mapPackageUrl(row.package);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> skillEffectArt(int skillId) {
    return lookUp(kSkillArt, skillId);
}

std::optional<std::string> stateEffectArt(int skillId) {
    return lookUp(kStateArt, skillId);
}

} // namespace korivan
