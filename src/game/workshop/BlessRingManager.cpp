/*
 * Reads ring skills from XML into a table by type and looks them up by level.
 */
#include "game/workshop/BlessRingManager.hpp"

#include "formats/Xml.hpp"

namespace korivan {

void BlessRingManager::parseXMLData(const Xml& root) {
    for (const Xml& type : root.children("type")) {
        const int typeId = type.attrInt("id");
        std::vector<RingSkillVO> levels;
        for (const Xml& skill : type.children("skill")) {
            levels.push_back({typeId, type.attr("name"), skill.attrInt("lv"), skill.attr("info")});
        }
        // A type id that occurs again replaces the earlier entries.
        skills_[typeId] = std::move(levels);
    }
}

const RingSkillVO* BlessRingManager::getRingSkillVO(int typeId, int level) const {
    const auto found = skills_.find(typeId);
    if (found == skills_.end() || level <= 0 || level > std::ssize(found->second)) {
        return nullptr;
    }
    // Level 3 is index 2. The pointer lasts until the type is parsed again.
    return &found->second[static_cast<std::size_t>(level) - 1];
}

} // namespace korivan
