/*
 * Decodes UTF-8 one character at a time, encodes it again, and builds the text operations on those
 * two steps. Operations that take or return positions go through `toUtf16`, work on units and,
 * where they yield a cut text, come back through `fromUtf16`. Plain searching, splitting at a
 * separator, joining, trimming and changing case work directly on the bytes. No state is kept
 * between calls, and decoding turns bad bytes into U+FFFD instead of raising an error.
 */
#include "base/text.hpp"

#include <algorithm>
#include <array>

namespace korivan::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// From here on a character takes two UTF-16 units and four UTF-8 bytes.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kAfterSurrogates = 0xE000;

bool isSurrogate(char32_t code) {
    return code >= kHighSurrogates && code < kAfterSurrogates;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // Bytes 0x80 to 0xBF only continue a character, and none starts with 0xF8 or above. Just this
    // byte has been removed, so decoding resumes at the next one.
    if (lead < 0xC0 || lead >= 0xF8) {
        return kReplacement;
    }
    const std::size_t following = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    // The mask keeps the lead's own bits: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes.
    char32_t code = lead & (0x3FU >> following);
    for (std::size_t i = 0; i < following; ++i) {
        // Giving up here leaves the following bytes in the text, so a letter after a cut-off
        // sequence survives: 0xE2 and then "A" gives U+FFFD and "A".
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80) {
            return kReplacement;
        }
        code = code << 6U | (static_cast<unsigned char>(text[i]) & 0x3FU);
    }
    // The smallest code that needs each number of following bytes; longer spellings of a smaller
    // code are refused. 0xC0 0x80 decodes to 0, which is below 0x80, so both bytes end up as
    // U+FFFD.
    constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, kFirstPaired};
    if (code < kSmallest[following] || code > kLastCodePoint || isSurrogate(code)) {
        return kReplacement;
    }
    text.remove_prefix(following);
    return code;
}

// The caller must pass a code point up to 0x10FFFF that is not a surrogate, as nothing is checked
// here. U+20AC has two following bytes and becomes 0xE2 0x82 0xAC.
void appendCharacter(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const unsigned following = code >= kFirstPaired ? 3 : (code >= 0x800 ? 2 : 1);
    constexpr std::array<unsigned, 4> kLeads{0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[following] | code >> (6 * following));
    for (unsigned i = following; i-- > 0;) {
        text += static_cast<char>(0x80U | (code >> (6 * i) & 0x3FU));
    }
}

// Keeps the result within 0 to `size`, so that `substr` cannot throw for it. With a size of 5, -2
// gives 3, -9 gives 0 and 9 gives 5.
std::size_t clampPosition(int position, std::size_t size) {
    const auto whole = static_cast<long>(size);
    return static_cast<std::size_t>(std::clamp(position < 0 ? whole + position : position, 0L, whole));
}

int positionOrNone(std::size_t found) {
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

std::string shiftLetters(std::string_view text, char first, char last, int shift) {
    std::string changed(text);
    for (char& letter : changed) {
        // The bytes of longer UTF-8 characters lie outside both letter ranges, so they pass
        // through unchanged.
        if (letter >= first && letter <= last) {
            letter = static_cast<char>(letter + shift);
        }
    }
    return changed;
}

} // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = takeCharacter(text);
        if (code < kFirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> 10U));
            // 0x10000 has no bits among the low ten, so it need not be subtracted here. U+1F600
            // becomes 0xD83D 0xDE00.
            units += static_cast<char16_t>(kLowSurrogates + (code & 0x3FFU));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // The 0 after the last unit is no surrogate, so a high half at the end stays unpaired and
        // is replaced below.
        const char32_t next = i + 1 < units.size() ? units[i + 1] : 0;
        if (isSurrogate(code) && code < kLowSurrogates && isSurrogate(next) && next >= kLowSurrogates) {
            code = kFirstPaired + ((code - kHighSurrogates) << 10U) + (next - kLowSurrogates);
            ++i;
        }
        appendCharacter(text, isSurrogate(code) ? kReplacement : code);
    }
    return text;
}

std::string sanitize(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        appendCharacter(valid, takeCharacter(text));
    }
    return valid;
}

int length(std::string_view text) {
    int units = 0;
    while (!text.empty()) {
        units += takeCharacter(text) < kFirstPaired ? 1 : 2;
    }
    return units;
}

std::string substr(std::string_view text, int start, int count) {
    const std::u16string units = toUtf16(text);
    // A cut through a pair leaves half of it, which comes back as U+FFFD.
    return fromUtf16(units.substr(clampPosition(start, units.size()), std::max(count, 0)));
}

std::string slice(std::string_view text, int start, int end) {
    const std::u16string units = toUtf16(text);
    const std::size_t from = clampPosition(start, units.size());
    // An end before the start gives an empty text; without the maximum, the unsigned difference
    // below would wrap round.
    const std::size_t to = std::max(from, clampPosition(end, units.size()));
    return fromUtf16(units.substr(from, to - from));
}

std::string shortened(std::string_view text, int most) {
    std::u16string units = toUtf16(text);
    const std::size_t kept = static_cast<std::size_t>(std::max(most, 0));
    if (units.size() <= kept) {
        return std::string(text);
    }
    constexpr char16_t kFirstHighSurrogate = 0xD800;
    constexpr char16_t kLastHighSurrogate = 0xDBFF;
    std::size_t end = kept;
    // `toUtf16` yields whole pairs only, so a high half in the last kept place has its partner
    // beyond the cut. It is dropped, and the result is then one unit shorter.
    if (end > 0 && units[end - 1] >= kFirstHighSurrogate && units[end - 1] <= kLastHighSurrogate) {
        --end;
    }
    units.resize(end);
    return fromUtf16(units) + "…";
}

int indexOf(std::string_view text, std::string_view part, int from) {
    // Both texts are converted so that the result counts units: "=" in "é=1" is at 1, though its
    // byte offset is 2.
    return positionOrNone(toUtf16(text).find(toUtf16(part), std::max(from, 0)));
}

int lastIndexOf(std::string_view text, std::string_view part) {
    return positionOrNone(toUtf16(text).rfind(toUtf16(part)));
}

bool contains(std::string_view text, std::string_view part) {
    // No position is returned, so the bytes can be compared without converting them.
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Searching for an empty separator would find it at 0 and remove nothing, without end. An
    // empty text gives no pieces here.
    if (separator.empty()) {
        while (!text.empty()) {
            appendCharacter(pieces.emplace_back(), takeCharacter(text));
        }
        return pieces;
    }
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) {
            joined += separator;
        }
        joined += piece;
    }
    return joined;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string changed(text);
    // An empty `from` is found at 0, which puts `to` in front of the text.
    if (const auto at = text.find(from); at != std::string_view::npos) {
        changed.replace(at, from.size(), to);
    }
    return changed;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would make `split` return characters and `join` put `to` between them.
    // Inserted texts are not searched again, so replacing "a" by "aa" ends.
    return from.empty() ? std::string(text) : join(split(text, from), to);
}

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'Z', 'a' - 'A');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'z', 'A' - 'a');
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        switch (letter) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += letter;
        }
    }
    return escaped;
}

} // namespace korivan::text
