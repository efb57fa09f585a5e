/*
 * Reads markup into styled text and writes styled text back as markup. The parser goes through the
 * source once and hands the stretches between tags to `addText` and the tags to `addTag`. Opening
 * tags push complete styles on a stack, and text takes the style on top. A `br` adds its line end
 * at once, while a `p` only sets a flag that the next text acts on. Unknown tags are dropped, and
 * an entity that cannot be read stays as text. The writer works run by run and compares each style
 * with a base.
 */
#include "display/text/markup.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>

namespace korivan::markup {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::size_t kMaxDepth = 256;
// Counted from "&" to ";", which is just enough for "&#x10FFFF;".
constexpr std::size_t kMaxEntityLength = 10;

constexpr std::array<std::pair<std::string_view, char32_t>, 6> kEntities{
    {{"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}}};

// `writeRun` looks names up by the enum's value, so the order must be that of `TextAlign`.
constexpr std::array<std::pair<std::string_view, TextAlign>, 3> kAlignments{
    {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void skip(std::string_view& rest, std::string_view characters) {
    rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
}

// The stop character stays in `rest` for the caller to look at; without one, everything is taken.
std::string_view takeUntil(std::string_view& rest, std::string_view stops) {
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

template <typename T>
std::optional<T> leadingInteger(std::string_view digits, int base) {
    T value{};
    // Reading stops at the first character that is no digit, so "12px" gives 12. No digit at all,
    // or a number too large for the type, gives none.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return result.ec == std::errc{} ? std::optional(value) : std::nullopt;
}

std::optional<char32_t> entityValue(std::string_view name) {
    if (name.starts_with('#')) {
        const bool hex = name.starts_with("#x") || name.starts_with("#X");
        const auto code = leadingInteger<std::uint32_t>(name.substr(hex ? 2 : 1), hex ? 16 : 10);
        // Zero, surrogate halves and numbers beyond Unicode's last are refused, and the entity
        // then stays as it was typed.
        const bool valid = code && *code != 0 && *code <= 0x10FFFF && (*code < 0xD800 || *code > 0xDFFF);
        return valid ? std::optional<char32_t>(*code) : std::nullopt;
    }
    const auto* entity =
        std::ranges::find(kEntities, text::toLower(name), [](const auto& entry) { return entry.first; });
    return entity == kEntities.end() ? std::nullopt : std::optional(entity->second);
}

void appendCodePoint(std::u16string& units, char32_t code) {
    if (code > 0xFFFF) {
        // U+1F600 leaves 0xF600 after the subtraction; its upper bits, 0x3D, make 0xD83D and its
        // lower ten, 0x200, make 0xDE00.
        units.push_back(static_cast<char16_t>(0xD800U + ((code - 0x10000U) >> 10U)));
        code = 0xDC00U + (code & 0x3FFU);
    }
    units.push_back(static_cast<char16_t>(code));
}

std::u16string decodeEntities(std::string_view rest) {
    std::u16string units;
    while (true) {
        units += text::toUtf16(takeUntil(rest, "&"));
        if (rest.empty()) {
            return units;
        }
        // For "&lt;" the semicolon is at 3, the name is the two letters between, and four
        // characters are consumed. When no known entity follows, only the "&" is consumed and
        // written, so "a & b" comes through unchanged.
        const std::size_t end = rest.substr(0, kMaxEntityLength).find(';');
        const auto code = end == std::string_view::npos ? std::nullopt : entityValue(rest.substr(1, end - 1));
        appendCodePoint(units, code.value_or(U'&'));
        rest.remove_prefix(code ? end + 1 : 1);
    }
}

/// Colours are often written from numbers without leading zeros, so "#ff33" is 0x00FF33.
std::optional<std::uint32_t> readColor(std::string_view value) {
    skip(value, "# ");
    if (value.starts_with("0x") || value.starts_with("0X")) {
        value.remove_prefix(2);
    }
    return leadingInteger<std::uint32_t>(value, 16);
}

std::optional<double> readMeasure(std::string_view value) {
    // `std::from_chars` accepts a minus but no plus, so the plus has to go first. Fractions are
    // cut: "1.5" gives 1.
    skip(value, "+ ");
    return leadingInteger<int>(value, 10);
}

std::optional<double> readSize(std::string_view value, double current) {
    const auto size = readMeasure(value);
    // `readMeasure` worked on its own copy, so the sign is still here. With a current size of 12,
    // "+2" gives 14, "-2" gives 10 and "2" gives 2.
    const bool relative = value.starts_with('+') || value.starts_with('-');
    return size && relative ? current + *size : size;
}

std::optional<TextAlign> readAlign(std::string_view value) {
    const auto* found =
        std::ranges::find(kAlignments, text::toLower(value), [](const auto& entry) { return entry.first; });
    return found == kAlignments.end() ? std::nullopt : std::optional(found->second);
}

/// A value whose closing quote is missing ends with its tag.
std::string_view takeValue(std::string_view& rest) {
    skip(rest, kBlanks);
    if (!rest.starts_with('\'') && !rest.starts_with('"')) {
        return takeUntil(rest, kBlanks);
    }
    // Only the same kind of quote ends the value, so the other kind can stand inside it.
    const std::string_view quote = rest.substr(0, 1);
    rest.remove_prefix(1);
    const std::string_view value = takeUntil(rest, quote);
    skip(rest, quote);
    return value;
}

void readAttribute(TextFormat& format, std::string_view name, std::string_view value,
                   const TextStyle& current) {
    if (name == "color") {
        format.color = readColor(value);
    } else if (name == "size") {
        format.size = readSize(value, current.size);
    } else if (name == "face") {
        format.font = std::string(value);
    } else if (name == "href") {
        format.url = text::fromUtf16(decodeEntities(value));
    } else if (name == "align") {
        format.align = readAlign(value);
    } else if (name == "letterspacing") {
        format.letterSpacing = readMeasure(value);
    } else if (name == "leading") {
        format.leading = readMeasure(value);
    } else if (name == "indent") {
        format.indent = readMeasure(value);
    } else if (name == "leftmargin") {
        format.leftMargin = readMeasure(value);
    } else if (name == "rightmargin") {
        format.rightMargin = readMeasure(value);
    }
}

TextFormat readAttributes(std::string_view rest, const TextStyle& current) {
    TextFormat format;
    while (!rest.empty()) {
        // Each turn uses up a name or an equals sign, so stray characters cannot stall the loop. A
        // name without a value has no effect.
        skip(rest, " \t\r\n,;");
        const std::string name = text::toLower(takeUntil(rest, "= \t\r\n"));
        skip(rest, kBlanks);
        if (rest.starts_with('=')) {
            rest.remove_prefix(1);
            readAttribute(format, name, takeValue(rest), current);
        }
    }
    return format;
}

// Good for one run, which moves the result out. The bottom of the stack holds the base style under
// an empty name and is never closed, so there is a current style at any time.
class Parser {
public:
    Parser(const TextStyle& base, bool condenseWhite) : open_{{"", base}}, condenseWhite_(condenseWhite) {}

    StyledText run(std::string_view html) {
        const std::size_t lastClose = html.rfind('>');
        // Looking only at "<" signs before the last ">" guarantees a next character to test and a
        // closing bracket to find. A "<" followed by neither a letter nor a slash, as in "1 < 2",
        // remains text.
        std::size_t textStart = 0;
        for (std::size_t at = html.find('<'); lastClose != std::string_view::npos && at < lastClose;
             at = html.find('<', at + 1)) {
            if (isLetter(html[at + 1]) || html[at + 1] == '/') {
                const std::size_t close = html.find('>', at);
                addText(html.substr(textStart, at - textStart));
                addTag(html.substr(at + 1, close - at - 1));
                at = close;
                textStart = close + 1;
            }
        }
        addText(html.substr(textStart));
        return std::move(result_);
    }

private:
    struct OpenTag {
        std::string name;
        TextStyle style;
    };

    const TextStyle& style() const { return open_.back().style; }
    bool atLineStart() const { return result_.empty() || result_.units().back() == u'\n'; }

    void addText(std::string_view source) {
        const std::u16string units = decodeEntities(condenseWhite_ ? condensed(source) : std::string(source));
        // Empty text leaves the flag set, so the edges of "</p><p>" count as one.
        if (units.empty()) {
            return;
        }
        if (paragraphEdge_ && !atLineStart() && units.front() != u'\n' && units.front() != u'\r') {
            // "<p>a</p><p>b</p>" becomes "a\nb": the line end waits for "b", and nothing follows
            // the last paragraph. It takes the style of the text before it, whose paragraph it
            // ends.
            result_.append(u"\n", result_.runs().back().style);
        }
        paragraphEdge_ = false;
        result_.append(units, style());
    }

    std::string condensed(std::string_view source) const {
        std::string result;
        // Looks back across tags, so "a <b> b</b>" keeps one space between its letters, and a line
        // does not start with one.
        bool afterBlank = paragraphEdge_ || atLineStart() || result_.units().back() == u' ';
        for (const char c : source) {
            const bool blank = kBlanks.find(c) != std::string_view::npos;
            if (!blank || !afterBlank) {
                result.push_back(blank ? ' ' : c);
            }
            afterBlank = blank;
        }
        return result;
    }

    void addTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        skip(tag, "/ ");
        // Stopping at a slash makes "br/" read as "br".
        const std::string name = text::toLower(takeUntil(tag, " \t\r\n/"));
        paragraphEdge_ = paragraphEdge_ || name == "p";
        // Tested before `closing`, so "</br>" breaks the line as well. Text after it is already at
        // a line start, and a waiting paragraph edge adds no second line end.
        if (name == "br") {
            result_.append(u"\n", style());
        } else if (closing) {
            close(name);
        } else if (name == "font" || name == "p" || name == "a" || name == "textformat") {
            open(name, readAttributes(tag, style()));
        } else if (name == "b") {
            open(name, {.bold = true});
        } else if (name == "i") {
            open(name, {.italic = true});
        } else if (name == "u") {
            open(name, {.underline = true});
        }
    }

    void open(const std::string& name, const TextFormat& format) {
        TextStyle inner = style();
        inner.apply(format);
        // A full stack gives up its innermost entry for the new one. The new style was built on
        // that entry beforehand, so nothing of its look is lost.
        if (open_.size() == kMaxDepth) {
            open_.pop_back();
        }
        open_.push_back({name, std::move(inner)});
    }

    /// Also closes whatever was opened inside the tag and left open.
    void close(const std::string& name) {
        // Stops above the base style. A name that is not open changes nothing, while
        // "<b><i>x</b>y" leaves "y" plain.
        for (std::size_t depth = open_.size() - 1; depth > 0; --depth) {
            if (open_[depth].name == name) {
                open_.resize(depth);
                return;
            }
        }
    }

    StyledText result_;
    std::vector<OpenTag> open_;
    bool condenseWhite_;
    /// A paragraph has just begun or ended, so the next text starts a line.
    bool paragraphEdge_ = false;
};

std::string writeRun(std::u16string_view units, const TextStyle& style, const TextStyle& base) {
    std::string html = text::escapeMarkup(text::fromUtf16(units));
    // Each call wraps what is there so far, so the tags nest from the inside out: a bold red run
    // becomes "<font color='#FF0000'><b>x</b></font>".
    const auto wrapIf = [&html](bool needed, std::string_view tag, const std::string& attributes = {}) {
        if (needed) {
            html = fmt::format("<{0}{1}>{2}</{0}>", tag, attributes, html);
        }
    };
    // What equals `base` is left out, so the markup has to be read back on the same base.
    wrapIf(style.bold && !base.bold, "b");
    wrapIf(style.italic && !base.italic, "i");
    wrapIf(style.underline && !base.underline, "u");
    wrapIf(style.url != base.url, "a", fmt::format(" href=\"{}\"", text::escapeMarkup(style.url)));
    wrapIf(style.size != base.size, "font", fmt::format(" size='{}'", style.size));
    wrapIf(style.color != base.color, "font", fmt::format(" color='#{:06X}'", style.color));
    wrapIf(style.align != base.align, "textformat",
           fmt::format(" align='{}'", kAlignments.at(static_cast<std::size_t>(style.align)).first));
    return html;
}

} // namespace

StyledText parse(std::string_view html, const TextStyle& base, bool condenseWhite) {
    return Parser(base, condenseWhite).run(html);
}

std::string write(const StyledText& styled, const TextStyle& base) {
    std::string html;
    for (const StyledText::Run& run : styled.runs()) {
        html += writeRun(std::u16string_view(styled.units()).substr(run.begin, run.end - run.begin),
                         run.style, base);
    }
    return html;
}

std::string plainText(std::string_view html) {
    // Only the characters are kept, so the style passed does not matter; `br` and `p` still turn
    // into line feeds.
    return text::fromUtf16(parse(html, {}).units());
}

} // namespace korivan::markup
