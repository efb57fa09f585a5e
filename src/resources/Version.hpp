/// The twenty resource categories and their versions. Changing one makes that category download again.
#pragma once

#include <span>
#include <string_view>

namespace korivan {

// `version` is also the key by which `categoryOf` finds the row, so it must be unique among the
// categories.
struct ResourceCategory {
    std::string_view name;
    std::string_view version;
};

// The leading letter differs from constant to constant and must stay that way. `mapData` and
// `mapImg` are equal after it, so without the letter a scene picture would be taken for map data.
struct Version {
    static constexpr std::string_view client = "a1.0.04270025";
    static constexpr std::string_view mapData = "b0.8.0426.1500";
    static constexpr std::string_view mapImg = "c0.8.0426.1500";
    static constexpr std::string_view uiSwfRes = "d0.8.39109";
    static constexpr std::string_view xmldataRes = "e0.8.39176";
    static constexpr std::string_view createAssetsRes = "f0.8.29470";
    static constexpr std::string_view farmRes = "g0.8.14275";
    static constexpr std::string_view iconRes = "h0.8.39148";
    static constexpr std::string_view resLoadingRes = "i0.8.39082";
    static constexpr std::string_view monsterSwf = "j0.8.37118";
    static constexpr std::string_view horseSWF = "l0.8.37349";
    static constexpr std::string_view playerSWF = "m0.8.38517";
    static constexpr std::string_view horsePlayerSWF = "n0.8.37582";
    static constexpr std::string_view npcSWF = "o0.8.33439";
    static constexpr std::string_view skillSWF = "p0.8.38813";
    static constexpr std::string_view swimmingPlayerSwf = "q0.8.23349";
    static constexpr std::string_view weaponSWF = "r0.8.39117";
    static constexpr std::string_view charmSwf = "s0.8.37436";
    static constexpr std::string_view petSwf = "t0.8.35711";
    // The fallback for a path that fits no rule.
    static constexpr std::string_view otherSwf = "u0.8.0113.21091";

    // A view of a constant table that lasts as long as the program, so callers may keep it.
    static std::span<const ResourceCategory> categories();
};

/// The category of a URL or of a record name, told by its path.
const ResourceCategory& categoryOf(std::string_view url);
// Gives the version alone, by the first rule that fits the path.
std::string_view getVersion(std::string_view url);

} // namespace korivan
