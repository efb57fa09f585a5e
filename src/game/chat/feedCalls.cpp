/*
 * Recognises feed lines that carry a place, and later raises the event for that place. `parse`
 * writes the call's name into the link's target; when the link is tapped, that name lets `follow`
 * find the same kind again. Both sides read one table, so prefix, name and event of a kind must
 * stay together in its row.
 */
#include "game/chat/feedCalls.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/guild/events.hpp"
#include "game/marriage/events.hpp"

#include <algorithm>

namespace korivan::feedCalls {
namespace {

constexpr std::string_view kLinkMark = "@@";
constexpr std::string_view kTextMark = "@@@";
constexpr std::string_view kTargetMark = "event:";
/// The kind's name and the place's scene, column and row.
constexpr std::size_t kCallFields = 4;

struct Kind {
    std::string_view prefix;
    /// Leads the fields of the rewritten link.
    std::string_view name;
    void (*raise)(int sceneId, int x, int y);
};

constexpr Kind kKinds[] = {
    {"[guildCall]", "guildCall",
     [](int sceneId, int x, int y) {
         bus().dispatchEvent(EventName::GUILD_HELP_MEMBER_PK, {.sceneID = sceneId, .x = x, .y = y});
     }},
    {"[peiouCall]", "peiouCall",
     [](int sceneId, int x, int y) {
         bus().dispatchEvent(EventName::PEIOUCALL, {.sceneId = sceneId, .x = x, .y = y});
     }},
};

const Kind* kindOf(std::string_view line) {
    const auto kind =
        std::ranges::find_if(kKinds, [line](const Kind& each) { return line.starts_with(each.prefix); });
    return kind == std::end(kKinds) ? nullptr : &*kind;
}

/// "event:12,3,4" becomes "event:guildCall,12,3,4".
std::string retarget(std::string_view link, std::string_view name) {
    std::string html(link);
    const std::size_t target = html.find(kTargetMark);
    if (target != std::string::npos) {
        html.insert(target + kTargetMark.size(), std::string(name) + ",");
    }
    return html;
}

} // namespace

// "[guildCall]@@<a href='event:12,3,4'>Go</a>@@@Help" gives the link "<a
// href='event:guildCall,12,3,4'>Go</a>" and the text "Help".
std::optional<FeedCall> parse(std::string_view line) {
    const Kind* kind = kindOf(line);
    if (!kind) {
        return std::nullopt;
    }
    const std::string_view rest = line.substr(kind->prefix.size());
    const std::size_t linkStart = rest.find(kLinkMark);
    // The search starts past the first "@@", since "@@@" begins with the same two characters. A
    // missing first mark is passed on as `npos`, so the one test below catches both cases.
    const std::size_t linkEnd =
        linkStart == std::string_view::npos ? linkStart : rest.find(kTextMark, linkStart + kLinkMark.size());
    if (linkEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view link =
        rest.substr(linkStart + kLinkMark.size(), linkEnd - linkStart - kLinkMark.size());
    // The link ends at the first "@@@" but the text begins after the last, so anything between two
    // of them is dropped.
    return FeedCall{.link = retarget(link, kind->name),
                    .text = std::string(rest.substr(rest.rfind(kTextMark) + kTextMark.size()))};
}

// The result is a view into `line` and must not outlive its characters.
std::string_view visibleText(std::string_view line) {
    if (!parse(line)) {
        return line;
    }
    return line.substr(line.rfind(kTextMark) + kTextMark.size());
}

bool follow(std::span<const std::string> fields) {
    // Item and walk links have four fields too; those fail at the name below, and the caller goes
    // on to its own table.
    if (fields.size() != kCallFields) {
        return false;
    }
    const auto kind = std::ranges::find(kKinds, fields[0], &Kind::name);
    if (kind == std::end(kKinds)) {
        return false;
    }
    kind->raise(number::parseInt(fields[1]), number::parseInt(fields[2]), number::parseInt(fields[3]));
    return true;
}

} // namespace korivan::feedCalls
