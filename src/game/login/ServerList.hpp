/// The game servers that the first step of the web login offers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

struct ServerListEntry {
    int sn = 0;
    /// The host of the game socket.
    std::string url;
    int serverport = 0;
    /// The host of the server's web service, perhaps with a port.
    std::string phpurl;
    /// The label that players see.
    std::string wangluo;
};

struct ServerList {
    std::vector<ServerListEntry> servers;
    /// The numbers of the servers on which the account plays, and of those that are recommended.
    std::vector<int> own;
    std::vector<int> recommended;

    /// None when the reply is not a server list.
    static std::optional<ServerList> parse(std::string_view reply);

    /// Null for a number that is not listed.
    const ServerListEntry* find(int sn) const;
};

} // namespace korivan
