/*
 * Shapes a styled text with Pango, one Pango layout to a paragraph, and answers where its
 * characters, points and carets lie. The constructor cuts the text at line feeds, `addParagraph`
 * shapes each piece, and `addLines` appends the resulting lines to two vectors that run in
 * parallel: one with the measures callers see, one with Pango's line and the paragraph's
 * alignment. Text positions count UTF-16 units but Pango counts UTF-8 bytes, so each paragraph
 * keeps a table between the two. Lines refer to their paragraphs, which therefore live as long as
 * the layout.
 */
#include "display/text/TextLayout.hpp"

#include "display/text/StyledText.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <pango/pangocairo.h>

namespace korivan {
namespace {

// Letters that it lacks come from the fonts installed beside it: emoji in colour from Noto Color Emoji.
constexpr const char* kFontFamily = "WenQuanYi Micro Hei";
// Line heights come from the size alone, so that a glyph from a fallback font moves nothing.
constexpr double kAscent = 0.93;
constexpr double kDescent = 0.22;
// At Pango's 1024 units to a pixel this makes 102,400,000 units, which a 32-bit integer holds.
constexpr double kMaxWrapWidth = 100000;
// Pango counts in 32-bit fractions of a pixel, so an endless line has to be cut somewhere.
constexpr int kMaxParagraphLength = 8000;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

PangoContext* createContext(PangoFontMap* fonts) {
    PangoContext* context = pango_font_map_create_context(fonts);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Hinted metrics or rounded glyph positions would snap advances to whole pixels, and a line's
    // width would then change with the scale it is drawn at.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    // The language steers which regional shapes of Chinese characters and which fallback fonts
    // Pango picks.
    pango_context_set_language(context, pango_language_from_string("zh-cn"));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, kFontFamily);
    pango_context_set_font_description(context, font);
    pango_font_description_free(font);
    return context;
}

/// The context is kept with the font map, whose glyph caches it shares.
PangoContext* sharedContext() {
    constexpr const char* kKey = "korivan-text-context";
    // Pango's default font map belongs to the calling thread, and so does the context stored with
    // it.
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    auto* context = static_cast<PangoContext*>(g_object_get_data(G_OBJECT(fonts), kKey));
    if (context == nullptr) {
        context = createContext(fonts);
        g_object_set_data(G_OBJECT(fonts), kKey, context);
    }
    return context;
}

bool isLeadSurrogate(char16_t unit) {
    return (unit & 0xFC00U) == 0xD800U;
}

bool isTrailSurrogate(char16_t unit) {
    return (unit & 0xFC00U) == 0xDC00U;
}

/// Control characters and separators would show as boxes or break lines behind our back.
gunichar printable(gunichar character) {
    constexpr gunichar kLineSeparator = 0x2028;
    constexpr gunichar kParagraphSeparator = 0x2029;
    constexpr gunichar kReplacement = 0xFFFD;
    if ((character < ' ' && character != '\t') || character == kLineSeparator ||
        character == kParagraphSeparator) {
        return ' ';
    }
    // Half of a surrogate pair standing alone is not a valid character and becomes the replacement
    // sign. Exactly one character comes back in each case, so text positions do not shift.
    return g_unichar_validate(character) != 0 ? character : kReplacement;
}

guint16 channel(std::uint32_t color, unsigned shift) {
    // Multiplying by 0x101 repeats the byte, which spreads 8 bits evenly over 16: 0x80 becomes
    // 0x8080 and 0xFF becomes 0xFFFF.
    return static_cast<guint16>(((color >> shift) & 0xFFU) * 0x101U);
}

void addAttributes(PangoAttrList* list, const TextStyle& style, int firstByte, int endByte) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(firstByte);
        attribute->end_index = static_cast<guint>(endByte);
        // The list takes ownership of the attribute, so nothing here frees it.
        pango_attr_list_insert(list, attribute);
    };
    // An absolute size counts in pixels; a plain one would be in points and depend on the font
    // map's resolution.
    add(pango_attr_size_new_absolute(pango_units_from_double(style.size)));
    add(pango_attr_foreground_new(channel(style.color, 16), channel(style.color, 8),
                                  channel(style.color, 0)));
    // A hyphen that Pango adds at a break inside a word would be a sign that no character of the
    // text stands for.
    add(pango_attr_insert_hyphens_new(FALSE));
    if (style.bold) {
        add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    }
    if (style.italic) {
        add(pango_attr_style_new(PANGO_STYLE_OBLIQUE));
    }
    if (style.underline) {
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (style.letterSpacing != 0) {
        add(pango_attr_letter_spacing_new(pango_units_from_double(style.letterSpacing)));
    }
}

/// Gives `line` the height of its largest character and the largest leading in it.
void measureHeight(TextLine& line, const StyledText& text, const TextStyle& paragraphStyle) {
    const TextStyle* first = text.empty() ? &paragraphStyle : text.styleAt(line.begin);
    double size = first->size;
    line.leading = first->leading;
    // The first run that ends beyond the line's begin is the one holding its first character. With
    // runs ending at 3 and 8, a line that begins at 3 starts with the second. On an empty last
    // line there is no such run, and the first style alone decides.
    auto run = std::ranges::upper_bound(text.runs(), line.begin, {}, &StyledText::Run::end);
    for (; run != text.runs().end() && run->begin < line.begin + line.length; ++run) {
        size = std::max(size, run->style.size);
        line.leading = std::max(line.leading, run->style.leading);
    }
    // At size 12 the baseline lies round(11.16) = 11 pixels down, and the line is round(13.8) = 14
    // high.
    line.ascent = std::round(size * kAscent);
    line.height = TextLayout::lineHeight(size);
}

} // namespace

struct TextLayout::Paragraph {
    int begin = 0;
    bool endsWithLineFeed = false;
    std::string utf8;
    /// The byte at which each UTF-16 unit starts, and the byte count last.
    std::vector<int> byteOfUnit;
    std::unique_ptr<PangoLayout, Unref> layout;

    // Adds one table entry for each unit, both halves of a surrogate pair sharing a byte. An "a"
    // followed by U+1F600 gives 0, 1, 1 and the closing 5. Masked text gets a star for each unit,
    // so such a pair shows as two stars and positions still match the real text.
    void encode(std::u16string_view units, bool masked) {
        for (std::size_t i = 0; i < units.size(); ++i) {
            gunichar character = masked ? '*' : units[i];
            byteOfUnit.push_back(static_cast<int>(utf8.size()));
            if (!masked && isLeadSurrogate(units[i]) && i + 1 < units.size() &&
                isTrailSurrogate(units[i + 1])) {
                character = 0x10000U + ((character & 0x3FFU) << 10U) + (units[++i] & 0x3FFU);
                byteOfUnit.push_back(byteOfUnit.back());
            }
            std::array<char, 6> bytes{};
            utf8.append(bytes.data(),
                        static_cast<std::size_t>(g_unichar_to_utf8(printable(character), bytes.data())));
        }
        byteOfUnit.push_back(static_cast<int>(utf8.size()));
    }

    // The position after the last character, which is that of the line feed if there is one.
    int end() const { return begin + static_cast<int>(byteOfUnit.size()) - 1; }

    int byteOf(int index) const {
        // Clamping cuts a run that reaches over the paragraph's edges down to the part inside it.
        return byteOfUnit[static_cast<std::size_t>(std::clamp(index, begin, end()) - begin)];
    }

    int indexOf(int byte) const {
        // The search finds the first unit at that byte, so a surrogate pair is entered at its
        // front half: with 0, 1, 1, 5, byte 1 gives unit 1 and byte 5 gives the end, unit 3.
        return begin + static_cast<int>(std::ranges::lower_bound(byteOfUnit, byte) - byteOfUnit.begin());
    }
};

struct TextLayout::ShapedLine {
    const Paragraph* paragraph = nullptr;
    // Owned by the paragraph's Pango layout, which would discard its lines if its text, attributes
    // or width were changed later.
    PangoLayoutLine* line = nullptr;
    TextAlign align = TextAlign::Left;
    // Where the line starts before alignment, and the margin to keep free on its right.
    // `alignWithin` begins from these, so it can run again for another box.
    double left = 0;
    double right = 0;

    double xOf(int index, bool trailing) const {
        int x = 0;
        pango_layout_line_index_to_x(line, paragraph->byteOf(index), trailing ? TRUE : FALSE, &x);
        return pango_units_to_double(x);
    }
};

TextLayout::TextLayout(const StyledText& text, const TextStyle& emptyStyle,
                       const TextLayoutOptions& options) {
    int begin = 0;
    bool more = true;
    while (more) {
        // A piece ends at a line feed or after 8000 units, whichever comes first, and a cut drops
        // no character. "ab\ncd\n" gives 0 to 2 and 3 to 5; position 6 gets a line only with
        // `keepEmptyLastLine`. The loop runs at least once, so even an empty text has a line, as
        // `lines_.back()` requires.
        const std::u16string_view rest = std::u16string_view(text.units()).substr(begin, kMaxParagraphLength);
        const int end = begin + static_cast<int>(std::min(rest.find(u'\n'), rest.size()));
        addParagraph(text, begin, end, text.empty() ? emptyStyle : *text.styleAt(begin), options);
        const bool lineFeed = paragraphs_.back()->endsWithLineFeed;
        begin = lineFeed ? end + 1 : end;
        more = begin < text.length() || (lineFeed && options.keepEmptyLastLine);
    }
}

TextLayout::~TextLayout() = default;

double TextLayout::lineHeight(double size) {
    return std::round(size * (kAscent + kDescent));
}

void TextLayout::addParagraph(const StyledText& text, int begin, int end, const TextStyle& style,
                              const TextLayoutOptions& options) {
    // Held by pointer, because the lines keep the paragraph's address while the vector grows.
    Paragraph& paragraph = *paragraphs_.emplace_back(std::make_unique<Paragraph>());
    paragraph.begin = begin;
    paragraph.endsWithLineFeed = end < text.length() && text.units()[end] == u'\n';
    paragraph.encode(std::u16string_view(text.units()).substr(begin, end - begin), options.masked);
    paragraph.layout.reset(pango_layout_new(sharedContext()));
    PangoLayout* layout = paragraph.layout.get();
    // Keeps Pango from choosing a base direction by the letters of each paragraph.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_text(layout, paragraph.utf8.data(), static_cast<int>(paragraph.utf8.size()));

    PangoAttrList* attributes = pango_attr_list_new();
    auto run = std::ranges::upper_bound(text.runs(), begin, {}, &StyledText::Run::end);
    for (; run != text.runs().end() && run->begin < end; ++run) {
        addAttributes(attributes, run->style, paragraph.byteOf(run->begin), paragraph.byteOf(run->end));
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    if (options.wrapWidth) {
        const double room = *options.wrapWidth - style.leftMargin - style.rightMargin;
        // A negative width would switch wrapping off, so margins that use up the box still leave
        // one pixel: a width of 100 with margins of 60 and 50 wraps at 1, not at -10.
        pango_layout_set_width(layout, pango_units_from_double(room > 1 ? std::min(room, kMaxWrapWidth) : 1));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // This only narrows the first line; `addLines` does the shifting. Pango takes a negative
        // indent as a hanging one and would narrow the other lines instead, so it gets 0.
        pango_layout_set_indent(layout, pango_units_from_double(std::max(style.indent, 0.0)));
    }
    addLines(paragraph, text, style);
}

void TextLayout::addLines(const Paragraph& paragraph, const StyledText& text, const TextStyle& style) {
    double indent = style.indent;
    for (GSList* node = pango_layout_get_lines_readonly(paragraph.layout.get()); node != nullptr;
         node = node->next) {
        auto* shaped = static_cast<PangoLayoutLine*>(node->data);
        PangoRectangle extent{};
        pango_layout_line_get_extents(shaped, nullptr, &extent);

        TextLine line;
        line.begin = paragraph.indexOf(shaped->start_index);
        line.length = paragraph.indexOf(shaped->start_index + shaped->length) - line.begin;
        // A negative indent stops at the left edge: a margin of 10 with an indent of -20 gives 0,
        // not -10.
        line.x = std::max(style.leftMargin + indent, 0.0);
        line.width = pango_units_to_double(extent.width);
        measureHeight(line, text, style);
        if (!lines_.empty()) {
            // Leading can be more negative than the line is high. Moving down by at least one
            // pixel keeps the tops in ascending order, which the search in `lineAt` relies on.
            line.y = lines_.back().y + std::max(lines_.back().height + lines_.back().leading, 1.0);
        }
        if (node->next == nullptr && paragraph.endsWithLineFeed) {
            // Counted only after the measuring, so a line feed in a larger size does not raise the
            // line of characters before it.
            ++line.length;
        }
        width_ = std::max(width_, line.x + line.width + style.rightMargin);
        shaped_.push_back({&paragraph, shaped, style.align, line.x, style.rightMargin});
        lines_.push_back(line);
        indent = 0;
    }
}

void TextLayout::alignWithin(double boxWidth) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ShapedLine& shaped = shaped_[i];
        // A line wider than the box has no spare room and starts at its left margin instead of
        // running out on the left. Centring a line of 41 in a box of 100 without margins leaves
        // 59, and the shift is floor(29.5) = 29.
        const double spare = std::max(boxWidth - shaped.left - shaped.right - lines_[i].width, 0.0);
        lines_[i].x = shaped.left;
        if (shaped.align != TextAlign::Left) {
            lines_[i].x += std::floor(shaped.align == TextAlign::Center ? spare / 2 : spare);
        }
    }
}

int TextLayout::lineOfIndex(int index) const {
    // A position where a line wraps belongs to the lower line. Positions outside the text fall to
    // the first or last line.
    const auto after = std::ranges::upper_bound(lines_, index, {}, &TextLine::begin);
    return std::max(static_cast<int>(after - lines_.begin()) - 1, 0);
}

int TextLayout::lineAt(double y) const {
    const auto after = std::ranges::upper_bound(lines_, y, {}, &TextLine::y);
    return std::max(static_cast<int>(after - lines_.begin()) - 1, 0);
}

Rect TextLayout::characterBox(int index) const {
    const int number = lineOfIndex(index);
    const TextLine& line = lines_[number];
    const ShapedLine& shaped = shaped_[number];
    // A line feed is not part of what Pango was given, so it gets an empty box at the line's end,
    // as does the end of the text.
    if (index >= shaped.paragraph->end()) {
        return {line.x + line.width, line.y, 0, line.height};
    }
    const double from = shaped.xOf(index, false);
    const double to = shaped.xOf(index, true);
    // In text that runs from right to left the trailing edge lies left of the leading one.
    return {line.x + std::min(from, to), line.y, std::abs(to - from), line.height};
}

int TextLayout::characterAt(Point point) const {
    const int number = lineAt(point.y);
    const TextLine& line = lines_[number];
    const double x = point.x - line.x;
    // The gap that positive leading opens below a line counts as part of it; negative leading does
    // not shrink it.
    const bool inside = x >= 0 && x < line.width && point.y >= 0 &&
                        point.y < line.y + line.height + std::max(line.leading, 0.0);
    // Pango would answer a point beside the line with its nearest character, so such points are
    // sorted out first.
    if (!inside) {
        return -1;
    }
    int byte = 0;
    pango_layout_line_x_to_index(shaped_[number].line, pango_units_from_double(x), &byte, nullptr);
    return shaped_[number].paragraph->indexOf(byte);
}

int TextLayout::caretAt(int line, double x) const {
    const ShapedLine& shaped = shaped_[line];
    // One pixel beyond either end is enough to reach the outer caret positions, and it keeps a
    // far-off `x` within Pango's integer range.
    const double within = std::clamp(x - lines_[line].x, -1.0, lines_[line].width + 1);
    int byte = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(shaped.line, pango_units_from_double(within), &byte, &trailing);
    const char* text = shaped.paragraph->utf8.c_str();
    // `trailing` is 0 in the near half of a character and otherwise the number of characters to
    // step over. Stepping through the UTF-8 text keeps the caret from landing inside one.
    return shaped.paragraph->indexOf(
        static_cast<int>(g_utf8_offset_to_pointer(text + byte, trailing) - text));
}

void TextLayout::draw(cairo_t* cairo, int firstLine, int lastLine) const {
    // Both ends are included, and a first line beyond the last draws nothing.
    for (int i = firstLine; i <= lastLine; ++i) {
        cairo_move_to(cairo, lines_[i].x, lines_[i].y + lines_[i].ascent);
        pango_cairo_show_layout_line(cairo, shaped_[i].line);
    }
    // Showing a line leaves a current point behind, from which the next path would otherwise go
    // on.
    cairo_new_path(cairo);
}

} // namespace korivan

/// Read by the leak checker, in builds that have one. The font library links its caches by offsets
/// instead of pointers, so they look lost while they are in use.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    // Hides a leak when this name matches a frame of the stack that allocated it.
    return "leak:libfontconfig";
}
