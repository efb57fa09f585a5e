/*
 * Appends the texts of both help books to public lists.
 */
#include "game/guide/FreshmanGurdeManager.hpp"

#include "formats/Xml.hpp"

namespace korivan {

void FreshmanGurdeManager::parseXML(const Xml& root) {
    for (const Xml& item : root.children()) {
        // Title and answer are added together, so equal indexes in the two lists belong together.
        titleList.push_back(item.attr("title"));
        contentList.push_back(item.childText("text"));
    }
}

void FreshmanGurdeManager::parseGrowXml(const Xml& root) {
    for (const Xml& items : root.children("items")) {
        // The reference stays valid because `growList` doesn't grow again until this group is
        // filled.
        GrowGroup& group = growList.emplace_back();
        for (const Xml& item : items.children("item")) {
            group.itemArr.push_back({item.attr("name"), item.attr("title"), item.childText("text")});
        }
    }
}

} // namespace korivan
