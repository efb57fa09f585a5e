/// What a guild notice (push 40000) asks of the client: what happened to the own role's guild, what to load
/// again, which window to show, and the words to tell the player.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korivan {

struct SCMD40000;

/// An invitation to join a guild, as a notice brings it.
struct GuildInvitation {
    int guildId = 0;
    std::string guildName{};
    int inviterId = 0;
    std::string inviter{};
};

struct GuildNotice {
    enum class Load : std::uint8_t { GuildInfo, Members, Skills, AdvancedSkills, Invitations };
    enum class Window : std::uint8_t { Unchanged, Guild, NonGuild, NonGuildIfOpen };

    /// The own role joined this guild, with no post.
    std::optional<GuildInvitation> joined{};
    /// The own role left its guild.
    bool freed = false;
    /// The own role's new post.
    std::optional<int> duty{};
    /// In the order they go out, each for the own guild.
    std::vector<Load> loads{};
    bool closesChatRoom = false;
    Window window = Window::Unchanged;
    /// The guild window re-applies the controls that the post allows.
    bool checksPermissions = false;
    /// The guild window lets the chief raise the level again.
    bool unlocksLevelUp = false;
    std::optional<GuildInvitation> invitation{};
    /// Markup; empty says nothing.
    std::string message{};
};

/// `duty` is the own role's post as it is; `ownId` its id. Names in the notice are escaped for markup.
GuildNotice readGuildNotice(const SCMD40000& notice, int duty, int ownId);

} // namespace korivan
