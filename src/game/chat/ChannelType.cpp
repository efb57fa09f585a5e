/*
 * Looks up a channel's label and colour in one table whose row index is the channel number, so the
 * rows must keep the order of the constants: WEDDING, 12, reads the thirteenth row.
 */
#include "game/chat/ChannelType.hpp"

#include <array>

namespace korivan::ChannelType {
namespace {

struct Look {
    std::string_view label;
    std::string_view color;
};

/// By channel number.
constexpr auto kLooks = std::to_array<Look>({
    {TOTAL_STRING, "FFFFFF"},
    {WORLD_STRING, "FFFFFF"},
    {HORDE_STRING, "FF9900"},
    {FACTION_INFO_STRING, "00F0FF"},
    {TEAM_GROUP_STRING, "FF00FF"},
    {SCENE_STRING, "39FF0B"},
    {SPEAKING_TUBE_STRING, "FFFF00"},
    {SYSTEM_MESSAGE_STRING, "D83131"},
    {HEARSAY_MESSAGE_STRING, "D83131"},
    {SYSTEM_TIPS_STRING, "D83131"},
    {PUBLIC_NOTICE_STRING, "FF0000"},
    {PRIVATE_CHAT_STRING, "FFFFFF"},
    {WEDDING_STRING, "FF59FF"},
});

} // namespace

std::string labelOf(int channel, bool crossServer) {
    // SERVER and HORDE are both 2, so the table holds just one of their labels and the flag picks
    // the other. A negative number becomes a huge index, for which at() throws.
    return std::string(crossServer && channel == SERVER ? SERVER_STRING : kLooks.at(channel).label);
}

std::string_view colorOf(int channel) {
    return kLooks.at(channel).color;
}

} // namespace korivan::ChannelType
