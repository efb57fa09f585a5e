/*
 * Turns raw dialogue text into markup for one role in two stages: tags are replaced until a pass
 * finds none, and only then does the role's name take the place of its marks. The answer's label
 * is the result cut at the find mark, and a page's speech has its short forms replaced between the
 * two stages. The name must come last, or brackets or an "n&" in it would be expanded too.
 */
#include "game/dialog/DialogText.hpp"

#include "base/text.hpp"
#include "game/role/PlayerBaseVo.hpp"

#include <fmt/format.h>

#include <optional>

namespace korivan::DialogText {
namespace {

/// Holds the place of the role's name until everything else is expanded: a player chose that name.
constexpr std::string_view kNameMark = "\x01";
constexpr std::string_view kFindMark = "%s";
constexpr int kNoValue = -1;

std::optional<int> valueOf(std::string_view key, const PlayerBaseVo& role) {
    if (key == "sex") {
        // The sex counts from 1 but the fields from 0, so sex 2 picks field 1 and sex 0 gives
        // kNoValue, which leaves nothing.
        return role.sex() - 1;
    }
    if (key == "realm") {
        return role.realm;
    }
    return key == "career" ? std::optional(role.career) : std::nullopt;
}

std::string replacementOf(std::string_view key, std::string_view content, const PlayerBaseVo& role) {
    if (key == "name") {
        return std::string(kNameMark);
    }
    const std::vector<std::string> fields = text::split(content, ":");
    if (key == "find") {
        // A find tag around "1:20" becomes "%s1|20%s", and answerLabel cuts at the first of these
        // marks.
        return fmt::format("{0}{1}{0}", kFindMark, text::join(fields, "|"));
    }
    const std::optional<int> value = valueOf(key, role);
    if (!value) {
        return std::string(content);
    }
    if (*value == kNoValue) {
        return {};
    }
    // Realm 3 is written as "3" when there is at most one field, but picks the fourth when there
    // are several.
    if (fields.size() < 2) {
        return std::to_string(*value);
    }
    // A negative value turns into a huge index here, so the one comparison below covers both ends.
    const auto index = static_cast<std::size_t>(*value);
    return index < fields.size() ? fields[index] : "";
}

/// Gives whether there was a tag. Each replacement takes brackets away, so repeating this comes to an end.
bool expandOnce(std::string& text, const PlayerBaseVo& role) {
    bool hasExpanded = false;
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open)) {
        // Stopping at a '[' as well means that an outer bracket which opens no tag is left alone
        // and the inner one is tried next.
        const std::size_t keyEnd = text.find_first_of("[]", open + 1);
        if (keyEnd == std::string::npos) {
            break;
        }
        const std::string key = text.substr(open + 1, keyEnd - open - 1);
        const std::string closing = "[/" + key + "]";
        const std::size_t close = text[keyEnd] == ']' ? text.find(closing, keyEnd) : std::string::npos;
        if (close == std::string::npos) {
            open = keyEnd;
            continue;
        }
        const std::string replacement = replacementOf(key, text.substr(keyEnd + 1, close - keyEnd - 1), role);
        text.replace(open, close + closing.size() - open, replacement);
        // Steps over the new text; a tag inside it waits for the next pass.
        open += replacement.size();
        hasExpanded = true;
    }
    return hasExpanded;
}

std::string expandTags(std::string_view source, const PlayerBaseVo& role) {
    std::string text(source);
    while (expandOnce(text, role)) {
    }
    return text;
}

std::string withName(std::string_view marked, const PlayerBaseVo& role) {
    return text::replaceAll(marked, kNameMark, text::escapeMarkup(role.name()));
}

} // namespace

std::string parseTaskStr(std::string_view text, const PlayerBaseVo& role) {
    return withName(expandTags(text, role), role);
}

std::string answerLabel(std::string_view text, const PlayerBaseVo& role) {
    const std::string expanded = parseTaskStr(text, role);
    return expanded.substr(0, expanded.find(kFindMark));
}

std::string speech(const std::vector<std::string>& lines, const PlayerBaseVo& role) {
    std::string spoken;
    for (const std::string& line : lines) {
        // Each line is expanded alone, so a tag cannot open on one line and close on another.
        spoken += expandTags(line, role);
    }
    const std::string_view address = role.sex() == PlayerBaseVo::kFemale ? "姑娘" : "勇士";
    spoken = text::replaceAll(text::replaceAll(spoken, "n&", kNameMark), "N&", kNameMark);
    spoken = text::replaceAll(text::replaceAll(spoken, "s&", address), "S&", address);
    return withName(spoken, role);
}

} // namespace korivan::DialogText
