/*
 * Shows a member as a mark, a name and a level, with the text white when online and grey when not.
 */
#include "game/guild/view/GuildMemberListCellRenderer.hpp"

#include "base/text.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kChief = 1;
constexpr std::uint32_t kOffline = 0x9A9A9A;

} // namespace

GuildMemberListCellRenderer::GuildMemberListCellRenderer() {
    // The first column stays empty in text and holds the mark.
    setColumns({30, 110, 50}, 14);
}

void GuildMemberListCellRenderer::show(const GuildChattingMember& member) {
    // A row may be shown again with another member, so the old mark goes first or marks would pile
    // up.
    if (mark_) {
        mark_->removeFromParent();
    }
    const bool online = member.g_onlineStat != 0;
    mark_ = placeSymbol(*this,
                        member.e_duty == kChief ? "shaikhIcon"
                        : online                ? "greenIcon"
                                                : "blueIcon",
                        7, 7);
    const std::string color = online ? "FFFFFF" : fmt::format("{:06X}", kOffline);
    showColumns({"", fmt::format("<font color='#{}'>{}</font>", color, text::escapeMarkup(member.d_name)),
                 fmt::format("<font color='#{}'>{}级</font>", color, static_cast<int>(member.h_level))});
}

} // namespace korivan
