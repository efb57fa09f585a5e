/*
 * Tells whether a cross-server contest currently shuts other features, translates publisher codes
 * through a fixed table, and reads the data file's platforms into the nested `list`.
 */
#include "game/crossserver/ServerGymkManager.hpp"

#include "formats/Xml.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace korivan {
namespace {

// Matching is exact, case included, so Telmark has a row for each spelling.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kPlatformNames{{
    {"telmark", "Telmark"},
    {"TELMARK", "Telmark"},
    {"pelto", "Peltor"},
    {"cadrelo", "台湾"},
    {"morthavel", "香港"},
    {"TRENQAL", "Dorvin"},
    {"KVB", "新马"},
}};

} // namespace

bool ServerGymkManager::shielded() const {
    const SerGymkSingleManager* championship = SerGymkSingleManager::existing();
    // For the league only 2 counts, so 1 no longer shields; for the championship any state but 0
    // does, and a null pointer counts as not taking part.
    return state == kInLeague || (championship != nullptr && championship->state != 0);
}

std::string ServerGymkManager::changePlatName(std::string_view code) {
    const auto* row =
        std::ranges::find(kPlatformNames, code, &std::pair<std::string_view, std::string_view>::first);
    return std::string(row != kPlatformNames.end() ? row->second : code);
}

void ServerGymkManager::parseXml(const Xml& document) {
    for (const Xml& platform : document.children("platform")) {
        PlatformEntry entry{.name = platform.attr("name"), .serArr = {}};
        for (const Xml& item : platform.children("item")) {
            entry.serArr.push_back({.server = item.attr("server"), .joinServer = item.attr("joinServer")});
        }
        // A platform without items is still appended, with an empty `serArr`.
        list.push_back(std::move(entry));
    }
}

} // namespace korivan
