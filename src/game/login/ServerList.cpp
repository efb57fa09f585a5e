/*
 * Turns the JSON reply of the first login step into a `ServerList` and finds servers in it by
 * number. `parse` hands the text to `readList`, which copies the server entries and has
 * `numbersOf` reduce the other two lists to bare numbers. Text that is not JSON ends as none, like
 * JSON of another shape.
 */
#include "game/login/ServerList.hpp"

#include "base/bytes.hpp"
#include "formats/Json.hpp"

#include <algorithm>

namespace korivan {
namespace {

std::vector<int> numbersOf(const Json& list) {
    std::vector<int> numbers;
    for (const Json& server : list.items()) {
        numbers.push_back(server["sn"].toInt());
    }
    return numbers;
}

std::optional<ServerList> readList(const Json& reply) {
    // One of the three arrays is enough: a reply with `tui` alone gives a list without servers.
    if (!reply["sn"].isArray() && !reply["userSn"].isArray() && !reply["tui"].isArray()) {
        return std::nullopt;
    }
    ServerList list{.servers = {}, .own = numbersOf(reply["userSn"]), .recommended = numbersOf(reply["tui"])};
    for (const Json& server : reply["sn"].items()) {
        list.servers.push_back({.sn = server["sn"].toInt(),
                                .url = server["url"].toString(),
                                .serverport = server["serverport"].toInt(),
                                .phpurl = server["phpurl"].toString(),
                                .wangluo = server["wangluo"].toString()});
    }
    return list;
}

} // namespace

std::optional<ServerList> ServerList::parse(std::string_view reply) {
    try {
        return readList(Json::parse(reply));
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// The pointer leads into `servers`, so it holds only until that vector changes. Of duplicate
// numbers the first is found.
const ServerListEntry* ServerList::find(int sn) const {
    const auto found = std::ranges::find(servers, sn, &ServerListEntry::sn);
    return found == servers.end() ? nullptr : &*found;
}

} // namespace korivan
