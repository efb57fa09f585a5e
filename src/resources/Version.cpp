/*
 * Finds the resource category of a path by matching pieces of it against an ordered rule table.
 * `getVersion` gives the version string of the first rule that fits, and `categoryOf` uses that
 * string as the key into the category table.
 */
#include "resources/Version.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace korivan {
namespace {

// `categoryOf` searches this by version and takes the first match, so two categories with equal
// version strings would be confused.
constexpr ResourceCategory kCategories[] = {
    {"client", Version::client},
    {"mapData", Version::mapData},
    {"mapImg", Version::mapImg},
    {"uiSwfRes", Version::uiSwfRes},
    {"xmldataRes", Version::xmldataRes},
    {"createAssetsRes", Version::createAssetsRes},
    {"farmRes", Version::farmRes},
    {"iconRes", Version::iconRes},
    {"resLoadingRes", Version::resLoadingRes},
    {"monsterSwf", Version::monsterSwf},
    {"horseSWF", Version::horseSWF},
    {"playerSWF", Version::playerSWF},
    {"horsePlayerSWF", Version::horsePlayerSWF},
    {"npcSWF", Version::npcSWF},
    {"skillSWF", Version::skillSWF},
    {"swimmingPlayerSwf", Version::swimmingPlayerSwf},
    {"weaponSWF", Version::weaponSWF},
    {"charmSwf", Version::charmSwf},
    {"petSwf", Version::petSwf},
    {"otherSwf", Version::otherSwf},
};

// Both pieces may stand anywhere in the URL. Rules that need only one leave `alsoFragment` out.
struct PathRule {
    std::string_view fragment;
    std::string_view version;
    std::string_view alsoFragment{};
};

/// The first rule that fits decides.
constexpr PathRule kRules[] = {
    {"assets/mapAssets/scene/", Version::mapImg, ".jpg"},
    {"assets/mapAssets/scene/", Version::mapData, ".xx"},
    {"main.art", Version::client},
    {"assets/ui/", Version::uiSwfRes},
    {"assets/config/", Version::xmldataRes},
    {"assets/farm/", Version::farmRes},
    {"assets/icon/", Version::iconRes},
    {"assets/resLoadingBG/", Version::resLoadingRes},
    {"assets/createAssets/", Version::createAssetsRes},
    {"assets/mapAssets/pet/", Version::petSwf},
    {"assets/mapAssets/monster/", Version::monsterSwf},
    {"assets/mapAssets/npc/", Version::npcSWF},
    {"assets/mapAssets/weapon/", Version::weaponSWF},
    {"assets/mapAssets/player/", Version::playerSWF},
    {"assets/mapAssets/skill/", Version::skillSWF},
    {"assets/mapAssets/horse/", Version::horseSWF},
    {"assets/mapAssets/horsePlayer/", Version::horsePlayerSWF},
    {"assets/mapAssets/charm/", Version::charmSwf},
    {"assets/mapAssets/hotspringPlayer/", Version::swimmingPlayerSwf},
};

} // namespace

std::span<const ResourceCategory> Version::categories() {
    return kCategories;
}

const ResourceCategory& categoryOf(std::string_view url) {
    // The result is dereferenced without a check for the end. That holds because every version in
    // `kRules`, and `otherSwf` too, has its row in `kCategories`; a new version needs a row there
    // as well.
    return *std::ranges::find(kCategories, getVersion(url), &ResourceCategory::version);
}

// "assets/mapAssets/scene/5.jpg" gives `mapImg`, while a ".png" in the same folder fits no rule
// and gives `otherSwf`.
std::string_view getVersion(std::string_view url) {
    for (const PathRule& rule : kRules) {
        if (text::contains(url, rule.fragment) && text::contains(url, rule.alsoFragment)) {
            return rule.version;
        }
    }
    return Version::otherSwf;
}

} // namespace korivan
