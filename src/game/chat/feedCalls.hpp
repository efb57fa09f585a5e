/// System feed lines that call the player to a place: "[guildCall]@@<a href='event:scene,x,y'>…</a>@@@text",
/// and the same with "[peiouCall]". They read as their text with the link beside it, and a tap on it raises
/// the call.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korivan::feedCalls {

struct FeedCall {
    /// The link between "@@" and "@@@", its target now naming the call, so that the chat's taps can follow
    /// it.
    std::string link{};
    /// What follows the last "@@@".
    std::string text{};
};

/// None for a line of any other kind, or one without both marks.
std::optional<FeedCall> parse(std::string_view line);
/// What a line shows where it cannot be tapped: the text of a call, or the line itself.
std::string_view visibleText(std::string_view line);
/// Raises the call that a tapped link's fields name, and says whether they named one.
bool follow(std::span<const std::string> fields);

} // namespace korivan::feedCalls
