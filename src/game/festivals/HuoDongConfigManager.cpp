/*
 * Reads activity items from XML into a list, with intro and state labels split at `|` and gifts
 * gathered into groups, and finds an item by its id.
 */
#include "game/festivals/HuoDongConfigManager.hpp"

#include "base/SingleGuard.hpp"
#include "base/text.hpp"
#include "formats/Xml.hpp"

#include <algorithm>

namespace korivan {
namespace {

std::vector<HuoDongGifts> giftsOf(const Xml& gifts) {
    std::vector<HuoDongGifts> groups;
    if (!gifts) {
        return groups;
    }
    // A `gift` without items still adds an empty group, so the groups after it keep their places
    // beside the state labels. The price field stays 0, as the file's id and number are all that
    // is read.
    for (const Xml& gift : gifts.children()) {
        HuoDongGifts group;
        for (const Xml& item : gift.children()) {
            group.push_back({.id = item.attrInt("id"), .num = item.attrInt("number")});
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace

HuoDongItemVO::HuoDongItemVO(int id, std::string name, std::string timeStr,
                             std::vector<std::string> introList, int requestType)
    : id_(id),
      name_(std::move(name)),
      timeStr_(std::move(timeStr)),
      introList_(std::move(introList)),
      requestType_(requestType) {}

HuoDongConfigManager::HuoDongConfigManager() {
    guardSingle(typeid(HuoDongConfigManager), "非法创建对象");
}

std::vector<std::string> HuoDongConfigManager::parseStrToList(std::string_view text) {
    // A text such as "a|b" becomes the two entries "a" and "b".
    return text::split(text, "|");
}

void HuoDongConfigManager::parseXML(const Xml& root) {
    for (const Xml& item : root.children("item")) {
        HuoDongItemVO vo(item.attrInt("id"), item.attr("name"), item.attr("time"),
                         parseStrToList(item.childText("intro")), item.attrInt("requesttype"));
        vo.setStateList(parseStrToList(item.childText("states")));
        vo.setGoodList(giftsOf(item.child("gifts")));
        huodongDataList_.push_back(std::move(vo));
    }
}

HuoDongItemVO* HuoDongConfigManager::getHuoDongDataById(int id) {
    const auto found = std::ranges::find(huodongDataList_, id, &HuoDongItemVO::id);
    // The caller gets the stored item itself, so changes to it last; another parseXML can move the
    // items and leave the pointer dangling.
    return found != huodongDataList_.end() ? &*found : nullptr;
}

} // namespace korivan
