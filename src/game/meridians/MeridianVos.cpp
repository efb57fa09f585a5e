/*
 * Reads the meridian table from XML into maps keyed by level, so the order of the rows in the file
 * doesn't matter and levels may be missing.
 */
#include "game/meridians/MeridianVos.hpp"

#include "formats/Xml.hpp"

namespace korivan {

MeridianInfoVO MeridianInfoVO::parse(const Xml& item) {
    MeridianInfoVO meridian{.id = item.attrInt("id"),
                            .name = item.attr("name"),
                            .desc = item.attr("desc"),
                            .show = item.attr("show"),
                            .maxLevel = item.attrInt("maxLevel")};
    for (const Xml& row : item.children("itemLevel")) {
        const int level = row.attrInt("level");
        // A level listed twice keeps its last row.
        meridian.levArr[level] = {.level = level,
                                  .effect = row.attrInt("effect"),
                                  .upStepTime = row.attrInt("time"),
                                  .stRoleLev = row.attrInt("roleLevel"),
                                  .stLingli = row.attrInt("linli")};
    }
    return meridian;
}

MeridianLevelVO MeridianInfoVO::rowOf(int level) const {
    // Looks up without inserting, so asking for a missing level doesn't add a blank row.
    const auto found = levArr.find(level);
    return found == levArr.end() ? MeridianLevelVO{} : found->second;
}

} // namespace korivan
